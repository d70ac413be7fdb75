// The grid's line positions, as tables.
#include "counting/grid_lines.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Returns a sorted copy, so the tables can list positions in order whatever order
// gridLinePositions returns them in.
QList<int> sorted(QList<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Keeps only the positions inside 0 to size - 1, which are the lines actually drawn on the
// overlay, sorted.
QList<int> visible(const QList<int> &v, int size) {
  QList<int> in;
  for (int p : v)
    if (p >= 0 && p < size)
      in << p;
  return sorted(in);
}

// Number n gives n + 1 lines on each axis, 40 apart and centred on the overlay. For n = 1 that
// gives 405 and 445, which are 20 to each side of 425.
TEST(GridLines, PositionsForEachNumberOnTheDesignedOverlay) {
  // 850 × 530: cx = 425, cy = 265.
  struct Case {
    int n;
    QList<int> xs, ys;
  } cases[] = {
      {0, {425}, {265}},
      {1, {405, 445}, {245, 285}},
      {2, {385, 425, 465}, {225, 265, 305}},
      {3, {365, 405, 445, 485}, {205, 245, 285, 325}},
      {4, {345, 385, 425, 465, 505}, {185, 225, 265, 305, 345}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    const GridLinePositions lines = gridLinePositions(c.n, 850, 530);
    EXPECT_EQ(sorted(lines.xs), c.xs);
    EXPECT_EQ(sorted(lines.ys), c.ys);
  }
}

TEST(GridLines, TwentyGivesAllVerticalButOnlyThirteenHorizontalLinesOnTheOverlay) {
  const GridLinePositions lines = gridLinePositions(20, 850, 530);
  EXPECT_EQ(lines.xs.size(), 21);
  EXPECT_EQ(lines.ys.size(), 21);
  const QList<int> xs = visible(lines.xs, 850), ys = visible(lines.ys, 530);
  EXPECT_EQ(xs.size(), 21);
  EXPECT_EQ(xs.front(), 25);
  EXPECT_EQ(xs.back(), 825);
  EXPECT_EQ(ys.size(), 13);
  EXPECT_EQ(ys.front(), 25);
  EXPECT_EQ(ys.back(), 505);
}

} // namespace
