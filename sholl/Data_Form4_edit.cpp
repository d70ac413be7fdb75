// Editing the Sholl data table: typing into a cell and the pop-up menu's cell and row items.
#include "counting/cell_editing.h"
#include "sholl/Data_Form4.h"
#include "sholl/sholl_table.h"
#include "vcl/exception.h"
#include "vcl/os/seams.h"

bool TForm4::focusedCell(int &col, int &row) const {
  col = StringGrid1->Col();
  row = StringGrid1->Row();
  return row >= StringGrid1->FixedRows() && row < StringGrid1->RowCount() && col >= 0 &&
         col < StringGrid1->ColCount();
}

void TForm4::cellChanged(int col) {
  markUnsaved();
  if (isShollCountColumn(col))
    BtnMean->Click();
}

void TForm4::StringGrid1MouseDown(TComponent *, TMouseButton Button, TShiftState, int, int) {
  // The table has no pop-up menu until its first left press.
  if (Button == mbLeft)
    StringGrid1->PopupMenu = PopupMenu1;
}

void TForm4::StringGrid1ValidateEdit(TComponent *, int ACol, int ARow, QString &Value, bool &Accept) {
  const CellInput input = checkCellInput(Value, isShollCountColumn(ACol));
  if (!input.accepted) {
    Accept = false;
    // The editor may hand its text over again while the message is up; no second message then.
    if (showingRefusal_)
      return;
    showingRefusal_ = true;
    try {
      Application->ShowException(EConvertError(input.error));
    } catch (...) {
      showingRefusal_ = false;
      throw;
    }
    showingRefusal_ = false;
    return;
  }
  typedChange_ = input.text != StringGrid1->Cells(ACol, ARow);
  Value = input.text;
}

void TForm4::StringGrid1SetEditText(TComponent *, int ACol, int, const QString &) {
  if (!typedChange_)
    return;
  typedChange_ = false;
  cellChanged(ACol);
}

void TForm4::CopyCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (focusedCell(col, row))
    clipboardSeam().setText(StringGrid1->Cells(col, row));
}

void TForm4::PasteCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  const CellInput input = checkCellInput(clipboardSeam().text(), isShollCountColumn(col));
  if (!input.accepted)
    throw EConvertError(input.error);
  StringGrid1->setCells(col, row, input.text);
  cellChanged(col);
}

void TForm4::DeleteCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  StringGrid1->setCells(col, row, QString());
  cellChanged(col);
}

void TForm4::CopyRow1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  for (int k = 1; k <= 9; ++k)
    RowClipboard[k - 1]->setText(StringGrid1->Cells(k, row));
}

void TForm4::PasteRow1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  // The whole row is checked before any cell changes, so a refused count leaves the row whole.
  QStringList cells;
  for (int k = 1; k <= 9; ++k) {
    const CellInput input = checkCellInput(RowClipboard[k - 1]->Text(), isShollCountColumn(k));
    if (!input.accepted)
      throw EConvertError(input.error);
    cells << input.text;
  }
  for (int k = 1; k <= 9; ++k)
    StringGrid1->setCells(k, row, cells[k - 1]);
  cellChanged(1);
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
