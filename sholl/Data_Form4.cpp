#include "sholl/Data_Form4.h"
#include "counting/data_table.h"
#include "counting/datafile.h"
#include "frame/window_chrome.h"
#include "sholl/sholl_table.h"
#include "vcl/entry_close.h"
#include "vcl/grids.h"

TForm4 *Form4 = nullptr;

namespace {

TEdit *edit(const TForm &form, int number) {
  return form.findComponent<TEdit>(QStringLiteral("Edit") + QString::number(number));
}

} // namespace

TForm4::TForm4(TComponent *AOwner) : TForm(AOwner, "Data_Form4") {
  Image1 = findComponent<TImage>("Image1");
  Label14 = findComponent<TLabel>("Label14");
  LabelTitle = findComponent<TLabel>("LabelTitle");
  Label18 = findComponent<TLabel>("Label18");
  BtnPrint = findComponent<TButton>("BtnPrint");
  BtnSalvarLista = findComponent<TButton>("BtnSalvarLista");
  ButtonAbrirLista = findComponent<TButton>("ButtonAbrirLista");
  BtnDeleteList = findComponent<TButton>("BtnDeleteList");
  ButtonClose = findComponent<TButton>("ButtonClose");
  Button2 = findComponent<TButton>("Button2");
  PanelClose = findComponent<TPanel>("PanelClose");
  Panel1 = findComponent<TPanel>("Panel1");
  Panel6 = findComponent<TPanel>("Panel6");
  EditTitle = findComponent<TEdit>("EditTitle");
  EditFile = findComponent<TEdit>("EditFile");
  StringGrid1 = findComponent<TStringGrid>("StringGrid1");
  BtnCellSize = findComponent<TButton>("BtnCellSize");
  BtnMean = findComponent<TButton>("BtnMean");
  BtnCalibration = findComponent<TButton>("BtnCalibration");
  BtnBorrarData = findComponent<TButton>("BtnBorrarData");
  BtnAbrirData = findComponent<TButton>("BtnAbrirData");
  BtnAbrirFile = findComponent<TButton>("BtnAbrirFile");
  ListBox1 = findComponent<TListBox>("ListBox1");
  RBsaved = findComponent<TRadioButton>("RBsaved");
  for (int k = 1; k <= 9; ++k)
    RowClipboard[k - 1] = edit(*this, 19 + k);
  SaveDialog1 = findComponent<TSaveDialog>("SaveDialog1");
  OpenDialog1 = findComponent<TOpenDialog>("OpenDialog1");
  PrintDialog1 = findComponent<TPrintDialog>("PrintDialog1");
  RichEdit1 = findComponent<TRichEdit>("RichEdit1");
  Edit10 = findComponent<TEdit>("Edit10");
  PopupMenu1 = findComponent<TPopupMenu>("PopupMenu1");
  CopyCell1 = findComponent<TMenuItem>("CopyCell1");
  PasteCell1 = findComponent<TMenuItem>("PasteCell1");
  DeleteCell1 = findComponent<TMenuItem>("DeleteCell1");
  CopyRow1 = findComponent<TMenuItem>("CopyRow1");
  PasteRow1 = findComponent<TMenuItem>("PasteRow1");
  DeleteRow1 = findComponent<TMenuItem>("DeleteRow1");

  MeanTotalLabels[0] = edit(*this, 19);
  for (int i = 1; i < 8; ++i)
    MeanTotalLabels[i] = edit(*this, 44 + i);
  Edit52 = edit(*this, 52);
  for (int i = 0; i < 7; ++i) {
    CircleRadius[i] = edit(*this, 31 + i);
    CellsPerCircle[i] = edit(*this, 12 + i);
    MeanLabelsPerCircle[i] = edit(*this, 2 + i);
  }
  CellProportion = {edit(*this, 1),  edit(*this, 9),  edit(*this, 38), edit(*this, 39),
                    edit(*this, 40), edit(*this, 41), edit(*this, 42)};
  Edit43 = edit(*this, 43);
  Edit44 = edit(*this, 44);
  LabelUnits = findComponent<TLabel>("LabelUnits");
  LabelUnits2 = findComponent<TLabel>("LabelUnits2");

  tableControls_ = std::make_unique<CountingControls>(CountingControls::tableOf(*this));
  DataTableOptions table;
  table.tool = Tool::Sholl;
  table.firstCountColumn = 1;
  table.lastCountColumn = ShollTotalColumn;
  for (int k = 1; k <= 9; ++k)
    table.rowClipboard << qMakePair(k, RowClipboard[k - 1]);
  table.deleteRow = [this] { DeleteRow1Click(DeleteRow1); };
  table.countCellEdited = [this](int col, int row) { countCellEdited(col, row); };
  table.countCellRefusal = [this](int col, int row, const QString &text) {
    return shollBandRefusal(shollBandCells(*StringGrid1, row), col, text);
  };
  table.bufferBeforeDialog = true;
  table_ = std::make_unique<DataTable>(*tableControls_, table);
  // On a screen too low for it the whole window shrinks, so that every result row can be read.
  fitWindowToAvailableArea(*this);
  bindEvents();
  finishCreate();
}

TForm4::~TForm4() = default;

