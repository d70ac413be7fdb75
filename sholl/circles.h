#pragma once
// The geometry of the Sholl circles and of their placement: radii, the calibrated radius texts, the
// circle count the edit accepts, and where a dragged overlay lands. Values in, values out; the
// Sholl window draws and moves its controls with what these return.
#include "counting/circle_spacing.h"
#include "imageprep/calibration_math.h"
#include "vcl/colors.h"
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// Circles drawn for a count of 1 to 9; the arrows offer 1 to 7.
constexpr int kMostCircles = 9;
// The calibrated pattern always shows seven circles with their radii.
constexpr int kCalibratedCircles = 7;
// Half the length of each arm of the centre cross, and the radius of the calibrated pattern's disc.
constexpr int kCrossArm = 10;
constexpr int kCentreDisc = 10;
// The side of the red handle that stands for the circles while they are dragged.
constexpr int kDragHandleSize = 30;

// Circle k around the centre (cx, cy): the box (cx - 40k, cy - 40k) to (cx + 40k, cy + 40k), whose
// inscribed ellipse is the circle.
QRect circleBox(int cx, int cy, int k);

// The number of circles the count edit holds for a typed text: a whole number from 1 to 9 is taken;
// any other text keeps the last valid number (nothing when the text is the one in use).
std::optional<int> circleCountFromText(const QString &text);

// The seven radius texts of the calibrated pattern for a line of pixelLength pixels that is
// realLength long: circle k is k x (realLength x 40 / pixelLength), the 40 overlay pixels and the
// line taken back to design size by the windows' factors (calibratedLength), written by FloatToStr
// and cut to two decimals. The step is kept as a double. Nothing when the lengths cannot be used
// (calibratedLength): the pattern is then not drawn, as without calibration.
std::optional<QStringList> calibratedRadiusTexts(const QString &realLength, const QString &pixelLength,
                                                 FittingFactors factors = {});

// Where a text of the calibrated pattern starts: just right of circle k on the centre line (k = 1 to
// 7), and the unit at cx + 320.
QPoint radiusTextPosition(int cx, int cy, int k);
QPoint unitTextPosition(int cx, int cy);

// The drag. The handle is centred on the circles' centre; a drop puts the circles' centre on the
// handle's centre, so that the circles land where they were released.
QPoint dragHandlePosition(QPoint overlayPosition, QSize overlaySize);
QPoint droppedOverlayPosition(QPoint handlePosition, QSize overlaySize);

// The frame that bounds a drop: the image frame's top left, the image's width and the overlay's
// height, and the home position the overlay returns to (the image's top left).
struct DropBounds {
  QPoint frame;
  int imageWidth = 0;
  int overlayHeight = 0;
  QPoint home;
};
// The overlay's position after a drop at `position`: kept when
//   frame.x - imageWidth div 2 + 10 <= x <= frame.x + imageWidth div 2 and
//   frame.y - overlayHeight div 2 + 20 <= y <= frame.y + overlayHeight div 2 - 20,
// otherwise the home position.
QPoint placeDroppedOverlay(QPoint position, const DropBounds &bounds);
