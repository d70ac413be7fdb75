/*
 * Maps a click's distance from the circles' centre to a band, and converts between band numbers
 * and the counter names stored in the count history.
 */
#include "sholl/bands.h"
#include <cstring>

namespace {

constexpr std::array<const char *, kBandCount> kCounterNames{"Edit11", "Edit12", "Edit13", "Edit14",
                                                             "Edit15", "Edit16", "Edit17"};

} // namespace

int bandOfClick(int cx, int cy, int x, int y) {
  // Widened to 64 bits so the squares of large coordinate differences cannot overflow int.
  const std::int64_t dx = std::int64_t(cx) - x, dy = std::int64_t(cy) - y;
  const std::int64_t squared = dx * dx + dy * dy;
  if (squared <= std::int64_t(kBandLimits[0]) * kBandLimits[0])
    return 0;
  // The first limit holding the squared distance wins, e.g. distance 50: 2500 exceeds 30² but not
  // 60², so band 1; anything past 260 falls through to band 7.
  for (int band = 1; band < kBandCount; ++band) {
    const std::int64_t limit = kBandLimits[size_t(band)];
    if (squared <= limit * limit)
      return band;
  }
  return kBandCount;
}

OverlayCentre overlayCentre(int width, int height) {
  return {width / 2, height / 2};
}

const char *bandCounterName(int band) {
  if (band < 1 || band > kBandCount)
    return "";
  return kCounterNames[size_t(band - 1)];
}

// Gives 0 for any name not in the table, so undo changes no counter.
int bandOfCounterName(const char *name) {
  for (int band = 1; band <= kBandCount; ++band)
    if (std::strcmp(name, kCounterNames[size_t(band - 1)]) == 0)
      return band;
  return 0;
}
