/*
 * Builds the area counting window and wires it up. The constructor looks up its controls by name
 * from the form resource and gives each hatch button its glyph. It then creates the data table and
 * the counting workspace, which is built on that table, binds the events and finishes creation.
 * Overlay clicks count only in counting mode. Print, Excel export and handed-over files go through
 * the table. The layout is worked out again from the screen width whenever the screen buttons run.
 */
#include "counting/Area_Form9.h"
#include "counting/counting_workspace.h"
#include "counting/data_table.h"
#include "counting/hatch_glyphs.h"
#include "counting/table_output.h"
#include "frame/nudge_keys.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "frame/window_chrome.h"

TForm9 *Form9 = nullptr;

// Every control is looked up here, before the hatch loop, the table and the workspace, because
// those use the controls at once.
TForm9::TForm9(TComponent *AOwner)
    : TForm(AOwner, "Area_Form9"), CountingControls(static_cast<TForm &>(*this), "Image5") {
  Image1 = findComponent<TImage>("Image1");
  ImagePemdal = findComponent<TImage>("ImagePemdal");
  ImageOrvel = findComponent<TImage>("ImageOrvel");
  LabelCabecera = findComponent<TLabel>("LabelCabecera");
  Label14 = findComponent<TLabel>("Label14");
  Panel1 = findComponent<TPanel>("Panel1");
  PanelLineEdition = findComponent<TPanel>("PanelLineEdition");
  PanelFix = findComponent<TPanel>("PanelFix");
  PanelArrows = findComponent<TPanel>("PanelArrows");
  ClearBrush = findComponent<TSpeedButton>("ClearBrush");
  CrossBrush = findComponent<TSpeedButton>("CrossBrush");
  BDiagonalBrush = findComponent<TSpeedButton>("BDiagonalBrush");
  VerticalBrush = findComponent<TSpeedButton>("VerticalBrush");
  HorizontalBrush = findComponent<TSpeedButton>("HorizontalBrush");
  ClearR = findComponent<TSpeedButton>("ClearR");
  Edit6 = findComponent<TEdit>("Edit6");
  ColorDialog1 = findComponent<TColorDialog>("ColorDialog1");
  BtnFix = findComponent<TBitBtn>("BtnFix");
  BtnCircles = findComponent<TBitBtn>("BtnCircles");
  BorrarYRepintar = findComponent<TButton>("BorrarYRepintar");
  Calibration = findComponent<TButton>("Calibration");
  BtnClearEdits = findComponent<TButton>("BtnClearEdits");
  AddToList = findComponent<TButton>("AddToList");
  BtnPrint = findComponent<TButton>("BtnPrint");
  BtnExcel = findComponent<TButton>("BtnExcel");
  RPrint = findComponent<TRichEdit>("RPrint");
  PrintDialog1 = findComponent<TPrintDialog>("PrintDialog1");
  RBCuadrados = findComponent<TRadioButton>("RBCuadrados");
  RBCounter = findComponent<TRadioButton>("RBCounter");
  RBIn = findComponent<TRadioButton>("RBIn");
  RBDrawClear = findComponent<TRadioButton>("RBDrawClear");
  RBDrawCross = findComponent<TRadioButton>("RBDrawCross");
  RBDrawDiagonal = findComponent<TRadioButton>("RBDrawDiagonal");
  RBDrawHorizontal = findComponent<TRadioButton>("RBDrawHorizontal");
  RBDrawVertical = findComponent<TRadioButton>("RBDrawVertical");
  RBFin = findComponent<TRadioButton>("RBFin");
  RB1 = findComponent<TRadioButton>("RB1");
  RB2 = findComponent<TRadioButton>("RB2");
  RB3 = findComponent<TRadioButton>("RB3");
  RB4 = findComponent<TRadioButton>("RB4");
  RB5 = findComponent<TRadioButton>("RB5");
  Edit11 = findComponent<TEdit>("Edit11");
  Edit12 = findComponent<TEdit>("Edit12");
  Edit13 = findComponent<TEdit>("Edit13");
  Edit14 = findComponent<TEdit>("Edit14");
  EditHipotenusa = findComponent<TEdit>("EditHipotenusa");
  EditRealLong = findComponent<TEdit>("EditRealLong");
  // The path starting with ":/" is a Qt resource, built into the program rather than read from
  // disk.
  ImageUndo->Picture().LoadFromFile(":/images/undo.png");
  showUniversityLogo(*ImagePemdal);
  showInstituteLogo(*ImageOrvel);
  // Each hatch button shows the pattern it draws and is announced by it.
  for (auto [button, hatch] : {std::pair{ClearBrush, AreaHatch::Clear},
                               {CrossBrush, AreaHatch::Cross},
                               {BDiagonalBrush, AreaHatch::Diagonal},
                               {VerticalBrush, AreaHatch::Horizontal},
                               {HorizontalBrush, AreaHatch::Vertical}}) {
    button->setGlyph(hatchGlyph(hatch));
    button->setAccessibleName(hatchName(hatch));
  }

  // Only the tool is set, so every other table option keeps its default.
  DataTableOptions table;
  table.tool = Tool::Area;
  // The table has to exist before the workspace, which is given a reference to it; both are owned
  // by the form.
  Table = std::make_unique<DataTable>(*this, table);
  WorkspaceOptions workspace;
  // The workspace is given the button that redraws the overlay, along with how the overlay is
  // cleared and when clearing asks first.
  workspace.repaintAction = BorrarYRepintar;
  workspace.overlayClear = OverlayClear::InsideMargin;
  workspace.clearAsks = ClearAsks::WhenUnsaved;
  Workspace = std::make_unique<CountingWorkspace>(*this, *this, *Table, workspace);
  // Events are bound only after the table and the workspace exist, because the handlers call into
  // both of them.
  bindEvents();
  finishCreate();
}

