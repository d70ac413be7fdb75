#include "counting/area_rectangle.h"
#include "counting/statistics.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <cmath>

namespace {

constexpr int kAreaDecimals = 3;

// One side: L × pixels ÷ P in extended precision, stored as a double.
double calibratedSide(long double realLength, double pixels, int pixelLength) {
  return double(realLength * static_cast<long double>(pixels) / static_cast<long double>(pixelLength));
}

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
                          const QString &pixelLength) {
  const double dx = std::abs(double(x2) - double(x1));
  const double dy = std::abs(double(y2) - double(y1));
  const long double l = StrToFloat(realLength);
  const int p = StrToInt(pixelLength);
  if (p == 0)
    throw Exception(QStringLiteral("Floating point division by zero"));
  const double w = calibratedSide(l, dx, p);
  const double h = calibratedSide(l, dy, p);
  return CutToDecimals(FloatToStr(static_cast<long double>(w) * static_cast<long double>(h)), kAreaDecimals);
}
