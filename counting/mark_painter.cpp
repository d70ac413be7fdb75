#include "counting/mark_painter.h"
#include "vcl/graphics.h"
#include "vcl/strings.h"
#include "vcl/sysutils.h"
#include <algorithm>

namespace {

// A typed size has no upper bound, but past this every mark already covers any overlay a screen
// can hold, so drawing it smaller changes no pixel and keeps the drawing loops and the corner
// arithmetic bounded.
constexpr int kLargestDrawnSize = 1 << 20;
// Click points are overlay pixels; anything beyond this lies far off every overlay.
constexpr std::int64_t kFarOff = 1 << 24;

int drawnSize(const MarkStyle &style) {
  return std::clamp(style.size, 1, kLargestDrawnSize);
}

int corner(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, -2 * kFarOff, 2 * kFarOff));
}

} // namespace

void prepareMarkPen(TCanvas &canvas, const MarkStyle &style) {
  canvas.Pen.Width = drawnSize(style);
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Color = style.color;
  canvas.Pen.Color = style.color;
}

void drawMark(TCanvas &canvas, int x, int y, const MarkStyle &style) {
  const std::int64_t cx = std::clamp<std::int64_t>(x, -kFarOff, kFarOff);
  const std::int64_t cy = std::clamp<std::int64_t>(y, -kFarOff, kFarOff);
  const MarkRect r = markCorners(cx, cy, drawnSize(style));
  if (style.shape == MarkShape::Ellipse)
    canvas.Ellipse(corner(r.left), corner(r.top), corner(r.right), corner(r.bottom));
  else
    canvas.Rectangle(corner(r.left), corner(r.top), corner(r.right), corner(r.bottom));
}

void RepaintMarks(TCanvas &canvas, const TStrings &xs, const TStrings &ys, const MarkStyle &style) {
  prepareMarkPen(canvas, style);
  const int count = std::min(xs.Count(), ys.Count());
  for (int i = 0; i < count; ++i) {
    const int x = StrToInt(xs.Strings(i));
    const int y = StrToInt(ys.Strings(i));
    drawMark(canvas, x, y, style);
  }
}
