// The pixel work of the transform palette and the brightness and contrast window, on rows of
// bytes laid out as bitmaps lay them out: a gap after each row that must never be touched.
#include "imageprep/image_operations.h"
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Every gap byte starts as this value, and gapsTouched counts any that differ, so an operation
// writing past a row's length shows up as a nonzero count.
constexpr unsigned char kGap = 0xA5;
constexpr int kGapBytes = 5;

// Rows of rowBytes bytes, each followed by a gap of kGapBytes that nothing may change.
struct Picture {
  // Fills all rows × (rowBytes + kGapBytes) bytes with kGap, then overwrites only the first
  // rowBytes of each row: with zeros when pixels is empty, otherwise from pixels read row by row
  // without gaps, so pixels needs at least rows × rowBytes values.
  Picture(int rows, int rowBytes, std::vector<unsigned char> pixels = {})
      : height(rows), length(rowBytes), bytes(size_t(rows) * size_t(rowBytes + kGapBytes), kGap) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < rowBytes; ++x)
        at(y, x) = pixels.empty() ? 0 : pixels[size_t(y * rowBytes + x)];
  }
  // Each row starts length + kGapBytes bytes after the previous one; with length 6, row 1 starts
  // at byte 11.
  unsigned char &at(int y, int x) { return bytes[size_t(y) * size_t(length + kGapBytes) + size_t(x)]; }
  // Hands the operations the buffer start, the stride including the gap, the row count and the
  // bytes per row, so each gap lies outside the row they may touch.
  PixelRows rows() { return {bytes.data(), length + kGapBytes, height, length}; }
  // Copies only the row's length bytes, so comparisons never see the gap.
  std::vector<unsigned char> row(int y) { return std::vector<unsigned char>(&at(y, 0), &at(y, 0) + length); }
  std::vector<unsigned char> pixels() {
    std::vector<unsigned char> all;
    for (int y = 0; y < height; ++y) {
      auto r = row(y);
      all.insert(all.end(), r.begin(), r.end());
    }
    return all;
  }
  int gapsTouched() {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = length; x < length + kGapBytes; ++x)
        n += at(y, x) != kGap;
    return n;
  }
  int height, length;
  std::vector<unsigned char> bytes;
};

// A fixed seed gives the same bytes on every run; each byte is the low 8 bits of one 32-bit draw.
Picture randomPicture(int rows, int rowBytes, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<unsigned char> pixels(size_t(rows) * size_t(rowBytes));
  for (auto &b : pixels)
    b = static_cast<unsigned char>(random());
  return Picture(rows, rowBytes, pixels);
}

} // namespace

// ---- Gray scale ----

TEST(GrayLevel, WeightsInExtendedPrecisionTruncated) {
  // Each case is the blue, green and red bytes and the gray level expected from them.
  struct Case {
    int b, g, r, gray;
  } cases[] = {
      {255, 255, 255, 254}, // the weights add up to a little under 1
      {0, 0, 0, 0},
      {0, 0, 255, 76},
      {0, 255, 0, 150},
      {255, 0, 0, 28},
      {0, 0, 10, 2}, // 10 × 0.3 stays just below 3 in extended precision (a double sum
                     // rounds to 3)
      {1, 1, 1, 0},
      {128, 128, 128, 127},
  };
  for (const Case &c : cases)
    EXPECT_EQ(grayLevel(c.b, c.g, c.r), c.gray) << c.b << ", " << c.g << ", " << c.r;
}

TEST(GrayLevel, AgreesWithTheExtendedPrecisionSumAcrossTheColourCube) {
  int checked = 0;
  // Steps of 3, 5 and 7 give 86 × 52 × 37 = 165464 checked colours, which is what the closing
  // count relies on.
  for (int b = 0; b < 256; b += 3)
    for (int g = 0; g < 256; g += 5)
      for (int r = 0; r < 256; r += 7) {
        // The sum is formed with the same grouping and long double weights the test expects
        // grayLevel to use, then truncated toward zero.
        const long double sum = ((long double)b * (long double)0.11 + (long double)g * (long double)0.59) +
                                (long double)r * (long double)0.3;
        ASSERT_EQ(grayLevel(b, g, r), int(std::trunc(sum))) << b << ", " << g << ", " << r;
        ++checked;
      }
  EXPECT_GT(checked, 100000);
}

