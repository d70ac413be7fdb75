#pragma once
// Reading back what the program printed or exported, with the system's own tools: the PDF's text
// and fonts through poppler-utils, a workbook through Python's openpyxl.
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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

// Lines of text with their blanks trimmed and every run of blanks made one; empty lines left out.
inline QStringList simplifiedLines(const QStringList &lines) {
  QStringList result;
  for (const QString &line : lines)
    if (!line.simplified().isEmpty())
      result << line.simplified();
  return result;
}

// The text of a PDF as pdftotext lays it out, page after page, as simplifiedLines.
inline QStringList pdfLines(const QString &pdf) {
  return simplifiedLines(runTool("pdftotext", {"-layout", pdf, "-"}).split(QRegularExpression("[\n\f]")));
}

// A word of a PDF with its page (from 1) and its box on the paper, in points from the paper's top
// left corner, as pdftotext finds them.
struct PdfWord {
  int page = 0;
  QString text;
  QRectF box;
  QRectF paper;
};

inline QList<PdfWord> pdfWords(const QString &pdf) {
  static const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const QRegularExpression word(
      R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re");
  QList<PdfWord> words;
  int pages = 0;
  QRectF paper;
  for (const QString &line : runTool("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
    if (const auto m = page.match(line); m.hasMatch()) {
      ++pages;
      paper = QRectF(0, 0, m.captured(1).toDouble(), m.captured(2).toDouble());
    } else if (const auto w = word.match(line); w.hasMatch()) {
      const QPointF from(w.captured(1).toDouble(), w.captured(2).toDouble());
      const QPointF to(w.captured(3).toDouble(), w.captured(4).toDouble());
      words << PdfWord{pages, w.captured(5), QRectF(from, to), paper};
    }
  }
  return words;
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
