#pragma once
// The calibrated area of a counter's whole image area (BtnCalibration of the simple counter and
// the grid counter).
#include "imageprep/calibration_math.h"
#include <QString>
#include <optional>

// (L × W ÷ P) × (L × H ÷ P) written by FloatToStr, W × H being the image area's size in control
// pixels, L the real length and P the pixel length of the calibration line, as their texts hold
// them, W, H and P taken back to design size by the windows' factors (calibratedLength). Each side
// is kept as a double; so is the product. Nothing when the lengths cannot be used
// (calibratedLength): the area is then shown as without calibration.
std::optional<QString> imageAreaText(int width, int height, const QString &realLength,
                                     const QString &pixelLength, FittingFactors factors = {});

// What a counter shows of that text in EditAREA, and whether it then sets LabelUnits to the unit
// and LabelCuadrado to "2".
struct ImageAreaDisplay {
  QString area;
  bool setUnitLabels = false;
};

// The simple counter cuts only a text holding ",", two characters after it, and sets the unit
// labels only then; a text with "." is shown whole and the labels keep their texts.
ImageAreaDisplay simpleCounterAreaDisplay(const QString &areaText);
// The grid counter cuts to two decimals after "," or "." and always sets the unit labels.
ImageAreaDisplay gridCounterAreaDisplay(const QString &areaText);
