#include "vcl/gray_stretch.h"
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::uint8_t stretchedGray(double v, double low, double high, bool invert) {
  const double range = high - low;
  const int gray =
      std::isfinite(v) && range > 0 ? std::clamp(int(std::lround((v - low) * 255.0 / range)), 0, 255) : 0;
  return std::uint8_t(invert ? 255 - gray : gray);
}

void fillGrayTable(GrayTable &table, std::uint16_t low, std::uint16_t high, bool invert) {
  // Only the picture's own range is reckoned; the values outside it take the ends' grays.
  const std::size_t from = std::min(low, high), to = high;
  std::fill(table.begin(), table.begin() + from, stretchedGray(double(from) - 1, low, high, invert));
  for (std::size_t v = from; v <= to; ++v)
    table[v] = stretchedGray(double(v), low, high, invert);
  std::fill(table.begin() + to + 1, table.end(), stretchedGray(double(to) + 1, low, high, invert));
}

void widenRange(std::uint16_t *samples, std::size_t n, bool swap, SampleRange &range) {
  if (swap)
    for (std::size_t i = 0; i < n; ++i)
      samples[i] = std::uint16_t(samples[i] << 8 | samples[i] >> 8);
  std::uint16_t low = range.low, high = range.high;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Eight samples a step. SSE2 compares signed 16-bit numbers only: the samples are moved into
  // that range by flipping their top bit, and back at the end.
  const __m128i flip = _mm_set1_epi16(std::int16_t(-32768));
  __m128i lows = _mm_set1_epi16(std::int16_t(low ^ 0x8000)),
          highs = _mm_set1_epi16(std::int16_t(high ^ 0x8000));
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(samples + i)), flip);
    lows = _mm_min_epi16(lows, v);
    highs = _mm_max_epi16(highs, v);
  }
  alignas(16) std::uint16_t lane[2][8];
  _mm_store_si128(reinterpret_cast<__m128i *>(lane[0]), _mm_xor_si128(lows, flip));
  _mm_store_si128(reinterpret_cast<__m128i *>(lane[1]), _mm_xor_si128(highs, flip));
  for (int k = 0; k < 8; ++k) {
    low = std::min(low, lane[0][k]);
    high = std::max(high, lane[1][k]);
  }
#endif
  for (; i < n; ++i) {
    low = std::min(low, samples[i]);
    high = std::max(high, samples[i]);
  }
  range.low = low;
  range.high = high;
}
