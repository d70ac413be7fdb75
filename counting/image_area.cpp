/*
 * Turns the calibrated image size into an area text, and decides how each counter shows that text
 * and whether it sets the unit labels.
 */
#include "counting/image_area.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"

std::optional<QString> imageAreaText(int width, int height, const QString &realLength,
                                     const QString &pixelLength, FittingFactors factors) {
  const std::optional<long double> w = calibratedLength(width, realLength, pixelLength, factors);
  const std::optional<long double> h = calibratedLength(height, realLength, pixelLength, factors);
  if (!w || !h)
    return std::nullopt;
  // Each side is narrowed to double before the multiplication, so the product carries only double
  // precision.
  return FloatToStr(static_cast<long double>(double(*w)) * static_cast<long double>(double(*h)));
}

ImageAreaDisplay simpleCounterAreaDisplay(const QString &areaText) {
  if (!areaText.contains(QLatin1Char(',')))
    return {areaText, false};
  return {CutToDecimals(areaText, 2), true};
}

ImageAreaDisplay gridCounterAreaDisplay(const QString &areaText) {
  return {CutToDecimals(areaText, 2), true};
}
