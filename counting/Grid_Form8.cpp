/*
 * Builds the grid counter's window. It looks up its own controls by name, creates the data table,
 * then creates the counting workspace on that table and the form's shared controls, and routes
 * each event to a handler here or to those two objects. The overlay over the picture holds the
 * grid and the counting marks. Any change to the grid's number, width or colour draws the grid on
 * a cleared overlay. When the current data set has marks, the redraw goes through BorrarYRepintar,
 * which paints them back over the grid.
 */
#include "counting/Grid_Form8.h"
#include "counting/counting_workspace.h"
#include "counting/data_table.h"
#include "counting/grid_lines.h"
#include "counting/image_area.h"
#include "counting/print_layouts.h"
#include "counting/table_output.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "frame/window_chrome.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

TForm8 *Form8 = nullptr;

namespace {

// The overlay is pulled back over the picture when it has drifted this far from it.
constexpr int kDriftRight = 40;
constexpr int kDriftUp = 220;

} // namespace

TForm8::TForm8(TComponent *AOwner)
    : TForm(AOwner, "Grid_Form8"), CountingControls(static_cast<TForm &>(*this)) {
  Image1 = findComponent<TImage>("Image1");
  ImagePemdal = findComponent<TImage>("ImagePemdal");
  ImageOrvel = findComponent<TImage>("ImageOrvel");
  showUniversityLogo(*ImagePemdal);
  showInstituteLogo(*ImageOrvel);
  Panel1 = findComponent<TPanel>("Panel1");
  PanelLineEdition = findComponent<TPanel>("PanelLineEdition");
  CircleNum = findComponent<TEdit>("CircleNum");
  PenSize = findComponent<TEdit>("PenSize");
  Edit6 = findComponent<TEdit>("Edit6");
  UpDown1 = findComponent<TUpDown>("UpDown1");
  UpDown2 = findComponent<TUpDown>("UpDown2");
  ColorDialog1 = findComponent<TColorDialog>("ColorDialog1");
  BtnGrid = findComponent<TBitBtn>("BtnGrid");
  BorrarYRepintar = findComponent<TButton>("BorrarYRepintar");
  BtnCalibration = findComponent<TButton>("BtnCalibration");
  ButtonPrint = findComponent<TButton>("ButtonPrint");
  BtnExcel = findComponent<TButton>("BtnExcel");
  RPrint = findComponent<TRichEdit>("RPrint");
  PrintDialog1 = findComponent<TPrintDialog>("PrintDialog1");
  ImageUndo->Picture().LoadFromFile(":/images/undo.png");

  DataTableOptions table;
  table.tool = Tool::Grid;
  // A table reset repaints through BorrarYRepintar, so the grid is rebuilt rather than left off
  // the overlay.
  table.resetRepaint = BorrarYRepintar;
  table.readSelectsNewRow = false;
  // Deleting the last row rebuilds the grid (and the marks left) instead of wiping it.
  table.deleteRowRepaint = BorrarYRepintar;
  // The table comes before the workspace, which takes it by reference. Both come before
  // bindEvents, which binds through them.
  Table = std::make_unique<DataTable>(*this, table);

  WorkspaceOptions workspace;
  workspace.repaintAction = BorrarYRepintar;
  workspace.overlayClear = OverlayClear::InsideMargin;
  workspace.clearAsks = ClearAsks::WhenUnsaved;
  Workspace = std::make_unique<CountingWorkspace>(*this, *this, *Table, workspace);
  bindEvents();
  finishCreate();
}

TForm8::~TForm8() = default;

