#pragma once
// The calibration as the tools read it, at each use, from the windows' controls: the
// calibration window's Edit1 (real length), ComboBox1 (unit) and EditHipotenuse (pixel length),
// and the welcome window's EditHipotenuse (the copy made by the calibration window's OK).
#include "imageprep/calibration_math.h"
#include <QString>

class TForm;

// The calibration window's OK has confirmed a line: the welcome window's copy is not "0".
bool CalibrationConfirmed();
// A line has been measured in the calibration window: its pixel length is not "0".
bool CalibrationLineDrawn();
// Real length, pixel length and unit are all given in the calibration window.
bool CalibrationComplete();
// The factors a length measured on that window meets the calibration with: the window's own
// fitting (design size without a window) and the calibration window's.
FittingFactors fittingFactorsFor(const TForm *window);