void TForm4::bindEvents() {
  OnShow = [this](TComponent *s) { FormShow(s); };
  BtnSalvarLista->OnClick = [this](TComponent *s) { table_->BtnSalvarListaClick(s); };
  ButtonAbrirLista->OnClick = [this](TComponent *s) { table_->ButtonAbrirListaClick2(s); };
  BtnAbrirData->OnClick = [this](TComponent *s) { BtnAbrirDataClick(s); };
  BtnAbrirFile->OnClick = [this](TComponent *s) { BtnAbrirFileClick(s); };
  BtnDeleteList->OnClick = [this](TComponent *s) { BtnDeleteListClick(s); };
  BtnBorrarData->OnClick = [this](TComponent *s) { BtnBorrarDataClick(s); };
  ButtonClose->OnClick = [this](TComponent *s) { ButtonCloseClick(s); };
  ButtonClose->OnMouseEnter = [this](TComponent *s) { ButtonCloseMouseEnter(s); };
  BtnCellSize->OnClick = [this](TComponent *s) { BtnCellSizeClick(s); };
  BtnMean->OnClick = [this](TComponent *s) { BtnMeanClick(s); };
  BtnCalibration->OnClick = [this](TComponent *s) { BtnCalibrationClick(s); };
  BtnPrint->OnClick = [this](TComponent *s) { BtnPrintClick(s); };
  Button2->OnClick = [this](TComponent *s) { Button2Click(s); };
  table_->bindEditing();
}

QList<QStringList> TForm4::dataRows() const {
  QList<QStringList> rows;
  rows.reserve(StringGrid1->RowCount() - 1);
  for (int r = 1; r < StringGrid1->RowCount(); ++r) {
    QStringList cells;
    cells.reserve(StringGrid1->ColCount());
    for (int c = 0; c < StringGrid1->ColCount(); ++c)
      cells << StringGrid1->Cells(c, r);
    rows << cells;
  }
  return rows;
}

void TForm4::writeHeaders(bool handedOver) {
  const QStringList headers = shollTableHeaders(handedOver);
  for (int c = 0; c < headers.size(); ++c)
    StringGrid1->setCells(c, 0, headers[c]);
}

void TForm4::FormShow(TComponent *) {
  // Shown while its Sholl window counts, the window changes nothing.
  if (!ShollWindow.placementMode())
    return;
  StringGrid1->setFixedCols(0);
  writeHeaders(false);
  StringGrid1->setFixedRows(1);
  BtnCellSize->Click();
  BtnCalibration->Click();
}

void TForm4::ButtonCloseClick(TComponent *) {
  // Hides this window, the one its Sholl window opened, and tells that window it went down.
  Close();
  ShollWindow.dataWindowClosed();
}

void TForm4::ButtonCloseMouseEnter(TComponent *Sender) {
  // The click the user was making goes with the window, not to the Sholl window or logo beneath.
  closeOnPointerEntry(*ButtonClose, [&] { ButtonCloseClick(Sender); });
}

void TForm4::BtnCellSizeClick(TComponent *Sender) {
  table_->BtnCellSizeClick(Sender);
}

void TForm4::BtnBorrarDataClick(TComponent *) {
  // Every edit of the window, the title and the results included, is emptied.
  for (int i = 0; i < ComponentCount(); ++i)
    if (TEdit *e = dynamic_cast<TEdit *>(Components(i)); e && e->ClassNameIs("TEdit"))
      e->setText(QString());
  for (int r = 1; r < StringGrid1->RowCount(); ++r)
    for (int c = 0; c < StringGrid1->ColCount(); ++c)
      StringGrid1->setCells(c, r, QString());
  ListBox1->Items().Clear();
  StringGrid1->setRowCount(2);
  StringGrid1->setFixedRows(1);
  ShollWindow.setCurrentDataSet(1);
  StringGrid1->setCells(0, 1, dataSetLabel(1));
  ShollWindow.click("BtnBorraImagenCirculos");
  ShollWindow.click("BtnRestaurarCirculos");
  ShollWindow.click("BorrarListas");
  LabelUnits->setCaption(QString());
}

void TForm4::BtnDeleteListClick(TComponent *) {
  // Asked only while counts or image names hold unsaved text.
  if (!saved() && shollTableHoldsData(dataRows()) &&
      !table_->saveBeforeDiscarding(DataTable::DiscardQuestion))
    return;
  BtnBorrarData->Click();
}

void TForm4::countCellEdited(int col, int row) {
  // A band edited in place: the row's total follows its bands (a band whose total a cell could not
  // hold was refused before it went in). A total edited in place stands until a band of its row
  // changes.
  if (col < 1 || col > ShollBands)
    return;
  StringGrid1->setCells(ShollTotalColumn, row, shollRowTotal(shollBandCells(*StringGrid1, row)));
}

void TForm4::DeleteRow1Click(TComponent *) {
  const ShollRowDeletion deletion = deleteLastShollRow(dataRows());
  if (deletion.emptyOnlyRow) {
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
      StringGrid1->setCells(c, 1, QString());
    StringGrid1->setCells(0, 1, dataSetLabel(1));
  } else {
    StringGrid1->setRowCount(deletion.RowCount);
  }
  // The Sholl window forgets the clicks of the data set, clears its overlay and goes back to
  // placing the circles; with no clicks left it asks nothing.
  ShollWindow.click("BorrarListas");
  ShollWindow.click("BtnBorraImagenCirculos");
  ShollWindow.click("BtnCircles");
  markUnsaved();
  ShollWindow.setCurrentDataSet(deletion.currentDataSet);
  BtnMean->Click();
}
