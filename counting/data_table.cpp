// The data table's components, its statistics, column widths and the two resets.
#include "counting/data_table.h"
#include "counting/column_widths.h"
#include "counting/statistics.h"
#include "vcl/extctrls.h"

DataTable::DataTable(TForm &form, Tool tool) : form_(form), tool_(tool), layout_(dataFileLayout(tool)) {
  StringGrid1 = form.findComponent<TStringGrid>("StringGrid1");
  LabelCell = form.findComponent<TLabel>("LabelCell");
  LabelCellNum = form.findComponent<TLabel>("LabelCellNum");
  EditN = form.findComponent<TEdit>("EditN");
  EditMean = form.findComponent<TEdit>("EditMean");
  EditTitle = form.findComponent<TEdit>("EditTitle");
  EditFile = form.findComponent<TEdit>("EditFile");
  RBsaved = form.findComponent<TRadioButton>("RBsaved");
  ListBox1 = form.findComponent<TListBox>("ListBox1");
  ListBox2 = form.findComponent<TListBox>("ListBox2");
  ListBox3 = form.findComponent<TListBox>("ListBox3");
  Edit1 = form.findComponent<TEdit>("Edit1");
  Edit4 = form.findComponent<TEdit>("Edit4");
  PopupMenu1 = form.findComponent<TPopupMenu>("PopupMenu1");
  CopyCell1 = form.findComponent<TMenuItem>("CopyCell1");
  PasteCell1 = form.findComponent<TMenuItem>("PasteCell1");
  DeleteCell1 = form.findComponent<TMenuItem>("DeleteCell1");
  CopyRow1 = form.findComponent<TMenuItem>("CopyRow1");
  PasteRow1 = form.findComponent<TMenuItem>("PasteRow1");
  DeleteRow1 = form.findComponent<TMenuItem>("DeleteRow1");
  OpenDialog1 = form.findComponent<TOpenDialog>("OpenDialog1");
  SaveDialog1 = form.findComponent<TSaveDialog>("SaveDialog1");
  BtnMean = form.findComponent<TButton>("BtnMean");
  BtnCellSize = form.findComponent<TButton>("BtnCellSize");
  BtnBorrarData = form.findComponent<TButton>("BtnBorrarData");
  BtnDeleteList = form.findComponent<TButton>("BtnDeleteList");
  BtnSalvarLista = form.findComponent<TButton>("BtnSalvarLista");
  BtnAbrirData = form.findComponent<TButton>("BtnAbrirData");
  ButtonAbrirLista = form.findComponent<TButton>("ButtonAbrirLista");
  BtnNewList = form.findComponent<TButton>("BtnNewList");
  PanelUndo = form.findComponent<TPanel>("PanelUndo");
  BtnBorraImagenCirculos = form.findComponent<TButton>("BtnBorraImagenCirculos");
  if (tool == Tool::Counter)
    BorrarListas = form.findComponent<TButton>("BorrarListas");
  if (tool == Tool::Grid)
    BorrarYRepintar = form.findComponent<TButton>("BorrarYRepintar");
}

void DataTable::bindEvents() {
  BtnMean->OnClick = [this](TComponent *s) { BtnMeanClick(s); };
  BtnCellSize->OnClick = [this](TComponent *s) { BtnCellSizeClick(s); };
  BtnBorrarData->OnClick = [this](TComponent *s) { BtnBorrarDataClick(s); };
  BtnDeleteList->OnClick = [this](TComponent *s) { BtnDeleteListClick(s); };
  StringGrid1->OnMouseDown = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
    StringGrid1MouseDown(s, b, sh, x, y);
  };
  StringGrid1->OnValidateEdit = [this](TComponent *s, int c, int r, QString &v, bool &a) {
    StringGrid1ValidateEdit(s, c, r, v, a);
  };
  StringGrid1->OnSetEditText = [this](TComponent *s, int c, int r, const QString &v) {
    StringGrid1SetEditText(s, c, r, v);
  };
  CopyCell1->OnClick = [this](TComponent *s) { CopyCell1Click(s); };
  PasteCell1->OnClick = [this](TComponent *s) { PasteCell1Click(s); };
  DeleteCell1->OnClick = [this](TComponent *s) { DeleteCell1Click(s); };
  CopyRow1->OnClick = [this](TComponent *s) { CopyRow1Click(s); };
  PasteRow1->OnClick = [this](TComponent *s) { PasteRow1Click(s); };
  DeleteRow1->OnClick = [this](TComponent *s) { DeleteRow1Click(s); };
  BtnSalvarLista->OnClick = [this](TComponent *s) { BtnSalvarListaClick(s); };
  BtnAbrirData->OnClick = [this](TComponent *s) { BtnAbrirDataClick(s); };
  if (tool_ == Tool::Counter)
    ButtonAbrirLista->OnClick = [this](TComponent *s) { ButtonAbrirListaClick2(s); };
  else
    ButtonAbrirLista->OnClick = [this](TComponent *s) { ButtonAbrirListaClick22(s); };
  BtnNewList->OnClick = [this](TComponent *s) { BtnNewListClick(s); };
  EditTitle->OnChange = [this](TComponent *s) { EditTitleChange(s); };
  ListBox1->OnClick = [this](TComponent *s) { ListBox1Click2(s); };
}

