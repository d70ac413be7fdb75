#pragma once
// A gray picture deeper than 8 bits is shown with its own minimum to maximum stretched over 0 to
// 255, so that a 12-bit camera picture is not nearly black.
#include <array>
#include <cstddef>
#include <cstdint>

// The gray a sample v shows as in a picture whose samples run from low to high: values that are
// not numbers, and every value of a picture of one value, show black (white when inverted).
std::uint8_t stretchedGray(double v, double low, double high, bool invert);

// stretchedGray for every 16-bit sample, so that a picture is mapped with one look-up a pixel.
using GrayTable = std::array<std::uint8_t, 65536>;
void fillGrayTable(GrayTable &table, std::uint16_t low, std::uint16_t high, bool invert);

// The smallest and largest sample seen so far.
struct SampleRange {
  std::uint16_t low = 0xFFFF, high = 0;
};
// Widens range by n samples; when swap, the samples are first turned into the machine's byte
// order in place (rows read straight from a file of the other order).
void widenRange(std::uint16_t *samples, std::size_t n, bool swap, SampleRange &range);
