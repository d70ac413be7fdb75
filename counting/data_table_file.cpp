// The table's data file: "Save file", the reader behind "Open file", the questions asked before
// data is discarded, the title and the buffer list.
#include "counting/cell_editing.h"
#include "counting/data_table.h"
#include "frame/busy_cursor.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/strings.h"

namespace {

const QString kDiscardQuestion = QStringLiteral("This will delete data. Do you want to save?");

} // namespace

void DataTable::BtnSalvarListaClick(TComponent *) {
  if (saved())
    return;
  if (!ui.EditFile->Text().isEmpty())
    ui.SaveDialog1->FileName = ui.EditFile->Text();
  else if (!ui.EditTitle->Text().isEmpty())
    ui.SaveDialog1->FileName = ui.EditTitle->Text();
  if (!ui.SaveDialog1->Execute())
    return;
  const QString path = ui.SaveDialog1->FileName;

  // Trailing rows without a Value are left out of the file only: the table, the marks and the
  // current data set stay as they are.
  BusyCursor busy;
  DataListFile file;
  file.title = ui.EditTitle->Text();
  // The grid's rows are shared, not copied: a million rows are saved without building them again.
  file.rows.reserve(ui.StringGrid1->RowCount() - 1);
  for (int r = 1; r < ui.StringGrid1->RowCount(); ++r)
    file.rows << ui.StringGrid1->rowCells(r);
  file.encoding = ui.ListBox1->Items().Encoding();
  // Raises when the file cannot be written; the old file stays whole and the data stays unsaved.
  writeWholeFile(path, writeDataListFile(file, layout_));

  TStrings written;
  written.setEncoding(file.encoding);
  written.AddStrings(dataFileLines(file, layout_));
  ui.ListBox1->Items().Assign(written);
  markSaved();
  ui.EditFile->Show();
  ui.EditFile->setText(path);
}

void DataTable::BtnAbrirDataClick(TComponent *) {
  if (!ui.OpenDialog1->Execute())
    return;
  readDataFile(ui.OpenDialog1->FileName);
}

bool DataTable::readDataFile(const QString &path) {
  return readDataBytes(readWholeFile(path), path);
}

bool DataTable::readDataBytes(const QByteArray &bytes, const QString &path) {
  DataFileReading reading;
  {
    BusyCursor busy;
    reading = readDataListFile(bytes, layout_);
  }
  return takeReading(reading, path);
}

bool DataTable::takeReading(const DataFileReading &reading, const QString &path) {
  // Nothing is touched before the whole file has been checked.
  if (reading.outcome == DataFileReading::Outcome::RefusedTag) {
    Application->MessageBox(reading.message, Application->Title, MB_OK);
    return false;
  }
  if (!reading.accepted()) {
    Application->MessageBox(QStringLiteral("Cannot read data file \"%1\". %2").arg(path, reading.message),
                            Application->Title, MB_OK | MB_ICONERROR);
    return false;
  }
  const DataListFile &file = reading.file;
  BusyCursor busy;

  ui.BtnBorrarData->Click();
  if (options_.readRepaint)
    options_.readRepaint->Click();

  TStrings buffer;
  buffer.setEncoding(file.encoding);
  buffer.AddStrings(fileBufferLines(file));
  ui.ListBox1->Items().Assign(buffer);

  ui.EditFile->Show();
  ui.EditFile->setText(path);
  ui.EditTitle->setText(file.title);

  const TableFromFile table = tableFromFile(file, ui.StringGrid1->ColCount());
  writeHeaders();
  ui.StringGrid1->BeginUpdate();
  ui.StringGrid1->setRowCount(table.RowCount);
  for (int r = 0; r < table.rows.size(); ++r)
    ui.StringGrid1->setRowCells(r + 1, table.rows[r]);
  ui.StringGrid1->EndUpdate();
  ui.StringGrid1->setFixedRows(1);
  if (options_.readSelectsNewRow)
    ui.StringGrid1->setRow(ui.StringGrid1->RowCount() - 1);

  markSaved();
  ui.BtnCellSize->Click();
  ui.BtnMean->Click();
  ui.LabelCellNum->setCaption(table.LabelCellNum);
  ui.LabelCell->setCaption(table.LabelCell);
  return true;
}

bool DataTable::saveBeforeDiscarding(const QString &question) {
  if (saved())
    return true;
  switch (Application->MessageBox(question, Application->Title, MB_YESNOCANCEL)) {
  case IDYES:
    ui.BtnSalvarLista->Click();
    // A save that did not happen (dialog cancelled, write failed) stops the operation as Cancel
    // would.
    return saved();
  case IDNO:
    return true;
  default:
    return false;
  }
}

void DataTable::ButtonAbrirListaClick2(TComponent *) {
  if (saveBeforeDiscarding(kDiscardQuestion))
    ui.BtnAbrirData->Click();
}

void DataTable::ButtonAbrirListaClick22(TComponent *Sender) {
  ButtonAbrirListaClick2(Sender);
}

void DataTable::BtnNewListClick(TComponent *) {
  if (!saveBeforeDiscarding(kDiscardQuestion))
    return;
  ui.BtnBorrarData->Click();
  ui.BtnDeleteList->Click();
}

void DataTable::EditTitleChange(TComponent *) {
  const QString title = withoutLineBreaks(ui.EditTitle->Text());
  if (title != ui.EditTitle->Text()) {
    // A pasted line break becomes a blank in the edit itself, so the title proposed as a file
    // name holds none either; that change runs this handler again.
    ui.EditTitle->setText(title);
    return;
  }
  markUnsaved();
  TStrings &buffer = ui.ListBox1->Items();
  if (buffer.Count() >= 2) {
    buffer.setStrings(1, title);
  } else if (buffer.Count() == 1) {
    buffer.Add(title);
  } else {
    // An emptied buffer has no tag line to stand behind: it starts again as a new file would.
    buffer.Add(ToolTag(options_.tool));
    buffer.Add(title);
  }
}

void DataTable::ListBox1Click2(TComponent *) {
  if (ui.ListBox1->ItemIndex() != 0)
    return;
  Application->MessageBox(QStringLiteral("This item can not change"), Application->Title, MB_OK);
  ui.ListBox1->setItemIndex(-1);
}
