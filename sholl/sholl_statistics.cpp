#include "sholl/sholl_statistics.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"
#include <cmath>
#include <vector>

bool isCountedCell(const QString &text) {
  return !text.isEmpty() && text != QLatin1String("0");
}

bool isDataRow(const QStringList &row) {
  return !row.isEmpty() && row[0].contains(QLatin1String("Data"), Qt::CaseSensitive);
}

namespace {

QString cell(const QStringList &row, int column) {
  return column < row.size() ? row[column] : QString();
}

QString meanDeviation(float mean, float deviation) {
  return meanDeviationText(mean, deviation);
}

// The population deviation as the results are shown: the variance in single precision, its root
// taken in double precision and kept as a single-precision value.
float deviationOf(float squares, float count) {
  const float variance = squares / count;
  return float(std::sqrt(double(variance)));
}

} // namespace

ShollStatistics computeShollStatistics(const QList<QStringList> &rows) {
  ShollStatistics s;
  for (const QStringList &row : rows)
    if (isDataRow(row))
      ++s.N;

  // Mean number of labels per band, over the rows that reached the band.
  std::array<int, ShollBands> reached{};
  std::vector<int> values;
  values.reserve(size_t(rows.size()));
  for (int band = 1; band <= ShollBands; ++band) {
    values.clear();
    float sum = 0;
    for (const QStringList &row : rows) {
      const QString text = cell(row, band);
      if (!isCountedCell(text))
        continue;
      const int x = StrToInt(text);
      values.push_back(x);
      sum += float(x);
    }
    const int n = int(values.size());
    reached[band - 1] = n;
    if (n == 0) {
      s.meanLabelsPerCircle[band - 1] = QStringLiteral("0");
      continue;
    }
    const float mean = sum / float(n);
    float squares = 0;
    for (const int x : values) {
      const float d = float(x) - mean;
      squares += float(d * d);
    }
    s.meanLabelsPerCircle[band - 1] = meanDeviation(mean, deviationOf(squares, float(n)));
  }

  // Cells per circle: every data row reaches the first circle.
  s.cellsPerCircle[0] = FloatToStr(s.N);
  for (int band = 2; band <= ShollBands; ++band)
    s.cellsPerCircle[band - 1] = FloatToStr(reached[band - 1]);

  // Proportions. Without data rows there is nothing to divide by and every proportion is 0.
  s.cellProportion[0] = s.N == 0 ? QStringLiteral("0") : QStringLiteral("100");
  for (int band = 2; band <= ShollBands; ++band) {
    if (s.N == 0) {
      s.cellProportion[band - 1] = QStringLiteral("0");
      continue;
    }
    // The counts are read back from their texts as single-precision values.
    const float cells = float(StrToFloat(s.cellsPerCircle[0]));
    const float reaching = float(StrToFloat(s.cellsPerCircle[band - 1]));
    const float hundred = 100.0f;
    s.cellProportion[band - 1] = FloatToStr((long double)reaching / cells * hundred);
  }

  // Means of every band and of the total over all data rows: an empty cell is a 0 there, in the
  // mean and in the deviation alike, so that the results stay the same once the table has been
  // saved (an empty cell is written as "0") and read back.
  s.totalLabelsN = FloatToStr(s.N);
  for (int column = 1; column <= ShollTotalColumn; ++column) {
    if (s.N == 0) {
      s.meanTotalLabels[column - 1] = QStringLiteral("0");
      continue;
    }
    values.clear();
    float sum = 0;
    for (const QStringList &row : rows) {
      if (!isDataRow(row))
        continue;
      const QString text = cell(row, column);
      const int x = text.isEmpty() ? 0 : StrToInt(text);
      values.push_back(x);
      sum += float(x);
    }
    const float mean = sum / float(s.N);
    float squares = 0;
    for (const int x : values) {
      const float d = float(x) - mean;
      squares += float(d * d);
    }
    s.meanTotalLabels[column - 1] = meanDeviation(mean, deviationOf(squares, float(s.N)));
  }

  // The mean maximum length: how many bands a row reaches, summed over every row.
  if (s.N > 0) {
    int reachedBands = 0;
    for (const QStringList &row : rows)
      for (int band = 1; band <= ShollBands; ++band)
        if (isCountedCell(cell(row, band)))
          ++reachedBands;
    s.maximumCircle = reachedBands / s.N;
  }
  return s;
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