TEST(GrayLevels, OneBytePerPixelFromTheBlueGreenRedBytes) {
  // Two rows of two 3-byte pixels, white and red then green and blue, giving 254, 76, 150 and 28
  // by the weights above.
  Picture bgr(2, 6, {255, 255, 255, 0, 0, 255, /**/ 0, 255, 0, 255, 0, 0});
  Picture gray(2, 2);
  grayLevels(bgr.rows(), gray.rows());
  EXPECT_EQ(gray.pixels(), (std::vector<unsigned char>{254, 76, 150, 28}));
  EXPECT_EQ(gray.gapsTouched(), 0);
}

// ---- Mirrors and negative ----

TEST(Mirrors, LeftRightKeepsEachPixelsByteOrder) {
  Picture p(1, 9, {10, 20, 30, 1, 2, 3, 4, 5, 6});
  // A pixel size of 3 swaps whole triples and keeps their byte order; a size of 1 reverses single
  // bytes.
  mirrorLeftRight(p.rows(), 3);
  EXPECT_EQ(p.row(0), (std::vector<unsigned char>{4, 5, 6, 1, 2, 3, 10, 20, 30}));
  Picture indices(1, 4, {1, 2, 3, 4});
  mirrorLeftRight(indices.rows(), 1);
  EXPECT_EQ(indices.row(0), (std::vector<unsigned char>{4, 3, 2, 1}));
}

TEST(Mirrors, TopBottomMovesTheFirstRowToTheLast) {
  Picture p(3, 2, {1, 1, 2, 2, 3, 3});
  mirrorTopBottom(p.rows());
  EXPECT_EQ(p.pixels(), (std::vector<unsigned char>{3, 3, 2, 2, 1, 1}));
}

TEST(Mirrors, EachOperationTwiceGivesThePictureBack) {
  struct Case {
    const char *name;
    void (*operation)(const PixelRows &);
  } cases[] = {
      {"flip horizontal, 24-bit", [](const PixelRows &r) { mirrorLeftRight(r, 3); }},
      {"flip horizontal, 8-bit", [](const PixelRows &r) { mirrorLeftRight(r, 1); }},
      {"flip vertical", mirrorTopBottom},
      {"negative", invertBytes},
  };
  // Small, odd sizes and one large enough to be shared among threads.
  for (auto [rows, length] : {std::pair{1, 3}, {5, 21}, {4, 12}, {900, 3003}})
    for (const Case &c : cases) {
      // The seed differs for each size, so each size gets its own bytes.
      Picture p = randomPicture(rows, length, unsigned(rows * length));
      const auto before = p.pixels();
      c.operation(p.rows());
      // One row of 3 bytes is a single 24-bit pixel that both the 24-bit flip and the vertical
      // flip leave unchanged, so the change check is skipped for it.
      if (rows * length > 3) {
        EXPECT_NE(p.pixels(), before) << c.name;
      }
      c.operation(p.rows());
      EXPECT_EQ(p.pixels(), before) << c.name << " on " << rows << " rows of " << length;
      EXPECT_EQ(p.gapsTouched(), 0) << c.name;
    }
}

TEST(Mirrors, LargePicturesMatchTheSimpleRule) {
  const int rows = 901, length = 3 * 1001;
  Picture p = randomPicture(rows, length, 7);
  Picture h = p, v = p, n = p;
  mirrorLeftRight(h.rows(), 3);
  mirrorTopBottom(v.rows());
  invertBytes(n.rows());
  // Only every 37th row is compared, with every byte in it.
  for (int y = 0; y < rows; y += 37)
    for (int x = 0; x < length; ++x) {
      // x / 3 is the pixel and x % 3 its channel; with length 9 and x = 1 the source byte is 9 − 3
      // + 1 = 7, the same channel of the last pixel.
      ASSERT_EQ(h.at(y, x), p.at(y, length - 3 * (x / 3 + 1) + x % 3)) << y << ", " << x;
      ASSERT_EQ(v.at(y, x), p.at(rows - 1 - y, x));
      ASSERT_EQ(n.at(y, x), 255 - p.at(y, x));
    }
}

// ---- Sobel ----

