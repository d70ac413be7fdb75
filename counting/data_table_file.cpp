// The table's data file: "Save file", the reader behind "Open file", the questions asked before
// data is discarded, the title and the buffer list.
#include "counting/cell_editing.h"
#include "counting/data_table.h"
#include "vcl/strings.h"

namespace {

const QString kTitle = QStringLiteral("Morvane");
const QString kDiscardQuestion = QStringLiteral("This will delete data. Do you want to save?");

} // namespace

void DataTable::BtnSalvarListaClick(TComponent *) {
  if (saved())
    return;
  if (!EditFile->Text().isEmpty())
    SaveDialog1->FileName = EditFile->Text();
  else if (!EditTitle->Text().isEmpty())
    SaveDialog1->FileName = EditTitle->Text();
  if (!SaveDialog1->Execute())
    return;
  const QString path = SaveDialog1->FileName;

  // Trailing rows without a Value are left out of the file only: the table, the marks and the
  // current data set stay as they are.
  DataListFile file;
  file.title = EditTitle->Text();
  file.rows = dataRows();
  TStrings written;
  written.setEncoding(ListBox1->Items().Encoding());
  for (const QString &line : dataFileLines(file, layout_))
    written.Add(line);
  // Raises when the file cannot be written; the old file stays whole and the data stays unsaved.
  written.SaveToFile(path);

  ListBox1->Items().Assign(written);
  markSaved();
  EditFile->Show();
  EditFile->setText(path);
}

void DataTable::BtnAbrirDataClick(TComponent *) {
  if (!OpenDialog1->Execute())
    return;
  readDataFile(OpenDialog1->FileName);
}

bool DataTable::readDataFile(const QString &path) {
  return takeReading(readDataListFile(readWholeFile(path), layout_), path);
}

bool DataTable::readDataLines(const TStrings &lines, const QString &path) {
  return takeReading(readDataListLines(lines.lines(), lines.Encoding(), layout_), path);
}

bool DataTable::takeReading(const DataFileReading &reading, const QString &path) {
  // Nothing is touched before the whole file has been checked.
  if (reading.outcome == DataFileReading::Outcome::RefusedTag) {
    Application->MessageBox(reading.message, kTitle, MB_OK);
    return false;
  }
  if (!reading.accepted()) {
    Application->MessageBox(QStringLiteral("Cannot read data file \"%1\". %2").arg(path, reading.message),
                            kTitle, MB_OK | MB_ICONERROR);
    return false;
  }
  const DataListFile &file = reading.file;

  BtnBorrarData->Click();
  if (tool_ == Tool::Counter)
    BtnBorraImagenCirculos->Click();

  TStrings buffer;
  buffer.setEncoding(file.encoding);
  for (const QString &line : fileBufferLines(file))
    buffer.Add(line);
  ListBox1->Items().Assign(buffer);

  EditFile->Show();
  EditFile->setText(path);
  EditTitle->setText(file.title);

  const TableFromFile table = tableFromFile(file, StringGrid1->ColCount());
  const QStringList headers = countTableHeaders();
  for (int c = 0; c < headers.size(); ++c)
    StringGrid1->setCells(c, 0, headers[c]);
  StringGrid1->setRowCount(table.RowCount);
  for (int r = 0; r < table.rows.size(); ++r)
    for (int c = 0; c < table.rows[r].size(); ++c)
      StringGrid1->setCells(c, r + 1, table.rows[r][c]);
  StringGrid1->setFixedRows(1);
  // The grid counter keeps its selection where it was.
  if (tool_ != Tool::Grid)
    StringGrid1->setRow(StringGrid1->RowCount() - 1);

  markSaved();
  BtnCellSize->Click();
  BtnMean->Click();
  LabelCellNum->setCaption(table.LabelCellNum);
  LabelCell->setCaption(table.LabelCell);
  return true;
}

bool DataTable::saveBeforeDiscarding() {
  if (saved())
    return true;
  switch (Application->MessageBox(kDiscardQuestion, kTitle, MB_YESNOCANCEL)) {
  case IDYES:
    BtnSalvarLista->Click();
    // A save that did not happen (dialog cancelled) stops the operation as Cancel would.
    return saved();
  case IDNO:
    return true;
  default:
    return false;
  }
}

void DataTable::ButtonAbrirListaClick2(TComponent *) {
  if (saveBeforeDiscarding())
    BtnAbrirData->Click();
}

void DataTable::ButtonAbrirListaClick22(TComponent *Sender) {
  ButtonAbrirListaClick2(Sender);
}

void DataTable::BtnNewListClick(TComponent *) {
  if (!saveBeforeDiscarding())
    return;
  BtnBorrarData->Click();
  BtnDeleteList->Click();
}

void DataTable::EditTitleChange(TComponent *) {
  const QString title = withoutLineBreaks(EditTitle->Text());
  if (title != EditTitle->Text()) {
    // A pasted line break becomes a blank in the edit itself, so the title proposed as a file
    // name holds none either; that change runs this handler again.
    EditTitle->setText(title);
    return;
  }
  markUnsaved();
  TStrings &buffer = ListBox1->Items();
  if (buffer.Count() >= 2) {
    buffer.setStrings(1, title);
  } else if (buffer.Count() == 1) {
    buffer.Add(title);
  } else {
    // An emptied buffer has no tag line to stand behind: it starts again as a new file would.
    buffer.Add(ToolTag(tool_));
    buffer.Add(title);
  }
}

void DataTable::ListBox1Click2(TComponent *) {
  if (ListBox1->ItemIndex() != 0)
    return;
  Application->MessageBox(QStringLiteral("This item can not change"), kTitle, MB_OK);
  ListBox1->setItemIndex(-1);
}
