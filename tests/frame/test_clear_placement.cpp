// Placing a window beside another so that it hides no button and as little of the picture as it
// can: the rule's place where it is free, else the nearest free place beside the window it belongs
// with.
#include "frame/clear_placement.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QRect kScreen(0, 0, 1024, 600);
const QSize kFrame(421, 146);
const QRect kPalette(600, 100, 158, 383); // the palette's frame

// A room, where the rule wants the frame, and where it goes.
struct PlaceCase {
  const char *what;
  QPoint wanted;
  PlacementRoom room;
  QPoint place;
};

TEST(ClearPlace, TheRulesPlaceWhereItHidesNothing) {
  const PlaceCase cases[] = {
      {"free: where the rule wants it",
       {758, 100},
       {QRect(0, 0, 1280, 1024), {}, {}, {kPalette}, kPalette, {}},
       {758, 100}},
      {"past the right edge: moved in", {758, 100}, {kScreen, {}, {}, {}, {}, {}}, {603, 100}},
      {"past the bottom of a panelled screen",
       {10, 900},
       {QRect(0, 24, 1280, 970), {}, {}, {}, {}, {}},
       {10, 848}},
      {"larger than the screen: its corner on it",
       {50, -20},
       {QRect(0, 0, 400, 100), {}, {}, {}, {}, {}},
       {0, 0}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(clearPlace(kFrame, c.wanted, c.room), c.place) << c.what;
}

TEST(ClearPlace, AButtonUnderTheRulesPlaceSendsItBesideThePalette) {
  // Moved in from the right edge it would lie on the palette; buttons fill the strip below the
  // picture's top on the right.
  PlacementRoom room{kScreen, {QRect(880, 100, 120, 30), QRect(880, 140, 120, 30)}, {}, {kPalette}, kPalette,
                     {}};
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
  PlacementRoom room{kScreen, {}, {}, {}, {}, {}};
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

const QRect kTallScreen(0, 0, 1024, 768);

TEST(ClearPlace, AfterTheButtonsItHidesTheLeastOfThePicture) {
  const PlaceCase cases[] = {
      {"clear of the picture: where the rule wants it",
       {600, 100},
       {kTallScreen, {}, QRect(0, 100, 500, 500), {}, {}, {}},
       {600, 100}},
      {"over the picture: into the free room below it",
       {500, 100},
       {kTallScreen, {}, QRect(0, 100, 800, 500), {}, {}, {}},
       {500, 600}},
      {"no room clear of it: the least of it, along the free strip",
       {300, 300},
       {kScreen, {}, QRect(0, 0, 1024, 560), {}, {}, {}},
       {300, 454}},
      {"a button across the room below: the corner that hides least",
       {500, 100},
       {kTallScreen, {QRect(0, 620, 1024, 20)}, QRect(0, 100, 800, 500), {}, {}, {}},
       {603, 0}},
      {"off the picture even where that lies on a window to keep clear",
       {100, 100},
       {kTallScreen, {}, QRect(0, 0, 1024, 600), {QRect(0, 620, 700, 20)}, {}, {}},
       {100, 600}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(clearPlace(kFrame, c.wanted, c.room), c.place) << c.what;
}

TEST(ClearPlace, AfterThePictureItHidesTheFewestOtherControls) {
  // The picture leaves room above it (where a banner, an edit and a logo lie) and below it.
  const QRect picture(0, 160, 700, 420);
  const QList<QRect> others{QRect(0, 40, 1024, 46), QRect(240, 130, 140, 21), QRect(740, 90, 126, 44)};
  const struct {
    const char *what;
    PlacementRoom room;
    QPoint place;
  } cases[] = {
      {"the empty room below the picture rather than the controls above it",
       {kTallScreen, {}, picture, {kPalette}, kPalette, others},
       {603, 580}},
      {"with nothing to keep in sight: beside the palette, above the picture",
       {kTallScreen, {}, picture, {kPalette}, kPalette, {}},
       {179, 14}},
      {"a button below outranks the controls above",
       {kTallScreen, {QRect(0, 600, 1024, 40)}, picture, {kPalette}, kPalette, others},
       {179, 14}},
  };
  for (const auto &c : cases) {
    const QPoint place = clearPlace(kFrame, {758, 160}, c.room);
    EXPECT_EQ(place, c.place) << c.what;
    EXPECT_FALSE(QRect(place, kFrame).intersects(picture)) << c.what;
  }
}

TEST(ClearPlace, NoPlaceOnTheScreenHidesFewerButtonsOrLessOfThePicture) {
  // Small screens, tried at every position: the place found is as good as the best of them.
  const QRect screen(0, 0, 160, 120);
  const QSize frame(50, 30);
  const struct {
    QRect picture;
    QList<QRect> buttons;
  } layouts[] = {
      {QRect(10, 10, 120, 80), {QRect(140, 0, 10, 10), QRect(0, 100, 30, 10)}},
      {QRect(30, 20, 100, 90), {QRect(0, 0, 160, 15), QRect(100, 60, 20, 20)}},
      {QRect(0, 0, 160, 100), {QRect(60, 105, 10, 10)}},
      {QRect(45, 35, 30, 20), {QRect(0, 0, 40, 120), QRect(120, 0, 40, 120), QRect(40, 0, 80, 10)}},
      {QRect(20, 0, 40, 120), {QRect(70, 40, 20, 20), QRect(100, 90, 60, 5), QRect(0, 60, 15, 15)}},
      {QRect(0, 30, 160, 60), {QRect(0, 0, 5, 5), QRect(155, 115, 5, 5), QRect(70, 100, 20, 20)}},
  };
  const auto score = [&](const QRect &place, const PlacementRoom &room) {
    int buttons = 0;
    for (const QRect &b : room.buttons)
      buttons += place.intersects(b);
    const QRect hidden = place & room.picture;
    return std::pair(buttons, hidden.isEmpty() ? 0 : hidden.width() * hidden.height());
  };
  for (const auto &l : layouts) {
    const PlacementRoom room{screen, l.buttons, l.picture, {}, {}, {}};
    std::pair<int, int> best{1000, 1000000};
    for (int x = 0; x + frame.width() <= screen.width(); ++x)
      for (int y = 0; y + frame.height() <= screen.height(); ++y)
        best = std::min(best, score(QRect(QPoint(x, y), frame), room));
    for (const QPoint wanted : {QPoint(0, 0), QPoint(60, 50), QPoint(200, 200)}) {
      const QRect place(clearPlace(frame, wanted, room), frame);
      EXPECT_TRUE(screen.contains(place));
      EXPECT_EQ(score(place, room), best) << "picture " << l.picture.x() << ", " << l.picture.y()
                                          << " wanted " << wanted.x() << ", " << wanted.y();
    }
  }
}

} // namespace
