// How a counted click and its undo change a count cell.
#include "counting/count_steps.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

TEST(CountSteps, ACellReadsAsItsWholeNumberAndEmptyAsZero) {
  const struct {
    const char *text;
    int count;
  } cases[] = {{"", 0}, {"0", 0}, {"7", 7}, {"-3", -3}, {"2147483647", kMax}};
  for (const auto &c : cases)
    EXPECT_EQ(readCountCell(c.text), c.count) << c.text;
  for (const char *text : {"x", "1.5", " ", "2147483648"})
    EXPECT_THROW(readCountCell(text), EConvertError) << text;
}

TEST(CountSteps, AClickAddsOneAndAnUndoNeverGoesBelowZero) {
  const struct {
    int count, up, down;
  } cases[] = {
      {0, 1, 0},  // a cell corrected to 0 or emptied: the undo leaves 0
      {1, 2, 0},  // the last click taken back
      {6, 7, 5},  // a typed count counted on and taken back
      {-1, 0, 0}, // a negative count typed by hand: an undo brings it to 0, not lower
      {kMax - 1, kMax, kMax - 2},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(countedUp(c.count), c.up) << c.count;
    EXPECT_EQ(countedDown(c.count), c.down) << c.count;
  }
  EXPECT_THROW(countedUp(kMax), EConvertError) << "a count past what a cell can be read back as";
  EXPECT_EQ(countedDown(std::numeric_limits<int>::min()), 0);
}

} // namespace
