/*
 * Maps the area tool's hatches to brush styles and turns a rectangle's corners into calibrated
 * area text. The two style functions differ only for the clear hatch. The area passes each side
 * through calibratedLength before the two lengths are multiplied.
 */
#include "counting/area_rectangle.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"
#include <cmath>

namespace {

constexpr int kAreaDecimals = 3;

} // namespace

TBrushStyle drawingBrushStyle(AreaHatch hatch) {
  return hatch == AreaHatch::Clear ? bsSolid : redrawBrushStyle(hatch);
}

TBrushStyle redrawBrushStyle(AreaHatch hatch) {
  switch (hatch) {
  case AreaHatch::Clear:
    return bsClear;
  case AreaHatch::Cross:
    return bsCross;
  case AreaHatch::Diagonal:
    return bsFDiagonal;
  case AreaHatch::Horizontal:
    return bsHorizontal;
  case AreaHatch::Vertical:
    return bsVertical;
  }
  // Reached only for a value outside the five enumerators, which then draws with no fill.
  return bsClear;
}

std::optional<QString> rectangleAreaText(int x1, int y1, int x2, int y2, const QString &realLength,
                                         const QString &pixelLength, FittingFactors factors) {
  const double dx = std::abs(double(x2) - double(x1));
  const double dy = std::abs(double(y2) - double(y1));
  // The calibration writes its pixel length as a whole number, and this tool takes no other.
  int wholePixelLength = 0;
  // A pixel length such as "12.5" returns nothing here, before calibratedLength is ever called.
  if (!TryStrToInt(pixelLength, wholePixelLength))
    return std::nullopt;
  const std::optional<long double> w = calibratedLength(dx, realLength, pixelLength, factors);
  const std::optional<long double> h = calibratedLength(dy, realLength, pixelLength, factors);
  if (!w || !h)
    return std::nullopt;
  return CutToDecimals(
      FloatToStr(static_cast<long double>(double(*w)) * static_cast<long double>(double(*h))), kAreaDecimals);
}
