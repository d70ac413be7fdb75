#include "counting/grid_lines.h"
#include "vcl/graphics.h"

namespace {

constexpr int kHalfSpacing = CircleSpacing / 2;
constexpr TColor kGreyForWhite = 0x808080;

// The grid's loop: k from N down by 2 while above 0, the body running at least once (N = 0 too).
template <class F> void forEachStep(int n, F f) {
  int k = n;
  do {
    f(k);
    k -= 2;
  } while (k > 0);
}

} // namespace

GridLinePositions gridLinePositions(int n, int width, int height) {
  const int cx = width / 2, cy = height / 2;
  const bool centreLines = n % 2 == 0;
  GridLinePositions lines;
  forEachStep(n, [&](int k) {
    // k = 0 is the centre line itself, once.
    if (k > 0) {
      lines.ys << cy - kHalfSpacing * k << cy + kHalfSpacing * k;
      lines.xs << cx - kHalfSpacing * k << cx + kHalfSpacing * k;
    }
  });
  if (centreLines) {
    lines.xs << cx;
    lines.ys << cy;
  }
  return lines;
}

TColor gridPenColor(TColor chosen) {
  return chosen == clWhite ? kGreyForWhite : chosen;
}

void drawGrid(TCanvas &canvas, int width, int height, const GridStyle &style) {
  const int cx = width / 2, cy = height / 2;
  const bool centreLines = style.number % 2 == 0;
  canvas.Pen.Width = style.penWidth;
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Color = clWhite;
  canvas.Pen.Color = gridPenColor(style.color);
  forEachStep(style.number, [&](int k) {
    const int d = kHalfSpacing * k;
    canvas.MoveTo(0, cy - d);
    canvas.LineTo(width, cy - d);
    canvas.MoveTo(0, cy + d);
    canvas.LineTo(width, cy + d);
    canvas.MoveTo(cx - d, 0);
    canvas.LineTo(cx - d, height);
    canvas.MoveTo(cx + d, 0);
    canvas.LineTo(cx + d, height);
    if (centreLines) {
      // The centre cross: its horizontal line starts at the left edge and runs past the right one.
      canvas.MoveTo(0, cy);
      canvas.LineTo(width + cx, cy);
      canvas.MoveTo(cx, 0);
      canvas.LineTo(cx, height);
    }
  });
}
