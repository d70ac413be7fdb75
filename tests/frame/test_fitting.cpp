// Fitting windows to the screen: scale factors, scaling arithmetic, small-screen button fonts
// and the control-positions file.
#include "frame/fitting.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Rows of the screen table write 0 for a screen where a window is not scaled; expected() turns it
// into no value.
constexpr int kNone = 0; // no scaling on that screen

// One screen size and the factor expected there for each of the four window kinds, in the order
// the loop below checks them.
struct ScreenCase {
  int width, height;
  int calibration, counting, sholl, welcome;
};

// Lets a table row be compared directly with the optional that screenScaleFactor returns: kNone
// becomes nullopt, and any other number is wrapped as it stands.
std::optional<int> expected(int factor) {
  return factor == kNone ? std::nullopt : std::optional<int>(factor);
}

// Each trailing comment traces a row: the client side scaled by the factor, plus the frame's
// border on that side, must not pass the available size. For example, 742 at 76 % is 564, and 564
// + 34 = 598, which is within 600. A window that already fits gives no factor.
TEST(FactorToFit, AWindowTooLargeForTheAreaTakesTheLargestFactorThatFits) {
  const QSize frame(8, 34); // borders and title bar
  const struct {
    QSize client, available;
    std::optional<int> factor;
  } cases[] = {
      {{888, 742}, {1280, 1024}, std::nullopt}, // fits: unchanged
      {{888, 742}, {1280, 776}, std::nullopt},  // just fits
      {{888, 742}, {1024, 768}, 98},            // 727 + 34 = 761
      {{888, 742}, {1024, 600}, 76},            // 564 + 34 = 598
      {{888, 742}, {800, 480}, 60},             // 445 + 34 = 479
      {{888, 742}, {600, 1024}, 66},            // too wide: 586 + 8 = 594
  };
  // The available size is streamed with each failure to show which row it came from.
  for (const auto &c : cases)
    EXPECT_EQ(factorToFit(c.client, frame, c.available), c.factor)
        << c.available.width() << " x " << c.available.height();
}

