/*
 * Builds the printed reports as lists of text lines. Every table cell is right-aligned in a field
 * two characters wider than the table's longest text. The means lines follow a five-blank indent,
 * and the file-buffer lines follow a ten-blank indent.
 */
#include "counting/print_layouts.h"
#include <algorithm>

namespace {

const QString kIndent(10, ' ');
const QString kMeansIndent(5, ' ');

} // namespace

int printFieldWidth(const TableTexts &table) {
  qsizetype longest = 0;
  for (const QStringList &row : table)
    for (const QString &cell : row)
      longest = std::max(longest, cell.size());
  // For example, a longest cell of "12.5" (4 characters) gives fields of 6, so "7" prints as five
  // blanks and then "7".
  return int(longest) + 2;
}

QString padding(const QString &cell, int width) {
  // A cell longer than the width gets no blanks instead of a negative count.
  return QString(std::max<qsizetype>(0, width - cell.size()), ' ');
}

QString paddedRow(const QStringList &cells, int width) {
  QString row;
  for (const QString &cell : cells)
    row += padding(cell, width) + cell;
  return row;
}

QStringList tableReportLines(const QString &title, const QString &filePath, const TableTexts &table,
                             const QStringList &meansLines) {
  const int width = printFieldWidth(table);
  QStringList lines;
  lines << "Title: " + title << filePath << " ";
  for (const QStringList &row : table)
    lines << paddedRow(row, width);
  lines << QString() << kMeansIndent + "Means";
  lines << meansLines;
  return lines;
}

QStringList countMeansLines(const QString &mean, const QString &n) {
  return {kMeansIndent + "Mean: " + mean, kMeansIndent + "n: " + n};
}

QStringList shollMeansLines(const ShollMeans &means) {
  QStringList lines;
  // value(k) gives an empty text for a list shorter than seven, so a missing circle prints with
  // empty fields.
  for (int k = 0; k < 7; ++k)
    lines << QStringLiteral("%1Circle %2: %3 n: %4 length: %5")
                 .arg(kMeansIndent)
                 .arg(k + 1)
                 .arg(means.meanLabels.value(k), means.cells.value(k), means.radii.value(k));
  lines << kMeansIndent + "Mean total labels: " + means.meanTotalLabels + " n: " + means.totalCount;
  return lines;
}

QStringList fileBufferReportLines(const QStringList &fileLines) {
  QStringList lines{kIndent + "Morvane_Data"};
  for (const QString &line : fileLines)
    lines << kIndent + line;
  return lines;
}
