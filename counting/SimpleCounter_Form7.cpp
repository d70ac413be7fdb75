/*
 * Builds the simple counter's window. It looks up its own controls by name, creates the data
 * table, then creates the counting workspace on it, and binds the events. Nothing is drawn under
 * the marks, so the table's reset and read repaints and the workspace's repaint all go through
 * BtnBorraImagenCirculos. Both objects empty ListBox2 and ListBox3 by clicking BorrarListas. The
 * image-area display is refreshed each time the window is shown, not only when it is created.
 */
#include "counting/SimpleCounter_Form7.h"
#include "counting/counting_workspace.h"
#include "counting/data_table.h"
#include "counting/image_area.h"
#include "counting/table_output.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "frame/window_chrome.h"
#include <algorithm>

TForm7 *Form7 = nullptr;

TForm7::TForm7(TComponent *AOwner)
    : TForm(AOwner, "SimpleCounter_Form7"), CountingControls(static_cast<TForm &>(*this)) {
  Image1 = findComponent<TImage>("Image1");
  Image6 = findComponent<TImage>("Image6");
  ImagePemdal = findComponent<TImage>("ImagePemdal");
  ImageOrvel = findComponent<TImage>("ImageOrvel");
  Panel1 = findComponent<TPanel>("Panel1");
  PanelCalibration = findComponent<TPanel>("PanelCalibration");
  BorrarListas = findComponent<TButton>("BorrarListas");
  BtnCalibration = findComponent<TButton>("BtnCalibration");
  BtnPrint = findComponent<TButton>("BtnPrint");
  BtnExcel = findComponent<TButton>("BtnExcel");
  RPrint = findComponent<TRichEdit>("RPrint");
  PrintDialog1 = findComponent<TPrintDialog>("PrintDialog1");
  ImageUndo->Picture().LoadFromFile(":/images/undo.png");
  showUniversityLogo(*ImagePemdal);
  showInstituteLogo(*ImageOrvel);
  DataTableOptions table;
  table.tool = Tool::Counter;
  // After a reset or after reading a file, the table repaints by clearing the overlay alone.
  table.resetRepaint = BtnBorraImagenCirculos;
  table.readRepaint = BtnBorraImagenCirculos;
  // Both the table and the workspace reach the mark lists only through this button's click.
  table.markListReset = BorrarListas;
  Table = std::make_unique<DataTable>(*this, table);
  WorkspaceOptions workspace;
  workspace.repaintAction = BtnBorraImagenCirculos;
  workspace.markListReset = BorrarListas;
  // The workspace takes the table by reference, so the table must exist first. Both must exist
  // before bindEvents binds through them.
  Workspace = std::make_unique<CountingWorkspace>(*this, *this, *Table, workspace);
  bindEvents();
  finishCreate();
}

TForm7::~TForm7() = default;

void TForm7::bindEvents() {
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  ImageCirculos->OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) {
    ImageCirculosMouseMove(s, sh, x, y);
  };
  BorrarListas->OnClick = [this](TComponent *s) { BorrarListasClick(s); };
  BtnCalibration->OnClick = [this](TComponent *s) { BtnCalibrationClick(s); };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
  BtnPantalla->OnClick = [this](TComponent *s) { BtnPantallaClick(s); };
  ButtonAbrirLista->OnClick = [this](TComponent *s) { Table->ButtonAbrirListaClick2(s); };
  BtnPrint->OnClick = [this](TComponent *s) { BtnPrintClick(s); };
  BtnExcel->OnClick = [this](TComponent *s) { BtnExcelClick(s); };
  ImagePemdal->OnClick = [this](TComponent *s) { ImagePemdalClick2(s); };
  ImageOrvel->OnClick = [this](TComponent *s) { ImageOrvelClick2(s); };
  ImagePemdal->OnMouseEnter = [this](TComponent *s) { ImagePemdalMouseEnter(s); };
  ImageOrvel->OnMouseEnter = [this](TComponent *s) { ImageOrvelMouseEnter2(s); };
  // The data table, its file, its pop-up menu and its statistics bind their own handlers.
  Table->bindEvents();
  Workspace->bindEvents();
}

void TForm7::FormCreate(TComponent *) {
  BtnEscalado->Click();
  BtnPantalla->Click();
  // Only the headers are written here, after the window has been fitted and laid out.
  Table->writeHeaders();
}

void TForm7::FormShow(TComponent *) {
  // This runs on every showing, so the image-area display is rebuilt each time the window appears.
  BtnCalibration->Click();
}

bool TForm7::queryEndProgram() {
  return Workspace->askBeforeEnding();
}

bool TForm7::takeHandedOverFile(const QByteArray &bytes, const QString &path) {
  return Table->readDataBytes(bytes, path);
}

void TForm7::ImageCirculosMouseMove(TComponent *, TShiftState, int X, int Y) {
  Workspace->recordPointer(X, Y);
}

void TForm7::BorrarListasClick(TComponent *) {
  // Both lists are emptied together, so neither keeps entries the other has lost.
  ListBox2->Items().Clear();
  ListBox3->Items().Clear();
}

void TForm7::BtnCalibrationClick(TComponent *) {
  Workspace->showImageArea(simpleCounterAreaDisplay);
}

void TForm7::BtnEscaladoClick(TComponent *) {
  fitMaximisedWindowToScreen(
      *this, FittedWindow::CountingTool, [this] { layOutForScreen(); }, Image6);
}

void TForm7::BtnPantallaClick(TComponent *) {
  smallScreenButtonFonts(*this);
  // The overlay is cleared before the panels are moved.
  BtnBorraImagenCirculos->Click();
  layOutForScreen();
}

void TForm7::layOutForScreen() {
  const int screenWidth = Screen->Width();
  Image1->setWidth(screenWidth);
  // Example for a screen 1920 wide and panels 300 wide: PanelClose gets left 1640 and ends 20
  // pixels past the edge. PanelDataCounter gets left 1630 and ends 10 past.
  PanelClose->setLeft(screenWidth - PanelClose->Width() + 20);
  PanelDataCounter->setLeft(screenWidth - PanelDataCounter->Width() + 10);
  keepControlsInsideMaximisedWindow(*this);
  // Only PanelLabel and BtnClear are kept out from under the moved panels.
  Workspace->keepControlsUncovered({PanelLabel, BtnClear});
}

void TForm7::BtnPrintClick(TComponent *) {
  // Prints the lines built from the tool, the title and the table's data rows, through the
  // file-buffer printer rather than from StringGrid1.
  PrintFileBuffer(*PrintDialog1, *RPrint,
                  currentDataFileLines(Table->tool(), EditTitle->Text(), Table->dataRows()));
}

void TForm7::BtnExcelClick(TComponent *) {
  // The spreadsheet receives StringGrid1 together with LabelColumn and ImageColumn.
  ExportToExcel(*StringGrid1, {LabelColumn, ImageColumn});
}

void TForm7::ImagePemdalClick2(TComponent *) {
  OpenWebPage(*this, WebPage::University);
}

void TForm7::ImageOrvelClick2(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}

void TForm7::ImagePemdalMouseEnter(TComponent *) {
  // The pointer turns into a hand over each logo, since clicking it opens a web page.
  ImagePemdal->setCursor(crHandPoint);
}

void TForm7::ImageOrvelMouseEnter2(TComponent *) {
  ImageOrvel->setCursor(crHandPoint);
}