void TForm8::bindEvents() {
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  ImageCirculos->OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) {
    ImageCirculosMouseMove(s, sh, x, y);
  };
  BtnCalibration->OnClick = [this](TComponent *s) { BtnCalibrationClick(s); };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
  BtnPantalla->OnClick = [this](TComponent *s) { BtnPantallaClick(s); };
  BtnGrid->OnClick = [this](TComponent *s) { BtnGridClick(s); };
  BorrarYRepintar->OnClick = [this](TComponent *s) { BorrarYRepintarClick(s); };
  UpDown2->OnClick = [this](TComponent *s, TUDBtnType b) { UpDown2Click(s, b); };
  UpDown1->OnClick = [this](TComponent *s, TUDBtnType b) { UpDown1Click(s, b); };
  CircleNum->OnChange = [this](TComponent *s) { CircleNumChange(s); };
  Edit6->OnClick = [this](TComponent *s) { Edit6Click(s); };
  Edit6->OnChange = [this](TComponent *s) { Edit6Change(s); };
  // Opening a list is handled by the table's own handler, not by the form.
  ButtonAbrirLista->OnClick = [this](TComponent *s) { Table->ButtonAbrirListaClick22(s); };
  ButtonPrint->OnClick = [this](TComponent *s) { ButtonPrintClick(s); };
  BtnExcel->OnClick = [this](TComponent *s) { BtnExcelClick(s); };
  ImagePemdal->OnClick = [this](TComponent *s) { ImagePemdalClick(s); };
  ImageOrvel->OnClick = [this](TComponent *s) { ImageOrvelClick(s); };
  Table->bindEvents();
  Workspace->bindEvents();
}

void TForm8::FormCreate(TComponent *) {
  // The grid first at the overlay's designed size, then again once the window is fitted.
  BtnGrid->Click();
  ImageCirculos->Transparent = true;
  // Fitting the window and moving the panels come after the first grid, so the grid is first drawn
  // at the overlay's designed size.
  BtnEscalado->Click();
  BtnPantalla->Click();
  Table->writeHeadersAndFirstLabel();
  // BtnPantalla has just cleared the overlay through BtnBorraImagenCirculos, so this second click
  // draws the grid again at the fitted size.
  BtnGrid->Click();
  BtnCalibration->Click();
}

bool TForm8::queryEndProgram() {
  return Workspace->askBeforeEnding();
}

bool TForm8::takeHandedOverFile(const QByteArray &bytes, const QString &path) {
  return Table->readDataBytes(bytes, path);
}

void TForm8::ImageCirculosMouseMove(TComponent *, TShiftState, int X, int Y) {
  // The pointer is recorded before any realignment moves the overlay.
  Workspace->recordPointer(X, Y);
  // The overlay is brought back over the picture when something has moved it far off.
  const auto realign = [this] {
    // Two pixels in from Image2's corner on both axes.
    ImageCirculos->setLeft(Image2->Left() + 2);
    ImageCirculos->setTop(Image2->Top() + 2);
  };
  // Example: with Image2 at left 10 and 600 wide, the overlay is moved back once its left passes
  // 10 + 300 + 40 = 350. With Image2 at top 300, it is moved back once its top is above 300 - 220
  // = 80.
  if (Image2->Left() + Image2->Width() / 2 + kDriftRight < ImageCirculos->Left())
    realign();
  if (ImageCirculos->Top() < Image2->Top() - kDriftUp)
    realign();
}

void TForm8::BtnCalibrationClick(TComponent *) {
  Workspace->showImageArea(gridCounterAreaDisplay);
}

void TForm8::BtnEscaladoClick(TComponent *) {
  // Image6 is looked up by name here because this form keeps no field for it. layOutForScreen runs
  // as part of the fit.
  fitMaximisedWindowToScreen(
      *this, FittedWindow::CountingTool, [this] { layOutForScreen(); }, findComponent<TImage>("Image6"));
}

void TForm8::BtnPantallaClick(TComponent *) {
  smallScreenButtonFonts(*this);
  // The overlay is cleared before the panels move. The grid is not redrawn here.
  BtnBorraImagenCirculos->Click();
  layOutForScreen();
}

