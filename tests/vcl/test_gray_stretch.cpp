// Deep gray shown as 8-bit gray: the table that maps every 16-bit sample gives the same gray as
// the stretch of the picture's own minimum to maximum reckoned sample by sample.
#include "vcl/gray_stretch.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The stretch as it was reckoned for every pixel.
int byFormula(double v, double low, double high, bool invert) {
  const double range = high - low;
  const int gray =
      std::isfinite(v) && range > 0 ? std::clamp(int(std::lround((v - low) * 255.0 / range)), 0, 255) : 0;
  return invert ? 255 - gray : gray;
}

} // namespace

TEST(GrayStretch, TheTableMapsEverySampleAsTheFormulaDoes) {
  struct Range {
    uint16_t low, high;
  };
  const Range ranges[] = {{0, 65535}, {100, 4095},    {0, 255},  {1000, 1001},
                          {7, 7},     {65534, 65535}, {3, 60000}};
  const auto table = std::make_unique<GrayTable>();
  for (const Range r : ranges)
    for (const bool invert : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.low << ".." << r.high << (invert ? " inverted" : ""));
      fillGrayTable(*table, r.low, r.high, invert);
      for (uint32_t v = 0; v <= 65535; ++v)
        ASSERT_EQ(int((*table)[v]), byFormula(v, r.low, r.high, invert)) << v;
    }
  // A few values spelled out: the middle of a 12-bit range rounds half up, one value shows black.
  fillGrayTable(*table, 100, 4095, false);
  EXPECT_EQ((*table)[100], 0);
  EXPECT_EQ((*table)[2100], 128);
  EXPECT_EQ((*table)[4095], 255);
  fillGrayTable(*table, 7, 7, false);
  EXPECT_EQ((*table)[7], 0);
}

TEST(GrayStretch, TheRangeIsFoundWhateverTheLengthAndByteOrder) {
  for (const size_t n : {size_t(1), size_t(7), size_t(8), size_t(9), size_t(33)}) {
    SCOPED_TRACE(n);
    std::vector<uint16_t> samples(n);
    for (size_t i = 0; i < n; ++i)
      samples[i] = uint16_t(30000 + (i * 7919) % 5000);
    samples[n / 2] = 65535;
    samples[n - 1] = 2;
    SampleRange range;
    widenRange(samples.data(), n, false, range);
    EXPECT_EQ(range.low, 2);
    EXPECT_EQ(range.high, n == 1 ? 2 : 65535);
    // The same samples in the other byte order are turned around and give the same range.
    std::vector<uint16_t> swapped = samples;
    for (uint16_t &s : swapped)
      s = uint16_t(s << 8 | s >> 8);
    SampleRange again;
    widenRange(swapped.data(), n, true, again);
    EXPECT_EQ(swapped, samples);
    EXPECT_EQ(again.low, range.low);
    EXPECT_EQ(again.high, range.high);
  }
}
