#include "sholl/circle_overlay.h"
#include "sholl/bands.h"
#include "sholl/circles.h"
#include "vcl/graphics.h"

namespace {

void setCirclePen(TCanvas &canvas, const CircleDesign &design) {
  canvas.Pen.Width = design.penWidth;
  canvas.Pen.Color = overlayPenColor(design.colour);
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
}

void drawRings(TCanvas &canvas, OverlayCentre c, int count) {
  for (int k = count; k >= 1; --k) {
    const QRect box = circleBox(c.x, c.y, k);
    canvas.Ellipse(box.left(), box.top(), box.right(), box.bottom());
  }
}

void drawCross(TCanvas &canvas, OverlayCentre c) {
  canvas.MoveTo(c.x - kCrossArm, c.y);
  canvas.LineTo(c.x + kCrossArm, c.y);
  canvas.MoveTo(c.x, c.y - kCrossArm);
  canvas.LineTo(c.x, c.y + kCrossArm);
}

} // namespace

void clearCircleOverlay(TCanvas &canvas, int width, int height) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clWhite;
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.Rectangle(0, 0, width, height);
}

void drawCircles(TCanvas &canvas, int width, int height, const CircleDesign &design) {
  const OverlayCentre c = overlayCentre(width, height);
  setCirclePen(canvas, design);
  // The circles are drawn on an overlay just painted white, and no pen reaches into the next
  // circle inside (at most 10 pixels wide against 40 apart): their white fills would change no
  // pixel, so only the outlines are drawn.
  canvas.Brush.Style = bsClear;
  if (design.count >= 1 && design.count <= kMostCircles)
    drawRings(canvas, c, design.count);
  canvas.Brush.Style = bsSolid;
  drawCross(canvas, c);
}

void drawCalibratedPattern(TCanvas &canvas, int width, int height, const CircleDesign &design,
                           const QStringList &radiusTexts, const QString &unit) {
  const OverlayCentre c = overlayCentre(width, height);
  setCirclePen(canvas, design);
  drawRings(canvas, c, kCalibratedCircles);
  canvas.Brush.Color = clBlack;
  canvas.Ellipse(c.x - kCentreDisc, c.y - kCentreDisc, c.x + kCentreDisc, c.y + kCentreDisc);
  drawCross(canvas, c);
  // A white brush behind the texts: their cells stay transparent.
  canvas.Brush.Color = clWhite;
  for (int k = 1; k <= radiusTexts.size() && k <= kCalibratedCircles; ++k) {
    const QPoint at = radiusTextPosition(c.x, c.y, k);
    canvas.TextOut(at.x(), at.y(), radiusTexts[k - 1]);
  }
  const QPoint at = unitTextPosition(c.x, c.y);
  canvas.TextOut(at.x(), at.y(), unit);
}
