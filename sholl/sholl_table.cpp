/*
 * Sets the Sholl table's layout and checks its rows. It builds headers, reads band cells and
 * computes a row's total. It refuses a band value whose row total would leave int's range. It
 * decides whether "New grid" must ask first. It computes the row count and current data set after
 * a file fills the table or the last row is deleted. All sums are taken in long long, so seven int
 * cells cannot overflow before the range check.
 */
#include "sholl/sholl_table.h"
#include "counting/cell_editing.h"
#include "counting/count_steps.h"
#include "vcl/exception.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"
#include <algorithm>
#include <limits>

QStringList shollTableHeaders(bool handedOver) {
  // Column 0, the label column, has a header of blanks only.
  QStringList headers{QStringLiteral("        ")};
  for (int band = 1; band <= ShollBands; ++band)
    headers << QStringLiteral("Circle ") + QString::number(band);
  headers << (handedOver ? QStringLiteral("Total") : QStringLiteral("Total number of labels in image"));
  headers << QStringLiteral("Image");
  return headers;
}

bool isShollCountColumn(int column) {
  return column >= 1 && column <= ShollTotalColumn;
}

std::array<QString, ShollBands> shollBandCells(const TStringGrid &table, int row) {
  std::array<QString, ShollBands> bands;
  // A row at or past RowCount reads as all-empty bands, that is, not yet counted.
  if (row < table.RowCount())
    for (int band = 1; band <= ShollBands; ++band)
      bands[size_t(band - 1)] = table.Cells(band, row);
  return bands;
}

namespace {

constexpr long long LargestCount = std::numeric_limits<int>::max();
constexpr long long SmallestCount = std::numeric_limits<int>::min();

long long bandSum(const std::array<QString, ShollBands> &bands) {
  long long total = 0;
  for (const QString &band : bands)
    total += readCountCell(band);
  return total;
}

} // namespace

QString shollRowTotal(const std::array<QString, ShollBands> &bands) {
  const long long total = bandSum(bands);
  if (total > LargestCount || total < SmallestCount)
    throw EConvertError(notAnIntegerMessage(IntToStr(total)));
  const bool counted = std::any_of(bands.begin(), bands.end(), [](const QString &b) { return !b.isEmpty(); });
  // Cells of "0" still give the total "0"; only seven empty cells give an empty total.
  return counted ? IntToStr(total) : QString();
}

QString shollBandRefusal(std::array<QString, ShollBands> bands, int band, const QString &text) {
  if (band < 1 || band > ShollBands)
    return {};
  // The bands arrive by value, so the new text is tried on a copy.
  bands[size_t(band - 1)] = text;
  const long long total = bandSum(bands);
  if (total >= SmallestCount && total <= LargestCount)
    return {};
  // For example, "'5' would take the row's total past 2147483647" when the other bands already sum
  // to that limit.
  const QString what = text.isEmpty() ? QStringLiteral("Emptying this cell") : "'" + text + "'";
  return total > LargestCount ? what + " would take the row's total past " + IntToStr(LargestCount)
                              : what + " would take the row's total below " + IntToStr(SmallestCount);
}

bool shollTableHoldsData(const QList<QStringList> &rows) {
  for (const QStringList &row : rows)
    for (int c = 1; c < row.size() && c < ShollColumns; ++c)
      if (!row[c].isEmpty())
        return true;
  return false;
}

ShollTableFill shollTableFromRecords(const QList<QStringList> &records, bool handedOver) {
  ShollTableFill fill;
  fill.rows.reserve(records.size() + 1);
  for (const QStringList &record : records) {
    // Each record is cut or padded to exactly ten cells.
    QStringList cells = record.mid(0, ShollColumns);
    while (cells.size() < ShollColumns)
      cells << QString();
    fill.rows << cells;
  }
  // An empty row also follows when there are no records, so the table never lacks a data row.
  if (!handedOver || fill.rows.isEmpty())
    fill.rows << QStringList(ShollColumns, QString());
  fill.RowCount = int(fill.rows.size()) + 1;
  // Three records read through the dialog give four rows, RowCount 5 and current set 4 (the empty
  // row). Handed over, they give three rows, RowCount 4 and current set 4, the row still to come.
  fill.currentDataSet = handedOver ? fill.RowCount : fill.RowCount - 1;
  return fill;
}

ShollRowDeletion deleteLastShollRow(const QList<QStringList> &rows) {
  ShollRowDeletion deletion;
  deletion.emptyOnlyRow = rows.size() <= 1;
  // With the header counted, the remaining row count equals the old data-row count.
  deletion.RowCount = deletion.emptyOnlyRow ? 2 : int(rows.size());
  deletion.currentDataSet = deletion.RowCount - 1;
  if (!deletion.emptyOnlyRow) {
    // The new last data row; from 4 data rows it is table row 3, current set 3, or 4 when it holds
    // a count.
    const QStringList &last = rows[deletion.RowCount - 2];
    for (int c = 1; c <= ShollTotalColumn && c < last.size(); ++c)
      if (!last[c].isEmpty()) {
        deletion.currentDataSet = deletion.RowCount;
        break;
      }
  }
  return deletion;
}