bool DataTable::saved() const {
  return RBsaved->Checked();
}

void DataTable::markUnsaved() {
  RBsaved->setChecked(false);
}

void DataTable::markSaved() {
  RBsaved->setChecked(true);
}

void DataTable::setCurrentDataSet(int n) {
  LabelCellNum->setCaption(QString::number(n));
  LabelCell->setCaption(QStringLiteral("Data ") + QString::number(n));
}

QStringList DataTable::rowCells(int row) const {
  QStringList cells;
  cells.reserve(StringGrid1->ColCount());
  for (int c = 0; c < StringGrid1->ColCount(); ++c)
    cells << StringGrid1->Cells(c, row);
  return cells;
}

QList<QStringList> DataTable::dataRows() const {
  QList<QStringList> rows;
  rows.reserve(StringGrid1->RowCount() - 1);
  for (int r = 1; r < StringGrid1->RowCount(); ++r)
    rows << rowCells(r);
  return rows;
}

void DataTable::emptyMarkList() {
  ListBox2->Items().Clear();
  ListBox3->Items().Clear();
}

void DataTable::BtnMeanClick(TComponent *) {
  EditMean->setText(QString());
  QStringList values;
  values.reserve(StringGrid1->RowCount() - 1);
  for (int r = 1; r < StringGrid1->RowCount(); ++r)
    values << StringGrid1->Cells(ValueColumn, r);
  // A Value that is not a whole number raises here and leaves EditMean empty, EditN as it was.
  const StatsBlock block = computeStatsBlock(values);
  if (block.n == 0) {
    EditMean->setText(block.meanText);
    return;
  }
  EditN->setText(block.nText);
  EditMean->setText(block.meanText);
}

void DataTable::BtnCellSizeClick(TComponent *) {
  QList<QStringList> rows;
  rows.reserve(StringGrid1->RowCount());
  for (int r = 0; r < StringGrid1->RowCount(); ++r)
    rows << rowCells(r);
  QList<int> widths;
  for (int c = 0; c < StringGrid1->ColCount(); ++c)
    widths << StringGrid1->ColWidths(c);
  const QList<int> fitted = columnWidths(rows, widths);
  for (int c = 0; c < fitted.size(); ++c)
    if (fitted[c] != widths[c])
      StringGrid1->setColWidths(c, fitted[c]);
}

void DataTable::BtnBorrarDataClick(TComponent *) {
  ListBox1->Items().Clear();
  emptyMarkList();
  PanelUndo->Hide();
  // Rows past the first go with their texts; the header row is left alone.
  StringGrid1->setRowCount(2);
  for (int c = 0; c < StringGrid1->ColCount(); ++c)
    StringGrid1->setCells(c, 1, QString());
  StringGrid1->setFixedRows(1);
  setCurrentDataSet(1);
  StringGrid1->setCells(LabelColumn, 1, QStringLiteral("Data 1"));
  switch (tool_) {
  case Tool::Counter:
    BtnBorraImagenCirculos->Click();
    break;
  case Tool::Grid:
    BorrarYRepintar->Click();
    break;
  default: {
    const QStringList headers = countTableHeaders();
    for (int c = 0; c < headers.size(); ++c)
      StringGrid1->setCells(c, 0, headers[c]);
    StringGrid1->setCells(LabelColumn, 1, QStringLiteral("Data 1"));
    break;
  }
  }
  PanelUndo->Hide();
  EditFile->Hide();
}

void DataTable::BtnDeleteListClick(TComponent *) {
  ListBox1->Items().Clear();
  EditN->setText(QStringLiteral("0"));
  EditMean->setText(QString());
  emptyMarkList();
  LabelCell->setCaption(QStringLiteral("Data 1"));
}
