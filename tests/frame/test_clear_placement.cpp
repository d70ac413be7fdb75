// Placing a window beside another so that it hides no button: the rule's place where it is free,
// else the nearest free place beside the window it belongs with.
#include "frame/clear_placement.h"

#include <gtest/gtest.h>

namespace {

const QRect kScreen(0, 0, 1024, 600);
const QSize kFrame(421, 146);
const QRect kPalette(600, 100, 158, 383); // the palette's frame

TEST(ClearPlace, TheRulesPlaceWhereItHidesNothing) {
  const struct {
    const char *what;
    QPoint wanted;
    PlacementRoom room;
    QPoint place;
  } cases[] = {
      {"free: where the rule wants it",
       {758, 100},
       {QRect(0, 0, 1280, 1024), {}, {kPalette}, kPalette},
       {758, 100}},
      {"past the right edge: moved in", {758, 100}, {kScreen, {}, {}, {}}, {603, 100}},
      {"past the bottom of a panelled screen", {10, 900}, {QRect(0, 24, 1280, 970), {}, {}, {}}, {10, 848}},
      {"larger than the screen: its corner on it", {50, -20}, {QRect(0, 0, 400, 100), {}, {}, {}}, {0, 0}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(clearPlace(kFrame, c.wanted, c.room), c.place) << c.what;
}

TEST(ClearPlace, AButtonUnderTheRulesPlaceSendsItBesideThePalette) {
  // Moved in from the right edge it would lie on the palette; buttons fill the strip below the
  // picture's top on the right.
  PlacementRoom room{kScreen, {QRect(880, 100, 120, 30), QRect(880, 140, 120, 30)}, {kPalette}, kPalette};
  QPoint place = clearPlace(kFrame, {758, 100}, room);
  QRect frame(place, kFrame);
  for (const QRect &b : room.buttons)
    EXPECT_FALSE(frame.intersects(b)) << place.x() << ", " << place.y();
  EXPECT_FALSE(frame.intersects(kPalette));
  EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).intersects(kPalette)) << "it touches the palette";
  EXPECT_EQ(place, QPoint(179, 100)) << "left of the palette, level with the picture";

  // On a taller screen with the room left of the palette taken too, it goes below the palette.
  room.available = QRect(0, 0, 1024, 768);
  room.buttons << QRect(0, 0, 599, 768);
  place = clearPlace(kFrame, {758, 100}, room);
  frame = QRect(place, kFrame);
  for (const QRect &b : room.buttons)
    EXPECT_FALSE(frame.intersects(b)) << place.x() << ", " << place.y();
  EXPECT_EQ(place, QPoint(603, kPalette.bottom() + 1));
}

TEST(ClearPlace, WhereEveryPlaceHidesAButtonItHidesTheFewest) {
  // Buttons in a grid 300 apart across the whole screen: any place of the frame meets at least one.
  PlacementRoom room{kScreen, {}, {}, {}};
  for (int x = 0; x < 1024; x += 300)
    for (int y = 0; y < 600; y += 140)
      room.buttons << QRect(x, y, 20, 20);
  const QRect frame(clearPlace(kFrame, {300, 300}, room), kFrame);
  int covered = 0;
  for (const QRect &b : room.buttons)
    covered += frame.intersects(b);
  EXPECT_EQ(covered, 1);
  EXPECT_TRUE(kScreen.contains(frame));
}

} // namespace