// Defaulted here, where DataTable and CountingWorkspace are complete types, so the unique_ptr
// members can destroy them.
TForm9::~TForm9() = default;

void TForm9::bindEvents() {
  // The shared controls first; the overlay's click is the area tool's own, counting only in
  // counting mode.
  Workspace->bindEvents();
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  ImageCirculos->OnClick = [this](TComponent *s) { ImageCirculosClick(s); };
  OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { FormKeyDown(s, k, sh); };
  ImageCirculos->OnMouseDown = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
    ImageCirculosMouseDown(s, b, sh, x, y);
  };
  ImageCirculos->OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) {
    ImageCirculosMouseMove(s, sh, x, y);
  };
  ImageCirculos->OnMouseUp = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
    ImageCirculosMouseUp(s, b, sh, x, y);
  };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
  BtnPantalla->OnClick = [this](TComponent *s) { BtnPantallaClick(s); };
  ClearBrush->OnClick = [this](TComponent *s) { ClearBrushClick(s); };
  CrossBrush->OnClick = [this](TComponent *s) { CrossBrushClick(s); };
  BDiagonalBrush->OnClick = [this](TComponent *s) { BDiagonalBrushClick(s); };
  HorizontalBrush->OnClick = [this](TComponent *s) { HorizontalBrushClick(s); };
  VerticalBrush->OnClick = [this](TComponent *s) { VerticalBrushClick(s); };
  ClearR->OnClick = [this](TComponent *s) { ClearRClick(s); };
  BtnClearEdits->OnClick = [this](TComponent *s) { BtnClearEditsClick(s); };
  Edit6->OnClick = [this](TComponent *s) { Edit6Click(s); };
  Edit6->OnChange = [this](TComponent *s) { Edit6Change(s); };
  BtnFix->OnClick = [this](TComponent *s) { BtnFixClick(s); };
  BtnCircles->OnClick = [this](TComponent *s) { BtnCirclesClick(s); };
  Calibration->OnClick = [this](TComponent *s) { CalibrationClick(s); };
  BorrarYRepintar->OnClick = [this](TComponent *s) { BorrarYRepintarClick(s); };
  // Opening a list goes straight to the table's own handler; the form adds nothing to it.
  ButtonAbrirLista->OnClick = [this](TComponent *s) { Table->ButtonAbrirListaClick22(s); };
  BtnPrint->OnClick = [this](TComponent *s) { BtnPrintClick(s); };
  BtnExcel->OnClick = [this](TComponent *s) { BtnExcelClick(s); };
  ImagePemdal->OnClick = [this](TComponent *s) { ImagePemdalClick(s); };
  ImageOrvel->OnClick = [this](TComponent *s) { ImageOrvelClick2(s); };
  ImagePemdal->OnMouseEnter = [this](TComponent *s) { ImagePemdalMouseEnter(s); };
  ImageOrvel->OnMouseEnter = [this](TComponent *s) { ImageOrvelMouseEnter2(s); };
  // The data table, its file, its pop-up menu and its statistics bind their own handlers.
  Table->bindEvents();
}

