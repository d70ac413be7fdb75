// Fuzzes the data-file reader of every tool. Whatever a reader accepts must save and read back
// stably: the second save writes the same bytes as the first, so a file never drifts from save
// to save, and the rows read back are the rows that were saved.
#include "counting/datafile.h"
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "datafile round trip: %s\n", what);
    std::abort();
  }
}

// The rows a save keeps, with empty cells as the "0" that the file holds for them.
QList<QStringList> savedRows(const DataListFile &file, const DataFileLayout &layout) {
  QList<QStringList> rows = file.rows.mid(0, rowsToSave(file.rows, layout));
  for (QStringList &row : rows)
    for (QString &cell : row)
      if (cell.isEmpty())
        cell = QStringLiteral("0");
  return rows;
}

void roundTrip(const QByteArray &bytes, Tool tool) {
  const DataFileLayout layout = dataFileLayout(tool);
  const DataFileReading reading = readDataListFile(bytes, layout);
  if (!reading.accepted()) {
    require(!reading.message.isEmpty(), "a refusal without a message");
    require(reading.file.rows.isEmpty() && reading.file.title.isEmpty(), "a refused file produced data");
    return;
  }
  require(reading.message.isEmpty(), "an accepted file with a message");
  require(!reading.file.rows.isEmpty(), "an accepted file without rows");
  for (const QStringList &row : reading.file.rows)
    require(row.size() == layout.recordLines, "a row of the wrong length");

  const QByteArray first = writeDataListFile(reading.file, layout);
  require(first.endsWith("\r\n") || first.endsWith(QByteArray("\r\0\n\0", 4)) ||
              first.endsWith(QByteArray("\0\r\0\n", 4)),
          "the last line of a save does not end with CR LF");
  const DataFileReading again = readDataListFile(first, layout);
  require(again.accepted(), "a saved file is not accepted");
  require(again.file.tag == ToolTag(tool), "a save does not carry the tool's tag");
  require(again.file.title == reading.file.title, "the title changed");
  require(again.file.encoding == reading.file.encoding, "the encoding changed");
  require(again.file.rows == savedRows(reading.file, layout), "the rows changed");
  require(writeDataListFile(again.file, layout) == first, "a second save differs from the first");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  for (const Tool tool : {Tool::Counter, Tool::Grid, Tool::Area, Tool::Sholl})
    roundTrip(bytes, tool);
  return 0;
}
