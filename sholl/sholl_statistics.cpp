#include "sholl/sholl_statistics.h"
#include "vcl/sysutils.h"

ShollCountRow readShollCountRow(const QString &label, const std::array<QString, ShollTotalColumn> &cells) {
  ShollCountRow row;
  row.dataRow = label.contains(QLatin1String("Data"), Qt::CaseSensitive);
  for (int i = 0; i < ShollTotalColumn; ++i) {
    const QString &text = cells[size_t(i)];
    if (text.isEmpty())
      continue;
    row.counted[size_t(i)] = text != QLatin1String("0");
    row.value[size_t(i)] = StrToInt(text);
  }
  return row;
}

void ShollTally::change(const ShollCountRow &row, int sign) {
  auto apply = [sign](ValueTally &tally, int value) {
    if (sign > 0)
      tally.add(value);
    else
      tally.remove(value);
  };
  for (size_t band = 0; band < size_t(ShollBands); ++band)
    if (row.counted[band])
      apply(bands_[band], row.value[band]);
  if (!row.dataRow)
    return;
  dataRows_ += sign;
  for (size_t column = 0; column < size_t(ShollTotalColumn); ++column)
    apply(dataColumns_[column], row.value[column]);
}

ShollStatistics ShollTally::statistics() const {
  ShollStatistics s;
  s.N = int(dataRows_);

  // Mean number of labels per band, over the rows that reached the band.
  for (size_t band = 0; band < size_t(ShollBands); ++band)
    s.meanLabelsPerCircle[band] = bands_[band].block().meanText;

  // Cells per circle: every data row reaches the first circle.
  s.cellsPerCircle[0] = FloatToStr(double(s.N));
  for (size_t band = 1; band < size_t(ShollBands); ++band)
    s.cellsPerCircle[band] = FloatToStr(double(bands_[band].count()));

  // Proportions. Without data rows there is nothing to divide by and every proportion is 0.
  s.cellProportion[0] = s.N == 0 ? QStringLiteral("0") : QStringLiteral("100");
  for (size_t band = 1; band < size_t(ShollBands); ++band) {
    if (s.N == 0) {
      s.cellProportion[band] = QStringLiteral("0");
      continue;
    }
    // The counts are read back from their texts as single-precision values; the quotient and the
    // product are taken in extended precision.
    const float cells = float(StrToFloat(s.cellsPerCircle[0]));
    const float reaching = float(StrToFloat(s.cellsPerCircle[band]));
    const float hundred = 100.0f;
    s.cellProportion[band] = FloatToStr((long double)reaching / cells * hundred);
  }

  // Means of every band and of the total over the data rows: an empty cell is a 0 there, in the
  // mean and in the deviation alike, so that the results stay the same once the table has been
  // saved (an empty cell is written as "0") and read back.
  s.totalLabelsN = FloatToStr(double(s.N));
  for (size_t column = 0; column < size_t(ShollTotalColumn); ++column)
    s.meanTotalLabels[column] = s.N == 0 ? QStringLiteral("0") : dataColumns_[column].block().meanText;

  // The mean maximum length: how many bands the rows reach, over the data rows.
  if (s.N > 0) {
    long long reachedBands = 0;
    for (const ValueTally &band : bands_)
      reachedBands += band.count();
    s.maximumCircle = int(reachedBands / s.N);
  }
  return s;
}

ShollStatistics computeShollStatistics(const std::vector<ShollCountRow> &rows) {
  ShollTally tally;
  for (const ShollCountRow &row : rows)
    tally.add(row);
  return tally.statistics();
}

ShollStatistics computeShollStatistics(const QList<QStringList> &rows) {
  std::vector<ShollCountRow> counts;
  counts.reserve(size_t(rows.size()));
  for (const QStringList &row : rows) {
    std::array<QString, ShollTotalColumn> cells;
    for (int c = 1; c <= ShollTotalColumn && c < row.size(); ++c)
      cells[size_t(c - 1)] = row[c];
    counts.push_back(readShollCountRow(row.value(0), cells));
  }
  return computeShollStatistics(counts);
}

QString maximumLengthText(int maximumCircle, bool calibrationConfirmed, const QStringList &radii) {
  if (maximumCircle < 1 || maximumCircle > ShollBands)
    return QString();
  if (!calibrationConfirmed)
    return QStringLiteral("Circle ") + QString::number(maximumCircle);
  return maximumCircle <= radii.size() ? radii[maximumCircle - 1] : QString();
}

QString cutResultText(const QString &text) {
  if (text.contains(QChar(0x00B1)))
    return text;
  return CutToDecimals(text, 2);
}
