// The Sholl data file: the reader behind "Open file" and the reader of a file handed over at start.
// "Save file", "Open file" and the question before unsaved data is discarded are the shared
// table's.
#include "counting/data_table.h"
#include "counting/datafile.h"
#include "frame/busy_cursor.h"
#include "sholl/Data_Form4.h"
#include "sholl/sholl_table.h"

namespace {

// The welcome window chose this tool by the tag, so no tag is refused in a handed-over file.
DataFileLayout handOffLayout() {
  DataFileLayout layout = dataFileLayout(Tool::Sholl);
  layout.refusedTags.clear();
  return layout;
}

} // namespace

void TForm4::BtnAbrirDataClick(TComponent *) {
  if (!OpenDialog1->Execute())
    return;
  readDataFile(OpenDialog1->FileName);
}

bool TForm4::readDataFile(const QString &path) {
  DataFileReading reading;
  {
    BusyCursor busy;
    reading = readDataListFile(readWholeFile(path), dataFileLayout(Tool::Sholl));
  }
  if (!reading.accepted())
    return showDataFileRefusal(reading, path, Application->Title);
  BusyCursor busy;
  // Only a file that has been checked whole empties the table and the Sholl window.
  BtnBorrarData->Click();
  TStrings buffer;
  buffer.setEncoding(reading.file.encoding);
  buffer.AddStrings(fileBufferLines(reading.file));
  ListBox1->Items().Assign(buffer);
  EditFile->setText(path);
  fillTable(reading, false);
  BtnCalibration->Click();
  return true;
}

void TForm4::BtnAbrirFileClick(TComponent *) {
  readHandedOverBuffer();
}

bool TForm4::readHandedOverBuffer() {
  // The buffer holds a handed-over file's lines; the records are checked whole before the table
  // takes any of them.
  const TStrings &buffer = ListBox1->Items();
  const DataFileReading reading = readDataListLines(buffer.lines(), buffer.Encoding(), handOffLayout());
  if (!reading.accepted())
    return showDataFileRefusal(reading, EditFile->Text(), Application->Title);
  fillTable(reading, true);
  return true;
}

bool TForm4::takeHandedOverFile(const QByteArray &bytes, const QString &path) {
  // Bytes that are not valid text in their encoding are refused as "Open file" refuses them,
  // before the buffer takes a line with a replacement character that a save would write.
  const DataFileReading reading = readDataListFile(bytes, handOffLayout());
  if (!reading.accepted())
    return showDataFileRefusal(reading, path, Application->Title);
  TStrings buffer;
  buffer.setEncoding(reading.file.encoding);
  buffer.AddStrings(fileBufferLines(reading.file));
  ListBox1->Items().Assign(buffer);
  EditFile->setText(path);
  fillTable(reading, true);
  return true;
}

void TForm4::fillTable(const DataFileReading &reading, bool handedOver) {
  EditTitle->setText(reading.file.title);
  writeHeaders(handedOver);
  const ShollTableFill fill = shollTableFromRecords(reading.file.rows, handedOver);
  BusyCursor busy;
  StringGrid1->BeginUpdate();
  StringGrid1->setRowCount(fill.RowCount);
  for (int r = 0; r < fill.rows.size(); ++r)
    for (int c = 0; c < fill.rows[r].size(); ++c)
      StringGrid1->setCells(c, r + 1, fill.rows[r][c]);
  StringGrid1->EndUpdate();
  StringGrid1->setFixedRows(1);
  StringGrid1->setRow(StringGrid1->RowCount() - 1);
  markSaved();
  BtnCellSize->Click();
  BtnMean->Click();
  ShollWindow.setCurrentDataSet(fill.currentDataSet);
}
