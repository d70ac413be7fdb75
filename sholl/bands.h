#pragma once
// The distance bands of the Sholl count: a click counts in the band of the circle it lies nearest,
// measured from the circles' centre in whole overlay pixels.
#include <array>
#include <cstdint>

// Bands 1 to 7; band 7 holds circle 7 and everything beyond it.
constexpr int kBandCount = 7;

// The outer limit of each band, included in it: halfway between neighbouring circles, except the
// first limit, 30, below which (30 included) a click counts nowhere.
constexpr std::array<int, kBandCount> kBandLimits{30, 60, 100, 140, 180, 220, 260};

// The band (1 to 7) of a click at (x, y) around the centre (cx, cy), or 0 when the click lies within
// 30 pixels of the centre. The bands are fixed: they do not follow the number of circles drawn.
// A band's lower limit is excluded and its upper one included; the distance is compared through
// whole squares, which for integer points gives the same result as the single-precision distance.
int bandOfClick(int cx, int cy, int x, int y);

// The centre of an overlay w x h pixels large: its size halved, truncating.
struct OverlayCentre {
  int x = 0;
  int y = 0;
  bool operator==(const OverlayCentre &) const = default;
};
OverlayCentre overlayCentre(int width, int height);

// The history text of a count in band k ("Edit11" to "Edit17"): the name of its band counter.
const char *bandCounterName(int band);
// The band that a history text names, or 0 when it names none.
int bandOfCounterName(const char *name);