// Each LaidOutControl pairs a control's design rectangle with its laid-out one; a third value of
// true marks it as a frame. A control may reach the room's edges exactly (70 + 30 = 100, 40 + 40 =
// 80) but not one pixel past them. A new overlap fails unless one of the two is a frame. A pair
// that already overlapped in the design may still overlap after layout.
TEST(LayoutShowsEveryControl, NoControlPastTheRoomAndNoneOverAnotherItWasNotOver) {
  const QSize room(100, 80);
  const QRect picture(0, 0, 60, 60), panel(70, 0, 30, 40);
  const struct {
    const char *what;
    std::vector<LaidOutControl> controls;
    bool shown;
  } cases[] = {
      {"as designed", {{picture, picture}, {panel, panel}}, true},
      {"up to the edges", {{picture, picture}, {panel, {70, 40, 30, 40}}}, true},
      {"past the right edge", {{picture, picture}, {panel, {71, 0, 30, 40}}}, false},
      {"past the bottom", {{picture, picture}, {panel, {70, 41, 30, 40}}}, false},
      {"left of the room, as a frame may start", {{{-2, 0, 20, 20}, {-2, 0, 20, 20}}}, true},
      {"an empty strip below the room", {{picture, picture}, {{0, 60, 100, 0}, {0, 90, 100, 0}}}, true},
      {"moved over the picture", {{picture, picture}, {panel, {50, 0, 30, 40}}}, false},
      {"moved under a control that was over it",
       {{picture, {0, 0, 60, 60}}, {{50, 0, 30, 40}, {40, 0, 30, 40}}},
       true},
      {"over a frame", {{picture, picture, true}, {panel, {50, 0, 30, 40}}}, true},
      {"a frame moved over a control", {{panel, {50, 0, 30, 40}}, {picture, picture, true}}, true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(layoutShowsEveryControl(c.controls, room), c.shown) << c.what;
}

// The start itself is never tried: from 80 the count begins at 79, although 80 passes the test.
// When no factor passes, the result is nullopt.
TEST(LargestFactorBelow, CountsDownFromBelowTheStart) {
  const auto upTo93 = [](int factor) { return factor <= 93; };
  EXPECT_EQ(largestFactorBelow(100, upTo93), 93);
  EXPECT_EQ(largestFactorBelow(80, upTo93), 79);
  EXPECT_EQ(largestFactorBelow(100, [](int) { return false; }), std::nullopt);
}

// Only exact sizes from the table match. Near sizes, such as a height of 767, or swapped sides,
// such as 768 x 1024, give no factor for any window.
TEST(ScreenScaleFactor, EachWindowTakesItsOwnRowOfTheTable) {
  const ScreenCase cases[] = {
      {1024, 768, 80, 80, 80, 80},
      {1024, 600, 75, 75, 80, 75}, // the Sholl window stays at 80 here
      {1024, 480, 60, 60, 60, 60},
      {800, 600, 60, 60, 60, 70},
      {1280, 1024, kNone, kNone, kNone, kNone},
      // Exact matches only: near sizes and swapped sides change nothing.
      {768, 1024, kNone, kNone, kNone, kNone},
      {1024, 767, kNone, kNone, kNone, kNone},
      {1366, 768, kNone, kNone, kNone, kNone},
      {800, 480, kNone, kNone, kNone, kNone},
  };
  for (const ScreenCase &c : cases) {
    SCOPED_TRACE(QString("%1 x %2").arg(c.width).arg(c.height).toStdString());
    EXPECT_EQ(screenScaleFactor(FittedWindow::Calibration, c.width, c.height), expected(c.calibration));
    EXPECT_EQ(screenScaleFactor(FittedWindow::CountingTool, c.width, c.height), expected(c.counting));
    EXPECT_EQ(screenScaleFactor(FittedWindow::Sholl, c.width, c.height), expected(c.sholl));
    EXPECT_EQ(screenScaleFactor(FittedWindow::Welcome, c.width, c.height), expected(c.welcome));
  }
}

// A pass holds a TButton size and a TBitBtn size, as the class cases below show. Heights above 600
// get no pass, 481 to 600 get one pass, and 480 or less get two.
TEST(SmallScreenFonts, PassesByScreenHeight) {
  EXPECT_TRUE(smallScreenFontPasses(1024).empty());
  EXPECT_TRUE(smallScreenFontPasses(601).empty());
  EXPECT_EQ(smallScreenFontPasses(600), (std::vector<ButtonFontPass>{{6, 6}}));
  EXPECT_EQ(smallScreenFontPasses(481), (std::vector<ButtonFontPass>{{6, 6}}));
  // The 6-point pass runs first, then the second pass replaces it.
  EXPECT_EQ(smallScreenFontPasses(480), (std::vector<ButtonFontPass>{{6, 6}, {5, 4}}));
  EXPECT_EQ(smallScreenFontPasses(200), (std::vector<ButtonFontPass>{{6, 6}, {5, 4}}));
}

// Matching is by the exact class name. TSpeedButton and TButtonControl keep their fonts even
// though their names contain "Button". At 480 the second pass's sizes, 5 and 4, are the ones that
// hold.
TEST(SmallScreenFonts, OnlyTheExactButtonClassesChange) {
  struct Case {
    const char *className;
    int height;
    std::optional<int> size;
  };
  const Case cases[] = {
      {"TButton", 1024, std::nullopt},
      {"TBitBtn", 768, std::nullopt},
      {"TButton", 600, 6},
      {"TBitBtn", 600, 6},
      {"TButton", 481, 6},
      {"TBitBtn", 481, 6},
      {"TButton", 480, 5},
      {"TBitBtn", 480, 4},
      {"TSpeedButton", 480, std::nullopt},
      {"TLabel", 600, std::nullopt},
      {"TEdit", 480, std::nullopt},
      {"TPanel", 480, std::nullopt},
      {"TRadioButton", 480, std::nullopt},
      {"TButtonControl", 480, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("%1 at %2").arg(c.className).arg(c.height).toStdString());
    EXPECT_EQ(smallScreenFontSize(c.className, c.height), c.size);
  }
}

// A window's controls by name, looked up without regard to case like FindComponent.
class ControlPositions : public ::testing::Test {
protected:
  // Keys are stored in lower case, and the lookup lowers the name it is given, so a section
  // matches its control whatever the case in the file.
  QMap<QString, QPoint> controls{{"panelclose", {900, 10}}, {"btndata", {950, 40}}, {"image2", {12, 164}}};

  // Parses the text in memory. The lookup hands controlPositionMoves each control's current
  // position, or nullopt for a name the window does not have, so missing coordinates fall back to
  // where the control already is.
  std::vector<ControlMove> movesFor(const QString &iniText) {
    const TMemIniFile ini = TMemIniFile::fromText(iniText);
    return controlPositionMoves(ini, [this](const QString &name) -> std::optional<QPoint> {
      const auto it = controls.constFind(name.toLower());
      if (it == controls.constEnd())
        return std::nullopt;
      return *it;
    });
  }
};

// Each section names one known control, so exactly one move is expected. A coordinate that is
// absent or does not read as an integer keeps its current value.
TEST_F(ControlPositions, MissingKeysAndNonIntegersKeepTheCoordinate) {
  struct Case {
    const char *ini;
    QPoint position;
  };
  const Case cases[] = {
      {"[PanelClose]\nLeft=300\n", {300, 10}}, // Left only: the top stays
      {"[PanelClose]\nTop=77\n", {900, 77}},   // Top only
      {"[PanelClose]\nLeft=300\nTop=77\n", {300, 77}},
      {"[PanelClose]\nLeft=abc\nTop=77\n", {900, 77}},  // not an integer
      {"[PanelClose]\nLeft=12.5\nTop=\n", {900, 10}},   // neither is an integer
      {"[PanelClose]\nLeft=-20\n", {-20, 10}},          // negative positions are taken
      {"[PanelClose]\nWidth=5\nHeight=5\n", {900, 10}}, // other keys are ignored
      {"[panelclose]\nleft=301\nTOP=78\n", {301, 78}},  // names without regard to case
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ini);
    const auto moves = movesFor(c.ini);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].position, c.position);
  }
}

