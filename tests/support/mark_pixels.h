#pragma once
// The oracle the mark tests check drawn pixels against.
#include "counting/marks.h"

// The pixels, both ends included, that a mark drawn with markCorners and a pen s pixels wide can
// touch. The outline runs along the corners' box without its right and bottom edge (the canvas
// excludes those), and a pen w pixels wide over a line at c covers c - w div 2 to
// c + (w - 1) div 2. The brush only fills inside the outline, so it adds nothing. A rectangle
// reaches all four sides (for s >= 4 the pen's round joins leave the outermost corner pixels
// blank); an ellipse touches each side at its middle.
inline MarkRect markPixels(std::int64_t x, std::int64_t y, std::int64_t size) {
  const MarkRect corners = markCorners(x, y, size);
  const std::int64_t before = size / 2;      // pen pixels left of (above) the outline
  const std::int64_t after = (size - 1) / 2; // pen pixels right of (below) it
  return {corners.left - before, corners.top - before, corners.right - 1 + after, corners.bottom - 1 + after};
}
