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
  return bsClear;
}

QString rectangleAreaText(int x1, int y1, int x2, int y2, const QString &realLength,
                          const QString &pixelLength, FittingFactors factors) {
  const double dx = std::abs(double(x2) - double(x1));
  const double dy = std::abs(double(y2) - double(y1));
  // The calibration writes its pixel length as a whole number, and this tool refuses any other
  // (after a real length that is no number, as before).
  (void)StrToFloat(realLength);
  (void)StrToInt(pixelLength);
  const double w = double(calibratedLength(dx, realLength, pixelLength, factors));
  const double h = double(calibratedLength(dy, realLength, pixelLength, factors));
  return CutToDecimals(FloatToStr(static_cast<long double>(w) * static_cast<long double>(h)), kAreaDecimals);
}
