#pragma once
// The three tests the tools apply to the calibration, which exists only as control texts:
// the real length (calibration window's Edit1), the unit (its ComboBox1), the pixel length (its
// EditHipotenuse) and the confirmed copy of the pixel length (the welcome window's
// EditHipotenuse, "0" until the calibration window's OK). Texts are compared exactly: a text of
// blanks counts as given, and "00" is not "0".
//
// These are the cores over the texts; the window-level CalibrationConfirmed(),
// CalibrationLineDrawn() and CalibrationComplete() read the controls and call them.
#include <QString>

// The pixel length that means "no line measured yet".
inline constexpr char kNoPixelLength[] = "0";

// The calibration window's OK has confirmed a line: the welcome window's copy is not "0".
inline bool calibrationConfirmed(const QString &confirmedPixelLength) {
  return confirmedPixelLength != QLatin1String(kNoPixelLength);
}

// A line has been drawn in the calibration window: its pixel length is not "0".
inline bool calibrationLineDrawn(const QString &pixelLength) {
  return pixelLength != QLatin1String(kNoPixelLength);
}

// Real length, pixel length and unit are all given.
inline bool calibrationComplete(const QString &realLength, const QString &pixelLength, const QString &unit) {
  return !realLength.isEmpty() && pixelLength != QLatin1String(kNoPixelLength) && !unit.isEmpty();
}
