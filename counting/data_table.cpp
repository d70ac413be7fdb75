// The data table's components, its statistics, column widths and the two resets.
#include "counting/data_table.h"
#include "counting/column_widths.h"
#include "counting/statistics.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <algorithm>

// Without a rowClipboard of the window's own, Copy row and Paste row use the Value with Edit1 and
// the image column with Edit4, so the list is never empty afterwards, and PasteRow1Click reads its
// first pair.
DataTable::DataTable(const CountingControls &controls, const DataTableOptions &options)
    : ui(controls), options_(options), layout_(dataFileLayout(options.tool)) {
  if (options_.rowClipboard.isEmpty())
    options_.rowClipboard = {{ValueColumn, ui.Edit1}, {ImageColumn, ui.Edit4}};
}

// BtnAbrirData gets the bare reader with its dialog and no save question. bindEditing runs last,
// so a window that calls this needs no separate call to it.
void DataTable::bindEvents() {
  ui.BtnMean->OnClick = [this](TComponent *s) { BtnMeanClick(s); };
  ui.BtnCellSize->OnClick = [this](TComponent *s) { BtnCellSizeClick(s); };
  ui.BtnBorrarData->OnClick = [this](TComponent *s) { BtnBorrarDataClick(s); };
  ui.BtnDeleteList->OnClick = [this](TComponent *s) { BtnDeleteListClick(s); };
  ui.BtnSalvarLista->OnClick = [this](TComponent *s) { BtnSalvarListaClick(s); };
  ui.BtnAbrirData->OnClick = [this](TComponent *s) { BtnAbrirDataClick(s); };
  ui.BtnNewList->OnClick = [this](TComponent *s) { BtnNewListClick(s); };
  ui.ListBox1->OnClick = [this](TComponent *s) { ListBox1Click2(s); };
  bindEditing();
}

void DataTable::bindEditing() {
  ui.StringGrid1->OnMouseDown = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
    StringGrid1MouseDown(s, b, sh, x, y);
  };
  ui.StringGrid1->OnValidateEdit = [this](TComponent *s, int c, int r, QString &v, bool &a) {
    StringGrid1ValidateEdit(s, c, r, v, a);
  };
  ui.StringGrid1->OnSetEditText = [this](TComponent *s, int c, int r, const QString &v) {
    StringGrid1SetEditText(s, c, r, v);
  };
  ui.CopyCell1->OnClick = [this](TComponent *s) { CopyCell1Click(s); };
  ui.PasteCell1->OnClick = [this](TComponent *s) { PasteCell1Click(s); };
  ui.DeleteCell1->OnClick = [this](TComponent *s) { DeleteCell1Click(s); };
  ui.CopyRow1->OnClick = [this](TComponent *s) { CopyRow1Click(s); };
  ui.PasteRow1->OnClick = [this](TComponent *s) { PasteRow1Click(s); };
  ui.DeleteRow1->OnClick = [this](TComponent *s) { DeleteRow1Click(s); };
  ui.EditTitle->OnChange = [this](TComponent *s) { EditTitleChange(s); };
}

// The saved flag has no field of its own: it is whether RBsaved is checked.
bool DataTable::saved() const {
  return ui.RBsaved->Checked();
}

void DataTable::markUnsaved() {
  ui.RBsaved->setChecked(false);
}

void DataTable::markSaved() {
  ui.RBsaved->setChecked(true);
}

void DataTable::setCurrentDataSet(int n) {
  ui.LabelCellNum->setCaption(QString::number(n));
  ui.LabelCell->setCaption(dataSetLabel(n));
}

QStringList DataTable::rowCells(int row) const {
  QStringList cells;
  cells.reserve(ui.StringGrid1->ColCount());
  for (int c = 0; c < ui.StringGrid1->ColCount(); ++c)
    cells << ui.StringGrid1->Cells(c, row);
  return cells;
}

// Row 0 is the header and is skipped, so a grid of RowCount 1 gives an empty list.
QList<QStringList> DataTable::dataRows() const {
  QList<QStringList> rows;
  rows.reserve(ui.StringGrid1->RowCount() - 1);
  for (int r = 1; r < ui.StringGrid1->RowCount(); ++r)
    rows << rowCells(r);
  return rows;
}

void DataTable::emptyMarkList() {
  ui.ListBox2->Items().Clear();
  ui.ListBox3->Items().Clear();
}

