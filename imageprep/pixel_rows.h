#pragma once
// A bitmap's rows as the image operations see them: the top row, the distance from one row to
// the next, and how many bytes of each row belong to the picture. Nothing outside those bytes
// is ever read or written.
#include <cstddef>
#include <functional>
#include <vector>

struct PixelRows {
  unsigned char *top = nullptr;
  std::ptrdiff_t stride = 0;
  int height = 0;
  int rowBytes = 0;

  unsigned char *row(int y) const { return top + stride * y; }
  bool empty() const { return !top || height <= 0 || rowBytes <= 0; }
};

// Rows first..last - 1 of a picture, one band for each thread that works on it.
struct RowBand {
  int first = 0;
  int last = 0;
};

// Consecutive bands covering rows 0..height - 1: one for each core when the rows hold enough bytes
// for threads to pay off, otherwise a single band.
std::vector<RowBand> rowBands(int height, std::size_t rowBytes);
// Runs work on every band, the first in this thread and the others in threads of their own, and
// returns when all are done. work must write only its own band's rows.
void runBands(const std::vector<RowBand> &bands, const std::function<void(const RowBand &)> &work);
// Both together.
void forEachRowBand(int height, std::size_t rowBytes, const std::function<void(const RowBand &)> &work);
