#pragma once
// Column widths of a table (BtnCellSize): 10 pixels per character of each column's longest text.
#include <QList>
#include <QStringList>

// `rows` are the table's rows, header row first, each holding its cells from column 0. A column
// whose longest text (header included) has at least two characters becomes 10 pixels wide per
// character of it, which may be narrower than before; a column of one-character texts keeps its
// width from `widths`.
QList<int> columnWidths(const QList<QStringList> &rows, const QList<int> &widths);
// The same from the length of each column's longest text, for a table too long to copy.
QList<int> columnWidthsOfLongest(const QList<qsizetype> &longest, const QList<int> &widths);
