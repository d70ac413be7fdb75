// The table's data file: "Save file", the reader behind "Open file", the questions asked before
// data is discarded, the title and the buffer list.
#include "counting/cell_editing.h"
#include "counting/data_table.h"
#include "frame/busy_cursor.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/os/large_pages.h"
#include "vcl/stdctrls.h"
#include "vcl/strings.h"

const QString DataTable::DiscardQuestion = QStringLiteral("This will delete data. Do you want to save?");
const QString DataTable::ChangedQuestion = QStringLiteral("Data changed. Do you want to save?");

TStrings DataTable::fileLines() const {
  // Trailing rows without data are left out of the file only: the table, the marks and the
  // current data set stay as they are.
  DataListFile file;
  file.title = ui.EditTitle->Text();
  file.rows = dataRows();
  TStrings lines;
  lines.setEncoding(ui.ListBox1->Items().Encoding());
  lines.AddStrings(dataFileLines(file, layout_));
  return lines;
}

void DataTable::BtnSalvarListaClick(TComponent *) {
  if (saved())
    return;
  if (options_.bufferBeforeDialog)
    ui.ListBox1->Items().Assign(fileLines());
  if (!ui.EditFile->Text().isEmpty())
    ui.SaveDialog1->FileName = ui.EditFile->Text();
  else if (!ui.EditTitle->Text().isEmpty())
    ui.SaveDialog1->FileName = ui.EditTitle->Text();
  if (!ui.SaveDialog1->Execute())
    return;
  const QString path = ui.SaveDialog1->FileName;

  BusyCursor busy;
  // Raises when the file cannot be written; the old file stays whole and the data stays unsaved.
  if (options_.bufferBeforeDialog) {
    // This table's buffer was rebuilt before the dialog, and it is what the file holds.
    ui.ListBox1->Items().SaveToFile(path);
  } else {
    DataListFile file;
    file.title = ui.EditTitle->Text();
    // The grid's rows are shared, not copied: a million rows are saved without building them again.
    file.rows.reserve(ui.StringGrid1->RowCount() - 1);
    preferLargePages(file.rows.data(), file.rows.capacity() * qsizetype(sizeof(QStringList)));
    for (int r = 1; r < ui.StringGrid1->RowCount(); ++r)
      file.rows << ui.StringGrid1->rowCells(r);
    file.encoding = ui.ListBox1->Items().Encoding();
    // The bytes and the buffer's lines come from one pass over the cells.
    WrittenDataFile written = writeDataListFileAndLines(file, layout_);
    writeWholeFile(path, written.bytes);
    written.bytes = QByteArray();

    TStrings buffer;
    buffer.setEncoding(file.encoding);
    buffer.AddStrings(written.lines);
    written.lines = QStringList();
    ui.ListBox1->Items().Assign(buffer);
  }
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

bool showDataFileRefusal(const DataFileReading &reading, const QString &path, const QString &title) {
  if (reading.outcome == DataFileReading::Outcome::RefusedTag)
    Application->MessageBox(reading.message, title, MB_OK);
  else
    Application->MessageBox(QStringLiteral("Cannot read data file \"%1\". %2").arg(path, reading.message),
                            title, MB_OK | MB_ICONERROR);
  return false;
}

bool DataTable::takeReading(const DataFileReading &reading, const QString &path) {
  // Nothing is touched before the whole file has been checked.
  if (!reading.accepted())
    return showDataFileRefusal(reading, path, Application->Title);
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

bool saveBeforeDiscarding(const std::function<bool()> &saved, const std::function<void()> &save,
                          const QString &question, const QString &title) {
  if (saved())
    return true;
  switch (Application->MessageBox(question, title, MB_YESNOCANCEL)) {
  case IDYES:
    save();
    // A save that did not happen (dialog cancelled, write failed) stops the operation as Cancel
    // would.
    return saved();
  case IDNO:
    return true;
  default:
    return false;
  }
}

bool DataTable::saveBeforeDiscarding(const QString &question) {
  return ::saveBeforeDiscarding([this] { return saved(); }, [this] { ui.BtnSalvarLista->Click(); }, question,
                                Application->Title);
}

void DataTable::ButtonAbrirListaClick2(TComponent *) {
  if (saveBeforeDiscarding(DiscardQuestion))
    ui.BtnAbrirData->Click();
}

void DataTable::ButtonAbrirListaClick22(TComponent *Sender) {
  ButtonAbrirListaClick2(Sender);
}

void DataTable::BtnNewListClick(TComponent *) {
  if (!saveBeforeDiscarding(DiscardQuestion))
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
