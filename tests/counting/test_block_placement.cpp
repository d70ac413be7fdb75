// Where the blocks moved from under a narrow screen's data panel go, as a table.
#include "counting/block_placement.h"
#include <gtest/gtest.h>

namespace {

// Each case gives the block sizes in placing order, the free rooms in the order they are filled,
// and the expected top-left corner of each block.
struct Case {
  const char *name;
  QList<QSize> blocks;
  QList<FreeRoom> rooms;
  QList<QPoint> corners;
};

TEST(BlockPlacement, BlocksFillRowsOfTheFirstRoomThenTheNext) {
  // The wide room is 300 by 200, at x 100 to 399 and y 500 to 699. The second room is 80 by 100
  // and ends at x 89.
  const QRect wide(100, 500, 300, 200); // right edge 399, bottom edge 699
  const QRect below(10, 600, 80, 100);  // right edge 89
  const Case cases[] = {
      {"side by side while the row has room", {{100, 50}, {100, 80}}, {{wide}}, {{100, 500}, {210, 500}}},
      {"a new row under the tallest block",
       {{150, 50}, {100, 80}, {100, 30}},
       {{wide}},
       {{100, 500}, {260, 500}, {100, 590}}},
      {"a block too tall for the rest of the first room goes to the next",
       {{100, 150}, {50, 60}},
       {{QRect(100, 500, 150, 200)}, {below}},
       {{100, 500}, {10, 600}}},
      {"the next room fills from its right edge",
       {{300, 190}, {30, 40}, {30, 40}},
       {{wide}, {below, true}},
       {{100, 500}, {60, 600}, {20, 600}}},
      {"a block that fits nowhere goes on a new row of the first room",
       {{100, 150}, {100, 150}},
       {{QRect(100, 500, 150, 200)}, {below}},
       {{100, 500}, {100, 660}}},
      {"a block as wide as the room fits exactly", {{300, 200}}, {{wide}}, {{100, 500}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The gap is 10 pixels. A block set beside a 100-wide block at x 100 lands at 100 + 100 + 10 =
    // 210. A new row under an 80-tall block starts at 500 + 80 + 10 = 590. Filling from the right
    // edge of the second room, a 30-wide block lands at 89 − 30 + 1 = 60, and the next at 60 − 10
    // − 30 = 20. A block that fits nowhere starts a row at 500 + 150 + 10 = 660, even past the
    // bottom of the first room.
    EXPECT_EQ(placeBlocks(c.blocks, c.rooms, 10), c.corners);
  }
}

} // namespace