// The overlay is made transparent so the picture beneath it shows. The window is fitted to the
// screen before the screen layout runs, which also clears the overlay. The headers are written
// last.
void TForm9::FormCreate(TComponent *) {
  ImageCirculos->Transparent = true;
  BtnEscalado->Click();
  BtnPantalla->Click();
  Table->writeHeadersAndFirstLabel();
}

// The workspace decides whether the program may end, and its answer is returned unchanged.
bool TForm9::queryEndProgram() {
  return Workspace->askBeforeEnding();
}

// A handed-over file's bytes and path go to the table, and its result is returned.
bool TForm9::takeHandedOverFile(const QByteArray &bytes, const QString &path) {
  return Table->readDataBytes(bytes, path);
}

// With counting mode off, a click does nothing here; the mouse down, move and up handlers still
// run.
void TForm9::ImageCirculosClick(TComponent *) {
  if (RBCounter->Checked())
    Workspace->countClick();
}

void TForm9::BtnEscaladoClick(TComponent *) {
  // The layout is passed as a callback, and Image6 is looked up by name on each click.
  fitMaximisedWindowToScreen(
      *this, FittedWindow::CountingTool, [this] { layOutForScreen(); }, findComponent<TImage>("Image6"));
}

// Order: small fonts first, then the header picture and its labels are raised above their
// neighbours, then the layout runs and the overlay is cleared by its own button.
void TForm9::BtnPantallaClick(TComponent *) {
  smallScreenButtonFonts(*this);
  Image1->BringToFront();
  LabelCabecera->BringToFront();
  Label14->BringToFront();
  layOutForScreen();
  BtnBorraImagenCirculos->Click();
}

void TForm9::layOutForScreen() {
  // Example: on a 1920 pixel screen with a 100 pixel close panel, the panel's left edge is at
  // 1840, 20 pixels past flush with the right edge. The data panel sits exactly flush.
  const int screenWidth = Screen->Width();
  Image1->setWidth(screenWidth);
  PanelClose->setLeft(screenWidth - PanelClose->Width() + 20);
  PanelDataCounter->setLeft(screenWidth - PanelDataCounter->Width());
  // This check runs after the panels have been placed, so it sees their final positions.
  keepControlsInsideMaximisedWindow(*this);
  // On a narrow screen the middle column goes under the data panel, and under the picture where
  // that has no room left; the hatches and the mode button shown in their place move together.
  Workspace->keepGroupsUncovered(
      {{PanelLabel}, {BtnClear}, {PanelLineEdition, BtnCircles}, {PanelFix}, {PanelArrows}});
}

// The key is passed by reference, so the nudge may change it before anything else handles it.
void TForm9::FormKeyDown(TComponent *, int &Key, TShiftState) {
  nudgeOverlay(*this, *ImageCirculos, Key);
}

// The printout is built from the table's data rows and the title field, not read from the grid.
void TForm9::BtnPrintClick(TComponent *) {
  PrintFileBuffer(*PrintDialog1, *RPrint,
                  currentDataFileLines(Table->tool(), EditTitle->Text(), Table->dataRows()));
}

// The grid is exported as it stands, with the label and image columns passed along.
void TForm9::BtnExcelClick(TComponent *) {
  ExportToExcel(*StringGrid1, {LabelColumn, ImageColumn});
}

void TForm9::ImagePemdalClick(TComponent *) {
  OpenWebPage(*this, WebPage::University);
}

void TForm9::ImageOrvelClick2(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}

// The hand cursor is set on entry, and nothing in this file sets it back.
void TForm9::ImagePemdalMouseEnter(TComponent *) {
  ImagePemdal->setCursor(crHandPoint);
}

void TForm9::ImageOrvelMouseEnter2(TComponent *) {
  ImageOrvel->setCursor(crHandPoint);
}
