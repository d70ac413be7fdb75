#include "counting/image_area.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"

QString imageAreaText(int width, int height, const QString &realLength, const QString &pixelLength,
                      FittingFactors factors) {
  const double w = double(calibratedLength(width, realLength, pixelLength, factors));
  const double h = double(calibratedLength(height, realLength, pixelLength, factors));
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
