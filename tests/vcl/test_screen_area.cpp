// Keeping a window within the screen's available area.
#include "vcl/screen_area.h"

#include <gtest/gtest.h>

namespace {

TEST(KeptOnScreen, APlacementThatPassesAnEdgeMovesInByThatMuch) {
  struct Case {
    int start, length, limit, kept;
  };
  const Case spans[] = {
      {100, 200, 1024, 100},  // inside: unchanged
      {900, 200, 1024, 824},  // 76 beyond the edge: 76 back
      {1000, 24, 1024, 1000}, // ends on the edge
      {-30, 200, 1024, 0},    // before the start
      {50, 1100, 1024, 0},    // longer than the screen: starts at 0
  };
  for (const Case &c : spans)
    EXPECT_EQ(keptInside(c.start, c.length, c.limit), c.kept)
        << c.start << " + " << c.length << " in " << c.limit;

  const QRect panelled(0, 24, 1280, 1000); // a panel along the top
  const struct {
    QRect frame, kept;
  } windows[] = {
      {{100, 100, 300, 200}, {100, 100, 300, 200}},  {{1100, 100, 421, 146}, {859, 100, 421, 146}},
      {{1100, 900, 421, 146}, {859, 878, 421, 146}}, {{-10, 0, 300, 200}, {0, 24, 300, 200}},
      {{200, 10, 900, 1100}, {200, 24, 900, 1100}},
  };
  for (const auto &w : windows)
    EXPECT_EQ(keptOnScreen(w.frame, panelled), w.kept);
}

} // namespace