void TForm8::layOutForScreen() {
  const int screenWidth = Screen->Width();
  // Example: a screen 1920 wide and a panel 200 wide give a left of 1740, so the panel's right
  // edge at 1940 sits 20 pixels past the screen.
  PanelClose->setLeft(screenWidth - PanelClose->Width() + 20);
  PanelDataCounter->setLeft(screenWidth - PanelDataCounter->Width() + 20);
  Image1->setWidth(screenWidth);
  keepControlsInsideMaximisedWindow(*this);
  // This runs after the panels reach their new places, so the workspace moves what they now cover.
  // PanelLineEdition, the grid's line controls, is among them.
  Workspace->keepControlsUncovered({PanelLabel, PanelLineEdition, BtnClear});
}

void TForm8::BtnGridClick(TComponent *) {
  // Each grid starts on an empty overlay, so marks vanish unless BorrarYRepintarClick paints them
  // again afterwards.
  BtnBorraImagenCirculos->Click();
  GridStyle style;
  style.number = StrToInt(CircleNum->Text());
  style.penWidth = StrToInt(PenSize->Text());
  style.color = ColorDialog1->Color;
  drawGrid(ImageCirculos->Canvas(), ImageCirculos->Width(), ImageCirculos->Height(), style);
  // The overlay stays transparent so the picture shows between the grid lines.
  ImageCirculos->Transparent = true;
  ImageCirculos->Invalidate();
}

void TForm8::BorrarYRepintarClick(TComponent *) {
  // The grid goes first because BtnGridClick clears the overlay; marks drawn before it would be
  // wiped.
  BtnGridClick(BorrarYRepintar);
  Workspace->repaintMarks();
}

void TForm8::redrawAfterLineChange() {
  if (ListBox2->Items().Count() > 0)
    BorrarYRepintar->Click();
  else
    BtnGrid->Click();
}

void TForm8::UpDown2Click(TComponent *, TUDBtnType) {
  // The designed range (0 to 10) holds only until the first click.
  UpDown2->Min = 0;
  // The upper bound is set again to kGridNumberMax on every click.
  UpDown2->Max = kGridNumberMax;
  redrawAfterLineChange();
}

void TForm8::UpDown1Click(TComponent *, TUDBtnType) {
  redrawAfterLineChange();
}

void TForm8::CircleNumChange(TComponent *) {
  int n = 0;
  // Only a number below zero is replaced. Text that is not a number, and zero, stay as typed.
  // Example: "-3" becomes "1" and the message is shown; "abc" or "0" returns here untouched.
  if (!TryStrToInt(CircleNum->Text(), n) || n >= 0)
    return;
  CircleNum->setText("1");
  Application->MessageBox("Value can not be lower than 0", Application->Title, MB_OK);
}

void TForm8::Edit6Click(TComponent *) {
  // Cancelling the dialog changes nothing, not even the grid.
  if (!ColorDialog1->Execute())
    return;
  // Edit6 works as a colour swatch: it has no text and its background is the chosen colour.
  Edit6->setText(QString());
  Edit6->setColor(ColorDialog1->Color);
  redrawAfterLineChange();
}

void TForm8::Edit6Change(TComponent *) {
  // Typed text is removed at once, so the swatch never shows characters.
  if (!Edit6->Text().isEmpty())
    Edit6->setText(QString());
}

void TForm8::ButtonPrintClick(TComponent *) {
  // Prints the table together with the title, the file name and the lines built from the mean and
  // N boxes.
  PrintTable(*PrintDialog1, *RPrint, *StringGrid1, EditTitle->Text(), EditFile->Text(),
             countMeansLines(EditMean->Text(), EditN->Text()));
}

void TForm8::BtnExcelClick(TComponent *) {
  ExportToExcel(*StringGrid1, {LabelColumn, ImageColumn});
}

void TForm8::ImagePemdalClick(TComponent *) {
  OpenWebPage(*this, WebPage::University);
}

void TForm8::ImageOrvelClick(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}
