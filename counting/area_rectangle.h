#pragma once
// The area tool's rectangle: its hatches and the calibrated area it covers.
#include "imageprep/calibration_math.h"
#include "vcl/graphics.h"
#include <QString>
#include <optional>

// The hatches in the order of their remembered radio buttons RB1 to RB5.
enum class AreaHatch { Clear, Cross, Diagonal, Horizontal, Vertical };

// The brush style a hatch draws the rubber band with. The clear hatch fills solid in white there,
// which not-xor leaves unchanged, so that it shows as an outline.
TBrushStyle drawingBrushStyle(AreaHatch hatch);
// The brush style of the final rectangle's hatch in the redraws; the clear hatch has no fill.
TBrushStyle redrawBrushStyle(AreaHatch hatch);

// The calibrated area of the rectangle with the corners (x1, y1) and (x2, y2) in overlay pixels:
// w = L × |x2 - x1| ÷ P and h = L × |y2 - y1| ÷ P (calibratedLength, with the windows' factors),
// each kept as a double, their product written by FloatToStr and cut three characters after the
// decimal separator. L is the real length, a decimal number with the user's separator; P the pixel
// length of the calibration line, a whole number. Nothing when L cannot be used
// (calibratedLength) or P is not a whole number greater than 0: no area is then shown.
std::optional<QString> rectangleAreaText(int x1, int y1, int x2, int y2, const QString &realLength,
                                         const QString &pixelLength, FittingFactors factors = {});
