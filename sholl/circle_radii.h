#pragma once
// The calibrated radius of each Sholl circle, shown under the data table.
#include "counting/circle_spacing.h"
#include "imageprep/calibration_math.h"
#include <QString>
#include <QStringList>

struct CircleRadiusRow {
  QStringList radii;       // circles 1 to 7 (Edit31 to Edit37)
  QString unit;            // LabelUnits: the calibration's unit, empty without a calibration line
  bool calibrated = false; // the radii are lengths, not "No calibration"
};

// With a calibration line drawn, circle i lies at i × L × 40 ÷ P in the calibration's unit (the
// 40 overlay pixels and P taken back to design size by the windows' factors), each
// text written by FloatToStr and cut two characters after its decimal separator; every radius is
// taken from the numeric step, so that L = 100, P = 300 gives 40 for the third circle. Without a
// line, or with lengths that cannot be used (calibratedLength), every circle shows
// "No calibration" and the unit is empty.
CircleRadiusRow circleRadiusRow(bool lineDrawn, const QString &realLength, const QString &pixelLength,
                                const QString &unit, FittingFactors factors = {});
