// Editing the table: typing into a cell and the pop-up menu's cell and row items.
#include "counting/cell_editing.h"
#include "counting/data_table.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/os/seams.h"
#include "vcl/stdctrls.h"

// The range is inclusive. With the defaults both ends are ValueColumn, so the Value column is the
// only count column.
bool DataTable::isCountColumn(int col) const {
  return col >= options_.firstCountColumn && col <= options_.lastCountColumn;
}

// The table's own refusal is asked only after the shared rules accepted, and it sees the
// normalised text; an empty message accepts.
CellInput DataTable::checkedInput(int col, int row, const QString &typed) const {
  CellInput input = checkCellInput(typed, isCountColumn(col));
  if (input.accepted && isCountColumn(col) && options_.countCellRefusal) {
    input.error = options_.countCellRefusal(col, row, input.text);
    input.accepted = input.error.isEmpty();
  }
  return input;
}

// col and row are written even when this returns false. Header rows and positions outside the grid
// give false, so menu items do nothing there.
bool DataTable::focusedCell(int &col, int &row) const {
  col = ui.StringGrid1->Col();
  row = ui.StringGrid1->Row();
  return row >= ui.StringGrid1->FixedRows() && row < ui.StringGrid1->RowCount() && col >= 0 &&
         col < ui.StringGrid1->ColCount();
}

void DataTable::cellChanged(int col) {
  markUnsaved();
  if (isCountColumn(col))
    ui.BtnMean->Click();
}

// countCellEdited runs before cellChanged's statistics, so whatever the hook writes is in the grid
// when they are recomputed.
void DataTable::oneCellChanged(int col, int row) {
  markUnsaved();
  if (options_.countCellEdited && isCountColumn(col))
    options_.countCellEdited(col, row);
  cellChanged(col);
}

void DataTable::StringGrid1MouseDown(TComponent *, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbLeft)
    ui.StringGrid1->PopupMenu = ui.PopupMenu1;
}

// typedChange_ is set only when the normalised text differs from the cell, so committing an
// unchanged cell does not mark the data unsaved. Value is rewritten, so a typed line break arrives
// as a blank.
void DataTable::StringGrid1ValidateEdit(TComponent *, int ACol, int ARow, QString &Value, bool &Accept) {
  const CellInput input = checkedInput(ACol, ARow, Value);
  if (!input.accepted) {
    Accept = false;
    // The editor may try to hand its text over again while the message is up (it loses the
    // focus to the box); that second try is refused without a second message.
    if (showingRefusal_)
      return;
    showingRefusal_ = true;
    // If showing the message raises, the flag is lowered before the exception goes on, so later
    // refusals are still shown.
    try {
      Application->ShowException(EConvertError(input.error));
    } catch (...) {
      showingRefusal_ = false;
      throw;
    }
    showingRefusal_ = false;
    return;
  }
  typedChange_ = input.text != ui.StringGrid1->Cells(ACol, ARow);
  Value = input.text;
}

// This acts only on a change that ValidateEdit flagged, and clears the flag first, so each
// accepted change runs oneCellChanged once.
void DataTable::StringGrid1SetEditText(TComponent *, int ACol, int ARow, const QString &) {
  if (!typedChange_)
    return;
  typedChange_ = false;
  oneCellChanged(ACol, ARow);
}

void DataTable::CopyCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (focusedCell(col, row))
    clipboardSeam().setText(ui.StringGrid1->Cells(col, row));
}

void DataTable::PasteCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  // A refused text throws EConvertError before setCells, so the cell keeps its value.
  const CellInput input = checkedInput(col, row, clipboardSeam().text());
  if (!input.accepted)
    throw EConvertError(input.error);
  ui.StringGrid1->setCells(col, row, input.text);
  oneCellChanged(col, row);
}

void DataTable::DeleteCell1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  // Emptying is checked too, because countCellRefusal may refuse an empty count.
  const CellInput input = checkedInput(col, row, QString());
  if (!input.accepted)
    throw EConvertError(input.error);
  ui.StringGrid1->setCells(col, row, QString());
  oneCellChanged(col, row);
}

void DataTable::CopyRow1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  // Copies into rowClipboard's hidden edits, not the system clipboard; PasteRow1Click reads them
  // back.
  for (const auto &[column, edit] : options_.rowClipboard)
    edit->setText(ui.StringGrid1->Cells(column, row));
}

void DataTable::PasteRow1Click(TComponent *) {
  int col = 0, row = 0;
  if (!focusedCell(col, row))
    return;
  // The whole row is checked before any cell changes, so a refused count leaves the row whole.
  QStringList cells;
  for (const auto &[column, edit] : options_.rowClipboard) {
    // Only the shared rules apply here: countCellRefusal and countCellEdited are not run for a
    // pasted row.
    const CellInput input = checkCellInput(edit->Text(), isCountColumn(column));
    if (!input.accepted)
      throw EConvertError(input.error);
    cells << input.text;
  }
  for (int k = 0; k < options_.rowClipboard.size(); ++k)
    ui.StringGrid1->setCells(options_.rowClipboard[k].first, row, cells[k]);
  // The statistics follow only when the first clipboard column is a count column, as ValueColumn
  // is by default.
  cellChanged(options_.rowClipboard.front().first);
}

void DataTable::DeleteRow1Click(TComponent *) {
  if (options_.deleteRow) {
    options_.deleteRow();
    return;
  }
  const LastRowDeletion deletion = deleteLastRow(ui.StringGrid1->RowCount());
  // With a single data row the row stays: cells from column 1 on are emptied and the label becomes
  // Data 1 again. Otherwise the row count shrinks to deletion.RowCount.
  if (deletion.emptyOnlyRow) {
    for (int c = 1; c < ui.StringGrid1->ColCount(); ++c)
      ui.StringGrid1->setCells(c, 1, QString());
    ui.StringGrid1->setCells(LabelColumn, 1, dataSetLabel(1));
  } else {
    ui.StringGrid1->setRowCount(deletion.RowCount);
  }
  if (options_.markListReset)
    options_.markListReset->Click();
  else
    emptyMarkList();
  if (options_.deleteRowRepaint)
    options_.deleteRowRepaint->Click();
  else
    ui.BtnBorraImagenCirculos->Click();
  markUnsaved();
  ui.LabelCellNum->setCaption(deletion.LabelCellNum);
  ui.LabelCell->setCaption(deletion.LabelCell);
  ui.BtnMean->Click();
}
