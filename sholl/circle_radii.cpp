/*
 * Builds the radius row under the data table: each of the seven bands gets a multiple of circle
 * 1's calibrated radius, cut to two decimals, with the unit; otherwise every band reads "No
 * calibration".
 */
#include "sholl/circle_radii.h"
#include "counting/statistics.h"
#include "sholl/sholl_statistics.h"
#include "vcl/sysutils.h"

CircleRadiusRow circleRadiusRow(bool lineDrawn, const QString &realLength, const QString &pixelLength,
                                const QString &unit, FittingFactors factors) {
  CircleRadiusRow row;
  // calibratedLength is consulted only once a line is drawn, so lengths typed before that never
  // count.
  const std::optional<long double> length =
      lineDrawn ? calibratedLength(CircleSpacing, realLength, pixelLength, factors) : std::nullopt;
  if (!length) {
    for (int i = 0; i < ShollBands; ++i)
      row.radii << QStringLiteral("No calibration");
    return row;
  }
  const double step = double(*length);
  for (int i = 1; i <= ShollBands; ++i)
    row.radii << CutToDecimals(FloatToStr(i * step), 2);
  row.unit = unit;
  row.calibrated = true;
  return row;
}
