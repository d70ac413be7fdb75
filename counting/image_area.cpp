#include "counting/image_area.h"
#include "counting/statistics.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"

namespace {

// One side of the area: L × pixels ÷ P in extended precision, stored as a double.
double calibratedSide(double realLength, int pixels, const QString &pixelLength) {
  const long double p = StrToFloat(pixelLength);
  if (p == 0)
    throw Exception(QStringLiteral("Floating point division by zero"));
  return double(static_cast<long double>(realLength) * static_cast<long double>(double(pixels)) / p);
}

} // namespace

QString imageAreaText(int width, int height, const QString &realLength, const QString &pixelLength) {
  const double l = double(StrToFloat(realLength));
  const double w = calibratedSide(l, width, pixelLength);
  const double h = calibratedSide(l, height, pixelLength);
  return FloatToStr(static_cast<long double>(w) * static_cast<long double>(h));
}

ImageAreaDisplay simpleCounterAreaDisplay(const QString &areaText) {
  if (!areaText.contains(QLatin1Char(',')))
    return {areaText, false};
  return {CutToDecimals(areaText, 2), true};
}

ImageAreaDisplay gridCounterAreaDisplay(const QString &areaText) {
  return {CutToDecimals(areaText, 2), true};
}