namespace {

// The filter as written down: a whole work copy, byte by byte, with a plain integer root.
std::vector<unsigned char> sobelByTheRule(Picture p) {
  // Every neighbour is read from this unchanged copy; reading p while writing it would feed new
  // values into later pixels.
  const Picture before = p;
  // at is not const, so the copy is cast to reach it.
  auto old = [&](int y, int x) { return int(const_cast<Picture &>(before).at(y, x)); };
  for (int y = 1; y < p.height - 1; ++y)
    for (int x = 1; x < p.length - 1; ++x) {
      // gx is the right column minus the left with the middle row weighted 2; gy is the top row
      // minus the bottom with the middle column weighted 2.
      const int gx = (old(y - 1, x + 1) - old(y - 1, x - 1)) + 2 * (old(y, x + 1) - old(y, x - 1)) +
                     (old(y + 1, x + 1) - old(y + 1, x - 1));
      const int gy = (old(y - 1, x - 1) - old(y + 1, x - 1)) + 2 * (old(y - 1, x) - old(y + 1, x)) +
                     (old(y - 1, x + 1) - old(y + 1, x + 1));
      // Counts up to the largest root whose square does not exceed gx² + gy², then caps it at 255.
      int root = 0;
      while ((root + 1) * (root + 1) <= gx * gx + gy * gy)
        ++root;
      p.at(y, x) = static_cast<unsigned char>(std::min(root, 255));
    }
  return p.pixels();
}

} // namespace

TEST(Sobel, CappedRootIsTheIntegerSquareRoot) {
  int root = 0;
  // gx and gy each lie within ±4 × 255 = 1020, so the squared magnitude never exceeds 2 × 1020²;
  // root only grows as s grows, so it carries over between steps.
  for (int s = 0; s <= 2 * 1020 * 1020; ++s) {
    while ((root + 1) * (root + 1) <= s)
      ++root;
    ASSERT_EQ(cappedRoot(s), std::min(root, 255)) << s;
  }
}

TEST(Sobel, UniformGrayGivesZeroInsideAndLeavesTheBorder) {
  // All bytes equal, so every inner gradient is 0 while the first and last rows and bytes keep 77.
  Picture p(4, 9, std::vector<unsigned char>(36, 77));
  sobelBytes(p.rows());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool border = y == 0 || y == 3 || x == 0 || x == 8;
      EXPECT_EQ(p.at(y, x), border ? 77 : 0) << y << ", " << x;
    }
  EXPECT_EQ(p.gapsTouched(), 0);
}

TEST(Sobel, ChannelsAreNeighboursSoOneColourHasEdgesInside) {
  std::vector<unsigned char> colour;
  for (int i = 0; i < 9; ++i)
    colour.insert(colour.end(), {10, 20, 30});
  // Bytes repeat 10, 20, 30 and neighbours are adjacent bytes; at x = 1 every row gives gx = 4 ×
  // (30 − 10) = 80 and gy = 0, so 80.
  Picture p(3, 9, colour);
  sobelBytes(p.rows());
  for (int x = 1; x < 8; ++x)
    EXPECT_NE(p.at(1, x), 0) << x;
}

TEST(Sobel, DarkAboveBrightBelowIsCappedAt255) {
  // At byte 1 of the middle row gy = 4 × (0 − 255) = −1020, whose root 1020 is capped to 255; its
  // end bytes and the outer rows are border and stay.
  std::vector<unsigned char> pixels(6, 0);
  pixels.insert(pixels.end(), 6, 99);
  pixels.insert(pixels.end(), 6, 255);
  Picture p(3, 6, pixels);
  sobelBytes(p.rows());
  EXPECT_EQ(p.row(0), std::vector<unsigned char>(6, 0));
  EXPECT_EQ(p.row(1), (std::vector<unsigned char>{99, 255, 255, 255, 255, 99}));
  EXPECT_EQ(p.row(2), std::vector<unsigned char>(6, 255));
}

TEST(Sobel, PicturesWithoutInnerRowsOrBytesStayAsTheyAre) {
  // Fewer than 3 rows or 3 bytes leaves no inner byte to filter.
  for (auto [rows, length] : {std::pair{1, 30}, {2, 30}, {5, 2}, {5, 1}}) {
    Picture p = randomPicture(rows, length, 3);
    const auto before = p.pixels();
    sobelBytes(p.rows());
    EXPECT_EQ(p.pixels(), before) << rows << " rows of " << length;
  }
}

