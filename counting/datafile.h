#pragma once
// The data file of every tool (DataListFile, extension mvq): line 1 the tool's tag, line 2 the
// title, then the table's data rows, each row as consecutive lines holding its cells. Every line
// ends with CR LF; a reader also takes LF or CR alone. Windows-1252 without a mark, unless the
// buffer came from a file that began with a byte-order mark (then that encoding and its mark).
#include "vcl/strings.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class Tool { Sholl, Counter, Grid, Area };

// The ToolTag that `tool` writes on line 1: "SHOLL", "COUNTER", "GRID" or "AREA".
QString ToolTag(Tool tool);
// What a tool shows when it refuses a file whose line 1 holds the tag of `writer`.
QString tagRefusalMessage(Tool writer);

// The cells of a CountRecord, in file order.
enum CountColumn { LabelColumn = 0, ValueColumn = 1, ImageColumn = 2 };
constexpr int CountRecordLines = 3;
constexpr int ShollRecordLines = 10;

// How one tool lays out and checks its file.
struct DataFileLayout {
  Tool tool = Tool::Counter; // its tag is written on line 1
  QList<Tool> refusedTags;   // tested against line 1 in this order, case-sensitive substrings
  int recordLines = CountRecordLines;
  QList<int> wholeNumberColumns; // cells that must hold a whole number (or nothing)
  // Which trailing rows a save leaves out: rows whose every cell is empty (Sholl), otherwise rows
  // whose Value is empty (counting tools). The first row is always written.
  bool rowEmptyWhenAllCellsEmpty = false;
};
DataFileLayout dataFileLayout(Tool tool);

// One file's content.
struct DataListFile {
  QString tag;             // line 1 as read; a save writes its own tool's tag instead
  QString title;           // line 2
  QList<QStringList> rows; // the table's data rows, layout.recordLines cells each
  TEncoding encoding = TEncoding::Ansi;
  // The lines as a reader took them (tag, title, then the rows' cells); empty for a file put
  // together in the program.
  QStringList lines;
};

// The result of reading a file: the whole file is decoded and checked before anything is taken
// from it, so a refused or broken file yields no rows at all.
struct DataFileReading {
  enum class Outcome { Accepted, RefusedTag, Broken };
  Outcome outcome = Outcome::Broken;
  QString message;   // the tag's message, or what is wrong with the file; empty when accepted
  DataListFile file; // filled only when accepted
  bool accepted() const { return outcome == Outcome::Accepted; }
};

// Reads a file's bytes: detects the byte-order mark, refuses bytes that are not text, then checks
// the lines as readDataListLines does.
DataFileReading readDataListFile(const QByteArray &bytes, const DataFileLayout &layout);
// Checks lines already decoded (the welcome window's hand-off): another tool's tag on line 1, a
// title line, at least one complete record and only complete records, whole numbers in the count
// columns.
DataFileReading readDataListLines(const QStringList &lines, TEncoding encoding, const DataFileLayout &layout);

// The FileBuffer after a read: the file's lines as they were read.
QStringList fileBufferLines(const DataListFile &file);

// How many of `rows` a save writes: trailing rows without data are left out, the first row stays.
int rowsToSave(const QList<QStringList> &rows, const DataFileLayout &layout);
// The lines a save writes, which also become the FileBuffer: the tool's own tag, the title, then
// the rows that rowsToSave keeps, layout.recordLines cells each, an empty cell as "0". Line breaks
// inside a title or a cell become blanks, so every record keeps its number of lines.
QStringList dataFileLines(const DataListFile &file, const DataFileLayout &layout);
// CR LF after every line, in `encoding` with its mark; Windows-1252 that cannot hold the text
// becomes UTF-8 with its mark.
QByteArray encodeDataFileLines(const QStringList &lines, TEncoding encoding);
// dataFileLines encoded in file.encoding.
QByteArray writeDataListFile(const DataListFile &file, const DataFileLayout &layout);
// Both at once, for a save that keeps the lines as its buffer.
struct WrittenDataFile {
  QByteArray bytes;  // writeDataListFile
  QStringList lines; // dataFileLines
};
WrittenDataFile writeDataListFileAndLines(const DataListFile &file, const DataFileLayout &layout);

// The headers of a counting table: "Data", "Value", "Image".
QStringList countTableHeaders();
// The label of data set n, in column 0 of its row and above the table: "Data " followed by n.
QString dataSetLabel(int n);
QString dataSetLabel(const QString &n);

// How an accepted file fills a table: its rows 1 to N, then an empty row N + 1 that is the current
// data set.
struct TableFromFile {
  QList<QStringList> rows; // data rows 1 to N + 1, columnCount cells each
  int RowCount = 2;        // N + 2, the header row included
  QString LabelCellNum;    // "N + 1"
  QString LabelCell;       // "Data " followed by it
};
TableFromFile tableFromFile(const DataListFile &file, int columnCount);