void DataTable::BtnMeanClick(TComponent *) {
  ui.EditMean->setText(QString());
  // The totals are marked stale before reading, so a raise from StrToInt leaves tallyValid_ false
  // and the next valueCounted recomputes instead of updating old totals. tally_ itself changes
  // only after every row was read, and empty Value cells are not counted.
  tallyValid_ = false;
  ValueTally tally;
  // A Value that is not a whole number raises here and leaves EditMean empty, EditN as it was.
  for (int r = 1; r < ui.StringGrid1->RowCount(); ++r)
    if (const QString cell = ui.StringGrid1->Cells(ValueColumn, r); !cell.isEmpty())
      tally.add(StrToInt(cell));
  tally_ = tally;
  // The grid's change count at this moment; any later change to the grid makes statisticsCurrent
  // false.
  tallyChangeCount_ = ui.StringGrid1->changeCount();
  tallyValid_ = true;
  showStatistics(tally_.block());
}

void DataTable::showStatistics(const StatsBlock &block) {
  // With no counted Value, only the mean text is written and EditN keeps what it showed.
  if (block.n == 0) {
    ui.EditMean->setText(block.meanText);
    return;
  }
  ui.EditN->setText(block.nText);
  ui.EditMean->setText(block.meanText);
}

bool DataTable::statisticsCurrent() const {
  return tallyValid_ && tallyChangeCount_ == ui.StringGrid1->changeCount();
}

// For example, before "4" and after 5 removes 4 and adds 5, so n stays and the mean moves; an
// empty before only adds 5, so n grows by one. Stale statistics are instead recomputed from every
// row by BtnMean. The new change count lets the next count update incrementally again.
void DataTable::valueCounted(bool wereCurrent, const QString &before, int after) {
  if (!wereCurrent) {
    ui.BtnMean->Click();
    return;
  }
  if (!before.isEmpty())
    tally_.remove(StrToInt(before));
  tally_.add(after);
  tallyChangeCount_ = ui.StringGrid1->changeCount();
  showStatistics(tally_.block());
}

void DataTable::BtnCellSizeClick(TComponent *) {
  // The longest text of each column, read in place: a table of a million rows is not copied.
  QList<int> widths;
  QList<qsizetype> longest;
  // Row 0, the header, takes part, so a heading's text counts towards its column's longest. Only
  // widths that differ are set.
  for (int c = 0; c < ui.StringGrid1->ColCount(); ++c) {
    widths << ui.StringGrid1->ColWidths(c);
    qsizetype most = 0;
    for (int r = 0; r < ui.StringGrid1->RowCount(); ++r)
      most = std::max(most, ui.StringGrid1->Cells(c, r).size());
    longest << most;
  }
  const QList<int> fitted = columnWidthsOfLongest(longest, widths);
  for (int c = 0; c < fitted.size(); ++c)
    if (fitted[c] != widths[c])
      ui.StringGrid1->setColWidths(c, fitted[c]);
}

void DataTable::BtnBorrarDataClick(TComponent *) {
  ui.ListBox1->Items().Clear();
  emptyMarkList();
  ui.PanelUndo->Hide();
  // Rows past the first go with their texts; the header row is left alone.
  ui.StringGrid1->setRowCount(2);
  for (int c = 0; c < ui.StringGrid1->ColCount(); ++c)
    ui.StringGrid1->setCells(c, 1, QString());
  ui.StringGrid1->setFixedRows(1);
  setCurrentDataSet(1);
  // Row 1 is labelled Data 1 before resetRepaint runs; without one, writeHeadersAndFirstLabel
  // writes the headers and that label again.
  ui.StringGrid1->setCells(LabelColumn, 1, dataSetLabel(1));
  if (options_.resetRepaint)
    options_.resetRepaint->Click();
  else
    writeHeadersAndFirstLabel();
  ui.PanelUndo->Hide();
  ui.EditFile->Hide();
}

void DataTable::BtnDeleteListClick(TComponent *) {
  ui.ListBox1->Items().Clear();
  // The grid's rows stay; only the buffer, the statistics shown, the marks and LabelCell change,
  // and LabelCellNum keeps its number.
  ui.EditN->setText(QStringLiteral("0"));
  ui.EditMean->setText(QString());
  emptyMarkList();
  ui.LabelCell->setCaption(dataSetLabel(1));
}

void DataTable::writeHeaders() {
  // Only as many columns as there are headers are written, so a wider grid's further header cells
  // keep their text.
  const QStringList headers = countTableHeaders();
  for (int c = 0; c < headers.size(); ++c)
    ui.StringGrid1->setCells(c, 0, headers[c]);
}

void DataTable::writeHeadersAndFirstLabel() {
  writeHeaders();
  ui.StringGrid1->setCells(LabelColumn, 1, dataSetLabel(1));
}
