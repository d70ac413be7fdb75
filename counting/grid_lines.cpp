#include "counting/grid_lines.h"
#include "vcl/graphics.h"

namespace {

constexpr int kHalfSpacing = CircleSpacing / 2;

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

void drawGrid(TCanvas &canvas, int width, int height, const GridStyle &style) {
  const int cy = height / 2;
  canvas.Pen.Width = style.penWidth;
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Color = clWhite;
  canvas.Pen.Color = overlayPenColor(style.color);
  const GridLinePositions lines = gridLinePositions(style.number, width, height);
  for (int y : lines.ys) {
    canvas.MoveTo(0, y);
    // The centre line starts at the left edge and runs past the right one.
    canvas.LineTo(y == cy ? width + width / 2 : width, y);
  }
  for (int x : lines.xs) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, height);
  }
}
