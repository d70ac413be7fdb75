#include "imageprep/image_operations.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// The loops below are written so that the compiler turns them into vector code: plain indexes,
// no calls, no branches but selects. This file is built with -O3 and without errno for sqrt.

void mirrorLeftRight(const PixelRows &rows, int bytesPerPixel) {
  if (rows.empty() || bytesPerPixel < 1)
    return;
  const int pixels = rows.rowBytes / bytesPerPixel;
  forEachRowBand(rows.height, size_t(rows.rowBytes), [&](const RowBand &band) {
    for (int y = band.first; y < band.last; ++y) {
      unsigned char *p = rows.row(y);
      if (bytesPerPixel == 1) {
        std::reverse(p, p + pixels);
        continue;
      }
      for (int i = 0, j = pixels - 1; i < j; ++i, --j)
        std::swap_ranges(p + i * bytesPerPixel, p + (i + 1) * bytesPerPixel, p + j * bytesPerPixel);
    }
  });
}

void mirrorTopBottom(const PixelRows &rows) {
  if (rows.empty())
    return;
  forEachRowBand(rows.height / 2, 2 * size_t(rows.rowBytes), [&](const RowBand &band) {
    for (int y = band.first; y < band.last; ++y) {
      unsigned char *a = rows.row(y);
      std::swap_ranges(a, a + rows.rowBytes, rows.row(rows.height - 1 - y));
    }
  });
}

void invertBytes(const PixelRows &rows) {
  if (rows.empty())
    return;
  forEachRowBand(rows.height, size_t(rows.rowBytes), [&](const RowBand &band) {
    for (int y = band.first; y < band.last; ++y) {
      unsigned char *p = rows.row(y);
      for (int x = 0; x < rows.rowBytes; ++x)
        p[x] = static_cast<unsigned char>(255 - p[x]);
    }
  });
}

namespace {

// The weights as the doubles nearest to 0.11, 0.59 and 0.3, each an exact multiple of 2^-56. A
// byte times a weight needs at most 61 bits and each sum stays below 2^8 with nothing below 2^-56,
// so the extended-precision sums (64-bit significand) are exact: the same as these integer sums,
// and the truncation is a shift.
const std::uint64_t kBlueWeight = std::uint64_t(std::ldexp(0.11, 56));
const std::uint64_t kGreenWeight = std::uint64_t(std::ldexp(0.59, 56));
const std::uint64_t kRedWeight = std::uint64_t(std::ldexp(0.3, 56));

inline unsigned char grayOf(std::uint64_t b, std::uint64_t g, std::uint64_t r) {
  return static_cast<unsigned char>((b * kBlueWeight + g * kGreenWeight + r * kRedWeight) >> 56);
}

} // namespace

unsigned char grayLevel(unsigned char blue, unsigned char green, unsigned char red) {
  return grayOf(blue, green, red);
}

void grayLevels(const PixelRows &bgr, const PixelRows &gray) {
  if (bgr.empty() || gray.empty())
    return;
  const int rows = std::min(bgr.height, gray.height);
  const int pixels = std::min(bgr.rowBytes / 3, gray.rowBytes);
  forEachRowBand(rows, size_t(bgr.rowBytes), [&](const RowBand &band) {
    for (int y = band.first; y < band.last; ++y) {
      const unsigned char *in = bgr.row(y);
      unsigned char *out = gray.row(y);
      for (int i = 0; i < pixels; ++i)
        out[i] = grayOf(in[3 * i], in[3 * i + 1], in[3 * i + 2]);
    }
  });
}

unsigned char cappedRoot(int s) {
  // Below 2^16 a float holds s exactly and its correctly rounded root never reaches the next
  // whole number, so truncating it gives the integer root.
  return s >= 65536 ? 255 : static_cast<unsigned char>(static_cast<int>(std::sqrt(static_cast<float>(s))));
}

namespace {

void sobelRow(const unsigned char *__restrict p, const unsigned char *__restrict c,
              const unsigned char *__restrict n, unsigned char *__restrict out, int length) {
  for (int x = 1; x < length - 1; ++x) {
    const int gx = (p[x + 1] - p[x - 1]) + 2 * (c[x + 1] - c[x - 1]) + (n[x + 1] - n[x - 1]);
    const int gy = (p[x - 1] - n[x - 1]) + 2 * (p[x] - n[x]) + (p[x + 1] - n[x + 1]);
    const int s = gx * gx + gy * gy;
    out[x] =
        s >= 65536 ? 255 : static_cast<unsigned char>(static_cast<int>(std::sqrt(static_cast<float>(s))));
  }
}

} // namespace

void sobelBytes(const PixelRows &rows) {
  const int length = rows.rowBytes;
  if (rows.empty() || rows.height < 3 || length < 3)
    return;
  // The inner rows are split into bands. A band reads the row above it and the row below it as
  // they were before the filter, and its neighbours may already have changed those: they are
  // copied first, before any band starts.
  std::vector<RowBand> bands = rowBands(rows.height - 2, size_t(length));
  for (RowBand &b : bands) {
    b.first += 1;
    b.last += 1;
  }
  const size_t L = size_t(length);
  std::vector<unsigned char> edges(2 * L * bands.size());
  for (size_t i = 0; i < bands.size(); ++i) {
    std::memcpy(&edges[2 * L * i], rows.row(bands[i].first - 1), L);
    std::memcpy(&edges[2 * L * i + L], rows.row(bands[i].last), L);
  }
  std::vector<unsigned char> work(2 * L * bands.size());
  runBands(bands, [&](const RowBand &band) {
    const size_t i = size_t(&band - bands.data());
    const unsigned char *below = &edges[2 * L * i + L];
    unsigned char *previous = &work[2 * L * i];
    unsigned char *current = &work[2 * L * i + L];
    std::memcpy(previous, &edges[2 * L * i], L);
    std::memcpy(current, rows.row(band.first), L);
    for (int y = band.first; y < band.last; ++y) {
      const unsigned char *next = y + 1 == band.last ? below : rows.row(y + 1);
      sobelRow(previous, current, next, rows.row(y), length);
      std::swap(previous, current);
      if (y + 1 < band.last)
        std::memcpy(current, next, L);
    }
  });
}

float contrastFactor(int position) {
  return static_cast<float>(static_cast<long double>(position) * 0.0025L);
}

ByteTable brightnessContrastTable(float contrast, int brightness) {
  ByteTable table{};
  for (int s = 0; s < 256; ++s) {
    const long double v = static_cast<long double>(s) * static_cast<long double>(contrast) + brightness;
    const long double whole = std::trunc(v);
    table[size_t(s)] = whole > 255 ? 255 : whole < 0 ? 0 : static_cast<unsigned char>(whole);
  }
  return table;
}

void mapBytes(const ByteTable &table, const PixelRows &from, const PixelRows &to) {
  if (from.empty() || to.empty())
    return;
  const int rows = std::min(from.height, to.height);
  const int bytes = std::min(from.rowBytes, to.rowBytes);
  forEachRowBand(rows, size_t(bytes), [&](const RowBand &band) {
    for (int y = band.first; y < band.last; ++y) {
      const unsigned char *in = from.row(y);
      unsigned char *out = to.row(y);
      for (int x = 0; x < bytes; ++x)
        out[x] = table[in[x]];
    }
  });
}
