#pragma once
// Reading back what the program printed or exported, with the system's own tools: the PDF's text
// and fonts through poppler-utils, a workbook through Python's openpyxl.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Runs a program and gives its standard output; fails the test when it cannot run or fails.
inline QString runTool(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.errorString().toStdString()
                  << QString::fromUtf8(process.readAllStandardError()).toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// One cell of a workbook as a spreadsheet reader sees it.
struct SheetCell {
  int row = 0, col = 0; // from 1
  QString type;         // "n" number, "s" text
  QString value;        // as Python prints it
  bool operator==(const SheetCell &) const = default;
};

struct SheetContents {
  QStringList sheetNames;
  int maxRow = 0, maxColumn = 0;
  QList<SheetCell> cells; // the cells that hold a value, row by row
};

// Debian's own Python, which the python3-openpyxl package serves.
inline SheetContents readWorkbook(const QString &path) {
  const QString script = QStringLiteral(R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print("\t".join(book.sheetnames))
sheet = book.worksheets[0]
print(sheet.max_row, sheet.max_column)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.row, cell.column, cell.data_type, repr(cell.value), sep="\t")
)");
  const QStringList lines = runTool("/usr/bin/python3", {"-c", script, path}).split('\n', Qt::SkipEmptyParts);
  SheetContents contents;
  if (lines.size() < 2)
    return contents;
  contents.sheetNames = lines[0].split('\t');
  contents.maxRow = lines[1].section(' ', 0, 0).toInt();
  contents.maxColumn = lines[1].section(' ', 1, 1).toInt();
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList parts = lines[i].split('\t');
    if (parts.size() == 4)
      contents.cells << SheetCell{parts[0].toInt(), parts[1].toInt(), parts[2], parts[3]};
  }
  return contents;
}

inline void PrintTo(const SheetCell &c, std::ostream *os) {
  *os << "(" << c.row << ", " << c.col << ") " << c.type.toStdString() << " " << c.value.toStdString();
}
