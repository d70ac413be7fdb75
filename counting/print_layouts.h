#pragma once
// The printed layouts of the tables, as lines of text. Pure: the windows fill a print buffer with
// them.
#include <QList>
#include <QString>
#include <QStringList>

// The table as texts, header row first; every row holds the table's columns.
using TableTexts = QList<QStringList>;

// Width of every printed column: 2 + the length of the longest text of the whole table.
int printFieldWidth(const TableTexts &table);
// The blanks that stand a cell right-aligned in a field of `width` characters.
QString padding(const QString &cell, int width);
// One table row: every cell right-aligned in its field, the fields joined with nothing between.
QString paddedRow(const QStringList &cells, int width);

// The padded table's report: "Title: " and the title, the file path, " ", every row padded to
// printFieldWidth, an empty line, "     Means", then the window's means lines.
QStringList tableReportLines(const QString &title, const QString &filePath, const TableTexts &table,
                             const QStringList &meansLines);
// The means of a counting table: its mean and its count n.
QStringList countMeansLines(const QString &mean, const QString &n);

// The Sholl means: circle k = 1 to 7 with its mean labels, its count of cells and its radius (each
// list holds the seven texts in circle order), then the mean of the total labels and its count.
struct ShollMeans {
  QStringList meanLabels, cells, radii;
  QString meanTotalLabels, totalCount;
};
QStringList shollMeansLines(const ShollMeans &means);

// The file-buffer report: "          Morvane_Data", then every line indented by ten blanks.
QStringList fileBufferReportLines(const QStringList &fileLines);
