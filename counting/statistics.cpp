#include "counting/statistics.h"
#include "vcl/sysutils.h"
#include <algorithm>
#include <cmath>
#include <vector>

QString CutToDecimals(const QString &text, int k) {
  qsizetype separator = text.indexOf(QLatin1Char(','));
  if (separator < 0)
    separator = text.indexOf(QLatin1Char('.'));
  if (separator < 0)
    return text;
  // The mantissa is cut, the exponent stays: dropping it would change the number's size.
  qsizetype exponent = text.indexOf(QLatin1Char('E'), separator);
  if (exponent < 0)
    exponent = text.indexOf(QLatin1Char('e'), separator);
  const QString mantissa = exponent < 0 ? text : text.left(exponent);
  const QString tail = exponent < 0 ? QString() : text.mid(exponent);
  return mantissa.left(separator + 1 + std::max(k, 0)) + tail;
}

QString meanDeviationText(double mean, double deviation) {
  return CutToDecimals(FloatToStr(mean), 2) + QStringLiteral(" \u00B1 ") +
         CutToDecimals(FloatToStr(deviation), 2);
}

StatsBlock computeStatsBlock(const QStringList &cells) {
  // Double precision throughout, so that 7 / 5 shows as 1.4 and not as a single-precision 1.39.
  std::vector<int> values;
  values.reserve(size_t(cells.size()));
  double sum = 0;
  for (const QString &cell : cells) {
    if (cell.isEmpty())
      continue;
    const int x = StrToInt(cell);
    values.push_back(x);
    sum += x;
  }

  StatsBlock block;
  block.n = int(values.size());
  if (block.n == 0) {
    block.meanText = QStringLiteral("0");
    return block;
  }
  const double mean = sum / block.n;
  double squares = 0;
  for (const int x : values)
    squares += (x - mean) * (x - mean);
  const double deviation = std::sqrt(squares / block.n);

  block.nText = FloatToStr(block.n);
  block.meanText = meanDeviationText(mean, deviation);
  return block;
}
