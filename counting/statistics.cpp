#include "counting/statistics.h"
#include "vcl/sysutils.h"
#include <algorithm>
#include <cmath>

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
  ValueTally tally;
  for (const QString &cell : cells)
    if (!cell.isEmpty())
      tally.add(StrToInt(cell));
  return tally.block();
}

void ValueTally::add(int x) {
  ++n_;
  sum_ += x;
  squares_ += __int128(x) * x;
}

void ValueTally::remove(int x) {
  --n_;
  sum_ -= x;
  squares_ -= __int128(x) * x;
}

StatsBlock ValueTally::block() const {
  StatsBlock block;
  block.n = int(n_);
  if (n_ <= 0) {
    block.n = 0;
    block.meanText = QStringLiteral("0");
    return block;
  }
  // Double precision for what is shown, so that 7 / 5 shows as 1.4 and not as a single-precision
  // 1.39. The variance's numerator n * sum(x^2) - (sum x)^2 is exact: the deviation does not drift
  // however many counts changed the totals.
  const double mean = double(sum_) / double(n_);
  const __int128 spread = __int128(n_) * squares_ - sum_ * sum_;
  const double deviation = std::sqrt(double(spread) / (double(n_) * double(n_)));
  block.nText = FloatToStr(double(n_));
  block.meanText = meanDeviationText(mean, deviation);
  return block;
}
