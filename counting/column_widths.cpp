#include "counting/column_widths.h"

QList<int> columnWidths(const QList<QStringList> &rows, const QList<int> &widths) {
  QList<int> result = widths;
  for (qsizetype c = 0; c < result.size(); ++c) {
    qsizetype longest = 1;
    for (const QStringList &row : rows) {
      if (c < row.size() && row[c].size() > longest) {
        longest = row[c].size();
        result[c] = int(10 * longest);
      }
    }
  }
  return result;
}
