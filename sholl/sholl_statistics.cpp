#include "sholl/sholl_statistics.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"
#include <cmath>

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

namespace {

// The population deviation as the results are shown: the variance in single precision, its root
// taken in double precision and kept as a single-precision value.
float deviationOf(float squares, float count) {
  const float variance = squares / count;
  return float(std::sqrt(double(variance)));
}

QString meanDeviation(float mean, float deviation) {
  return meanDeviationText(mean, deviation);
}

} // namespace

ShollStatistics computeShollStatistics(const std::vector<ShollCountRow> &rows) {
  ShollStatistics s;
  for (const ShollCountRow &row : rows)
    s.N += row.dataRow;

  // Mean number of labels per band, over the rows that reached the band; sums and squares are
  // single-precision values, as the results have always been shown.
  std::array<int, ShollBands> reached{};
  for (size_t band = 0; band < size_t(ShollBands); ++band) {
    float sum = 0;
    int n = 0;
    for (const ShollCountRow &row : rows)
      if (row.counted[band]) {
        sum += float(row.value[band]);
        ++n;
      }
    reached[band] = n;
    if (n == 0) {
      s.meanLabelsPerCircle[band] = QStringLiteral("0");
      continue;
    }
    const float mean = sum / float(n);
    float squares = 0;
    for (const ShollCountRow &row : rows)
      if (row.counted[band]) {
        const float d = float(row.value[band]) - mean;
        squares += float(d * d);
      }
    s.meanLabelsPerCircle[band] = meanDeviation(mean, deviationOf(squares, float(n)));
  }

  // Cells per circle: every data row reaches the first circle.
  s.cellsPerCircle[0] = FloatToStr(s.N);
  for (size_t band = 1; band < size_t(ShollBands); ++band)
    s.cellsPerCircle[band] = FloatToStr(reached[band]);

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
  s.totalLabelsN = FloatToStr(s.N);
  for (size_t column = 0; column < size_t(ShollTotalColumn); ++column) {
    if (s.N == 0) {
      s.meanTotalLabels[column] = QStringLiteral("0");
      continue;
    }
    float sum = 0;
    for (const ShollCountRow &row : rows)
      if (row.dataRow)
        sum += float(row.value[column]);
    const float mean = sum / float(s.N);
    float squares = 0;
    for (const ShollCountRow &row : rows)
      if (row.dataRow) {
        const float d = float(row.value[column]) - mean;
        squares += float(d * d);
      }
    s.meanTotalLabels[column] = meanDeviation(mean, deviationOf(squares, float(s.N)));
  }

  // The mean maximum length: how many bands a row reaches, summed over every row.
  if (s.N > 0) {
    int reachedBands = 0;
    for (const ShollCountRow &row : rows)
      for (size_t band = 0; band < size_t(ShollBands); ++band)
        reachedBands += row.counted[band];
    s.maximumCircle = reachedBands / s.N;
  }
  return s;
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
