#pragma once
// The grid counter's square grid of lines over its overlay: where the lines lie for a grid number
// N, and the drawing itself.
#include "counting/circle_spacing.h"
#include "vcl/colors.h"
#include <QList>

class TCanvas;

// Lines lie CircleSpacing pixels apart.
// The grid number runs from 0 to 20.
constexpr int kGridNumberMax = 20;

// The positions, in overlay pixels, of the N + 1 vertical (xs) and N + 1 horizontal (ys) lines of
// grid number N on an overlay width × height: centre + 20k for k = -N, -N + 2, ..., N, the centre
// being the integer half of each side. Positions outside the overlay are listed too (the canvas
// clips them), in drawing order.
struct GridLinePositions {
  QList<int> xs;
  QList<int> ys;
};
GridLinePositions gridLinePositions(int n, int width, int height);

struct GridStyle {
  int number = 0;   // N
  int penWidth = 1; // 1 to 10
  TColor color = clBlack;
};

// Draws the grid's lines on the overlay's canvas (nothing else: the caller clears first), in
// overlay pixels from its top left, so that nothing drawn later is displaced.
void drawGrid(TCanvas &canvas, int width, int height, const GridStyle &style);
