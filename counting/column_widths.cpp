/*
 * Sizes columns from their longest text. columnWidths measures the cells and leaves the sizing to
 * columnWidthsOfLongest.
 */
#include "counting/column_widths.h"
#include <algorithm>
#include <limits>

QList<int> columnWidths(const QList<QStringList> &rows, const QList<int> &widths) {
  QList<qsizetype> longest(widths.size(), 0);
  for (const QStringList &row : rows)
    for (qsizetype c = 0; c < longest.size() && c < row.size(); ++c)
      longest[c] = std::max(longest[c], row[c].size());
  return columnWidthsOfLongest(longest, widths);
}

QList<int> columnWidthsOfLongest(const QList<qsizetype> &longest, const QList<int> &widths) {
  QList<int> result = widths;
  for (qsizetype c = 0; c < result.size() && c < longest.size(); ++c)
    if (longest[c] > 1)
      result[c] = int(std::min<qsizetype>(10 * longest[c], std::numeric_limits<int>::max()));
  return result;
}
