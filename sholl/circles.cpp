/*
 * Turns the circle layout into plain numbers for the Sholl window. Circle k's box is CircleSpacing
 * times k around the centre. The calibrated radius texts are multiples of circle 1's calibrated
 * step. Text anchors sit right of each circle. A drag moves a small handle centred on the overlay,
 * and a drop is mapped back to an overlay position, which is kept only inside the image frame's
 * bounds.
 */
#include "sholl/circles.h"
#include "counting/statistics.h"
#include "vcl/sysutils.h"

QRect circleBox(int cx, int cy, int k) {
  // With CircleSpacing 40, k = 3 gives r = 120, so the box spans (cx - 120, cy - 120) to (cx +
  // 120, cy + 120).
  const int r = CircleSpacing * k;
  return QRect(QPoint(cx - r, cy - r), QPoint(cx + r, cy + r));
}

std::optional<int> circleCountFromText(const QString &text) {
  int value = 0;
  // Text TryStrToInt rejects yields nothing, and so do in-range-failing values such as 0 or 10.
  if (!TryStrToInt(text, value) || value < 1 || value > kMostCircles)
    return std::nullopt;
  return value;
}

std::optional<QStringList> calibratedRadiusTexts(const QString &realLength, const QString &pixelLength,
                                                 FittingFactors factors) {
  // The radius of circle 1.
  const std::optional<long double> length = calibratedLength(CircleSpacing, realLength, pixelLength, factors);
  if (!length)
    return std::nullopt;
  const double step = double(*length);
  QStringList texts;
  // Each radius is a multiple of the step itself, so the third of 13.33... reads 40, not 39.99.
  for (int k = 1; k <= kCalibratedCircles; ++k)
    texts << CutToDecimals(FloatToStr((long double)k * step), 2);
  return texts;
}

QPoint radiusTextPosition(int cx, int cy, int k) {
  // The 2 pixels keep the text off the outline; k = 7 starts it at cx + 282, before the unit at cx
  // + 320.
  return {cx + CircleSpacing * k + 2, cy};
}

QPoint unitTextPosition(int cx, int cy) {
  return {cx + 320, cy};
}

QPoint dragHandlePosition(QPoint overlayPosition, QSize overlaySize) {
  const int half = kDragHandleSize / 2;
  // droppedOverlayPosition undoes this exactly: an overlay at (100, 50) of size 400 × 300 puts the
  // handle at (285, 185), and a drop there gives back (100, 50).
  return {overlayPosition.x() + overlaySize.width() / 2 - half,
          overlayPosition.y() + overlaySize.height() / 2 - half};
}

QPoint droppedOverlayPosition(QPoint handlePosition, QSize overlaySize) {
  const int half = kDragHandleSize / 2;
  return {handlePosition.x() - overlaySize.width() / 2 + half,
          handlePosition.y() - overlaySize.height() / 2 + half};
}

QPoint placeDroppedOverlay(QPoint position, const DropBounds &b) {
  const int halfWidth = b.imageWidth / 2, halfHeight = b.overlayHeight / 2;
  // For a frame at (0, 0), imageWidth 600 and overlayHeight 400, x is kept from -290 to 300 and y
  // from -180 to 180.
  const bool inside =
      b.frame.x() - halfWidth + 10 <= position.x() && position.x() <= b.frame.x() + halfWidth &&
      b.frame.y() - halfHeight + 20 <= position.y() && position.y() <= b.frame.y() + halfHeight - 20;
  return inside ? position : b.home;
}