TEST(Sobel, MatchesTheRuleOnPicturesSharedAmongThreads) {
  for (auto [rows, length] : {std::pair{7, 15}, {1203, 3 * 1001}}) {
    Picture p = randomPicture(rows, length, unsigned(rows));
    // Smooth runs as well as noise, so that small gradients occur too.
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < length; ++x)
        if ((y / 50 + x / 70) % 2)
          p.at(y, x) = static_cast<unsigned char>(x / 3 + y / 4);
    // sobelByTheRule takes the picture by value, so p is still unfiltered for sobelBytes.
    const auto expected = sobelByTheRule(p);
    sobelBytes(p.rows());
    ASSERT_EQ(p.pixels(), expected) << rows << " rows";
    EXPECT_EQ(p.gapsTouched(), 0);
  }
}

// ---- Brightness and contrast ----

TEST(BrightnessContrast, TableOfBarPositions) {
  // The results fit byte × factor + brightness, truncated and clamped to 0..255, with factor
  // position / 400: brightness 20, position 500, byte 100 gives 100 × 1.25 + 20 = 145.
  struct Case {
    int brightness, contrastPosition, byte, result;
  } cases[] = {
      {10, 400, 250, 255}, {10, 400, 245, 255}, {10, 400, 100, 110}, {0, 0, 200, 0},      {50, 0, 200, 50},
      {0, 800, 127, 254},  {0, 800, 128, 255},  {0, 4, 100, 0}, // 0.01 as a float is a little less
      {-255, 400, 255, 0}, {-255, 400, 0, 0},   {0, 500, 100, 125},  {20, 500, 100, 145}, {0, 400, 77, 77},
  };
  for (const Case &c : cases)
    EXPECT_EQ(brightnessContrastTable(contrastFactor(c.contrastPosition), c.brightness)[size_t(c.byte)],
              c.result)
        << "b " << c.brightness << ", c " << c.contrastPosition << ", byte " << c.byte;
  // 4 / 400 as a float is slightly below 0.01, so byte 100 maps to 0.99999998, truncated to 0.
  EXPECT_EQ(contrastFactor(4), 0.0099999998f);
  EXPECT_EQ(contrastFactor(400), 1.0f);
}

TEST(BrightnessContrast, AtRestEveryByteStays) {
  const ByteTable table = brightnessContrastTable(contrastFactor(400), 0);
  for (int s = 0; s < 256; ++s)
    EXPECT_EQ(table[size_t(s)], s);
}

TEST(BrightnessContrast, MapsOnlyTheRowsAndBytesBothPicturesHave) {
  const ByteTable plusOne = brightnessContrastTable(1.0f, 1);
  Picture snapshot(2, 3, {1, 2, 3, 4, 5, 6});
  Picture larger(3, 5, std::vector<unsigned char>(15, 100));
  // Only the 2 rows and 3 bytes both pictures have are mapped, reading the first picture and
  // writing the second.
  mapBytes(plusOne, snapshot.rows(), larger.rows());
  EXPECT_EQ(larger.pixels(),
            (std::vector<unsigned char>{2, 3, 4, 100, 100, 5, 6, 7, 100, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(larger.gapsTouched(), 0);

  Picture smaller(1, 2);
  mapBytes(plusOne, snapshot.rows(), smaller.rows());
  EXPECT_EQ(smaller.pixels(), (std::vector<unsigned char>{2, 3}));
  EXPECT_EQ(smaller.gapsTouched(), 0);
  EXPECT_EQ(snapshot.pixels(), (std::vector<unsigned char>{1, 2, 3, 4, 5, 6})) << "the snapshot is only read";
}

TEST(BrightnessContrast, LargePictureAwayAndBackIsByteForByteTheSame) {
  Picture snapshot = randomPicture(800, 3 * 700, 11);
  Picture shown = snapshot;
  mapBytes(brightnessContrastTable(contrastFactor(650), 120), snapshot.rows(), shown.rows());
  EXPECT_NE(shown.pixels(), snapshot.pixels());
  // Mapping again from the untouched snapshot, not from the shown bytes, lets the resting table
  // restore every byte exactly.
  mapBytes(brightnessContrastTable(contrastFactor(400), 0), snapshot.rows(), shown.rows());
  EXPECT_EQ(shown.pixels(), snapshot.pixels());
}