// OpenDialog1 and NoSuchControl find no control, so they are dropped. The moves that remain keep
// the names as the file spells them and follow the file's order.
TEST_F(ControlPositions, SectionsWithoutAControlAreSkippedAndTheRestKeepFileOrder) {
  const auto moves = movesFor("[Image2]\nLeft=20\nTop=170\n"
                              "[NoSuchControl]\nLeft=1\nTop=1\n"
                              "[OpenDialog1]\nLeft=1\n"
                              "[PanelClose]\nLeft=400\n");
  const std::vector<ControlMove> want{{"Image2", {20, 170}}, {"PanelClose", {400, 10}}};
  EXPECT_EQ(moves, want);
}

// Even with a lookup that accepts every name, a file that is missing or has no sections produces
// no moves.
TEST_F(ControlPositions, EmptyOrMissingFileMovesNothing) {
  EXPECT_TRUE(movesFor("").empty());
  EXPECT_TRUE(movesFor("; only a comment\n").empty());
  const TMemIniFile missing(QStringLiteral("/nonexistent/folder/ctrl_pos.ini"));
  EXPECT_TRUE(
      controlPositionMoves(missing, [](const QString &) { return std::optional<QPoint>(QPoint()); }).empty());
}

// The file name is appended directly to the folder, which is given with its trailing slash.
// Positions apply only in placement mode and only while the data window is down.
TEST(ControlPositionsFile, NameAndWhenItIsRead) {
  EXPECT_EQ(controlPositionsPath("/opt/morvane/"), "/opt/morvane/ctrl_pos.ini");
  EXPECT_TRUE(controlPositionsApply(/*placementMode=*/true, /*dataWindowUp=*/false));
  EXPECT_FALSE(controlPositionsApply(true, true));
  EXPECT_FALSE(controlPositionsApply(false, false));
  EXPECT_FALSE(controlPositionsApply(false, true));
}

} // namespace
