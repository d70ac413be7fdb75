// The pure pieces of the Sholl window: bands, circle count, calibrated radius texts and where a
// dragged overlay lands.
#include "sholl/bands.h"
#include "sholl/circles.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>

namespace {

struct BandCase {
  int dx, dy;
  int band;
};

// Bands are chosen by straight-line distance, with outer edges at 30, 60, 100, 140, 180, 220 and
// 260 pixels, each edge inclusive. (18, 24) lies exactly 30 out and stays in band 0. (60, 1) lies
// about 60.01 out and goes to band 2. Everything past 260 is band 7, up to the corners.
TEST(ShollBands, DistanceFromTheCentreSelectsTheBand) {
  // The centre of an overlay of 853 x 530.
  const OverlayCentre c = overlayCentre(853, 530);
  // Integer halves: 853 / 2 = 426 and 530 / 2 = 265.
  ASSERT_EQ(c, (OverlayCentre{426, 265}));
  const BandCase cases[] = {
      {0, 0, 0},     {30, 0, 0},   {0, -30, 0},  {18, 24, 0}, // within 30, 30 included
      {31, 0, 1},    {36, 48, 1},  {60, 0, 1},                // 60 exactly is still band 1
      {60, 1, 2},    {60, 80, 2},  {100, 0, 2},  {101, 0, 3},     {140, 0, 3}, {0, 141, 4},
      {180, 0, 4},   {-181, 0, 5}, {0, 200, 5},  {220, 0, 5},     {221, 0, 6}, {100, 240, 6},
      {260, 0, 6},   {261, 0, 7},  {0, -400, 7}, {-426, -265, 7}, // the top left corner, about 502 pixels out
      {426, 264, 7},                                              // the bottom right corner
  };
  // bandOfClick takes the centre first, then the clicked point.
  for (const BandCase &k : cases)
    EXPECT_EQ(bandOfClick(c.x, c.y, c.x + k.dx, c.y + k.dy), k.band) << k.dx << ", " << k.dy;
}

// Band 3's counter is "Edit13", and the name maps back to 3. Names outside the table and the empty
// name give 0, the value no band uses.
TEST(ShollBands, CountersAreNamedAfterTheirBands) {
  for (int band = 1; band <= kBandCount; ++band) {
    EXPECT_EQ(QString(bandCounterName(band)), "Edit1" + IntToStr(band));
    EXPECT_EQ(bandOfCounterName(bandCounterName(band)), band);
  }
  EXPECT_EQ(bandOfCounterName("Edit18"), 0);
  EXPECT_EQ(bandOfCounterName(""), 0);
}

// Only one digit from 1 to 9 is taken, with a leading space allowed. Zero, two digits, letters, a
// sign, the empty text and a fraction all give no count.
TEST(ShollCircles, CircleCountTakesOneToNine) {
  const struct {
    const char *text;
    std::optional<int> count;
  } cases[] = {{"1", 1},
               {"7", 7},
               {"9", 9},
               {" 3", 3},
               {"0", std::nullopt},
               {"10", std::nullopt},
               {"D", std::nullopt},
               {"-2", std::nullopt},
               {"", std::nullopt},
               {"3.5", std::nullopt}};
  for (const auto &k : cases)
    EXPECT_EQ(circleCountFromText(k.text), k.count) << k.text;
}

TEST(ShollCircles, CirclesAreFortyPixelsApartAroundTheCentre) {
  // Circle n's box is the centre plus or minus 40n. For n = 1 that is 426 ± 40 and 265 ± 40. For n
  // = 9 it is ± 360, so the top reaches -95, outside the overlay.
  EXPECT_EQ(circleBox(426, 265, 1), QRect(QPoint(386, 225), QPoint(466, 305)));
  EXPECT_EQ(circleBox(426, 265, 9), QRect(QPoint(66, -95), QPoint(786, 625)));
}

// The step is real length / pixel length × 40. For example, 100 / 300 × 40 = 13.333..., and the
// seven texts are its multiples 1 to 7. In the first case they are cut to two decimals rather than
// rounded: 2 × 13.333 = 26.666 gives "26.66".
TEST(ShollCircles, CalibratedRadiusTexts) {
  const struct {
    const char *realLength, *pixelLength;
    QStringList texts;
  } cases[] = {
      // Multiples of the step itself: the third radius of 13.33... is 40.
      {"100", "300", {"13.33", "26.66", "40", "53.33", "66.66", "80", "93.33"}},
      {"10", "100", {"4", "8", "12", "16", "20", "24", "28"}},
      {"10", "123", {"3.25", "6.50", "9.75", "13.00", "16.26", "19.51", "22.76"}},
      {"2.5", "40", {"2.5", "5", "7.5", "10", "12.5", "15", "17.5"}},
  };
  for (const auto &k : cases)
    EXPECT_EQ(calibratedRadiusTexts(k.realLength, k.pixelLength), k.texts)
        << k.realLength << " / " << k.pixelLength;
}

TEST(ShollCircles, CalibratedRadiusTextsFollowTheDecimalSeparator) {
  // FormatSettings is shared by every later test. The checks in between are EXPECTs, which do not
  // return, so the reset at 651 always runs.
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(calibratedRadiusTexts("100", "300"),
            QStringList({"13,33", "26,66", "40", "53,33", "66,66", "80", "93,33"}));
  // With ',' as the separator, "2.5" no longer reads as a number. An empty real length and a huge
  // one are refused too.
  EXPECT_EQ(calibratedRadiusTexts("2.5", "40"), std::nullopt);
  FormatSettings.DecimalSeparator = '.';
  EXPECT_EQ(calibratedRadiusTexts("", "300"), std::nullopt);
  EXPECT_EQ(calibratedRadiusTexts("1e308", "14"), std::nullopt);
}

TEST(ShollDrag, TheCentreLandsWhereTheHandleIsDropped) {
  const QSize overlay(853, 530);
  const QPoint start(14, 146);
  const QPoint handle = dragHandlePosition(start, overlay);
  // The handle sits at the overlay's corner plus half its size, less 15: 14 + 426 - 15 = 425 and
  // 146 + 265 - 15 = 396.
  EXPECT_EQ(handle, QPoint(14 + 426 - 15, 146 + 265 - 15));
  // Dropped where it was picked up: the overlay stays put.
  EXPECT_EQ(droppedOverlayPosition(handle, overlay), start);
  // The handle's offset from where it was picked up carries over to the overlay unchanged.
  EXPECT_EQ(droppedOverlayPosition(handle + QPoint(100, -40), overlay), start + QPoint(100, -40));
}

// The cases keep a drop whose x lies from -415 to 427 and whose y lies from -108 to 382. Each axis
// is checked on its own: (428, 0) goes home although its y is in range.
TEST(ShollDrag, ADropOutOfBoundsGoesHome) {
  // The form resource's layout: frame at (1, 137), image 853 wide, overlay 530 high, home (14, 146).
  const DropBounds bounds{QPoint(1, 137), 853, 530, QPoint(14, 146)};
  const struct {
    QPoint drop, placed;
  } cases[] = {
      {{100, 50}, {100, 50}}, {{-415, -108}, {-415, -108}}, {{427, 382}, {427, 382}}, {{428, 0}, {14, 146}},
      {{-416, 0}, {14, 146}}, {{0, -109}, {14, 146}},       {{0, 383}, {14, 146}},
  };
  for (const auto &k : cases)
    EXPECT_EQ(placeDroppedOverlay(k.drop, bounds), k.placed) << k.drop.x() << ", " << k.drop.y();
}

} // namespace
