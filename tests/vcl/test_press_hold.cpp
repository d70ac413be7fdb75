// Which mouse events are held back after a window closed on the pointer's entry into one of its
// controls, and when the hold ends.
#include "vcl/press_hold.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// One mouse event fed to holdBack, and whether it should be held back.
struct Step {
  PressHold::Kind kind;
  Qt::MouseButton button;
  QPoint at;
  bool held;
};

constexpr auto L = Qt::LeftButton, R = Qt::RightButton, None = Qt::NoButton;
// The control's former place is 100,50 to 139,69.
const QRect place(100, 50, 40, 20);
// QRect's right and bottom are 139 and 69, so `corner` is the last pixel inside and `rightEdge` at
// x 140 is the first pixel outside.
const QPoint in(120, 60), corner(139, 69), out(200, 60), rightEdge(140, 60);

TEST(PressHold, HoldsBackTheClickAtTheControlsPlaceUntilThePointerLeaves) {
  struct Case {
    const char *what;
    std::vector<Step> steps;
    // Whether the hold is still active after the last step.
    bool activeAfter;
  } cases[] = {
      {"a click inside", {{PressHold::Press, L, in, true}, {PressHold::Release, L, in, true}}, true},
      {"a double click inside",
       {{PressHold::Press, L, corner, true},
        {PressHold::Release, L, corner, true},
        {PressHold::DoubleClick, L, corner, true},
        {PressHold::Release, L, corner, true}},
       true},
      {"moves inside keep it; the first move outside ends it and the next click passes",
       {{PressHold::Move, None, in, false},
        {PressHold::Move, None, corner, false},
        {PressHold::Move, None, rightEdge, false},
        {PressHold::Press, L, in, false},
        {PressHold::Release, L, in, false}},
       false},
      {"a click inside, then the pointer leaves",
       {{PressHold::Press, R, in, true},
        {PressHold::Release, R, in, true},
        {PressHold::Move, None, out, false}},
       false},
      {"a click dragged out keeps its moves and release, and ends there",
       {{PressHold::Press, L, in, true},
        {PressHold::Move, None, out, true},
        {PressHold::Release, L, out, true},
        {PressHold::Press, L, out, false}},
       false},
      {"a second button during a held click belongs to it",
       {{PressHold::Press, L, in, true},
        {PressHold::Move, None, out, true},
        {PressHold::Press, R, out, true},
        {PressHold::Release, R, out, true},
        {PressHold::Move, None, out, true},
        {PressHold::Release, L, out, true}},
       false},
      {"a release inside with no press seen", {{PressHold::Release, R, in, true}}, true},
      {"a press outside with no move seen passes and ends it",
       {{PressHold::Press, L, out, false}, {PressHold::Press, L, in, false}},
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with a new hold armed on `place`, so no case sees another's state.
    PressHold hold;
    hold.arm(place);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step &s = c.steps[i];
      // The step index in the message shows which event in the sequence was held or passed
      // wrongly.
      EXPECT_EQ(hold.holdBack(s.kind, s.button, s.at), s.held) << "step " << i;
    }
    EXPECT_EQ(hold.active(), c.activeAfter);
  }
}

TEST(PressHold, HoldsNothingWithoutAPlace) {
  PressHold hold;
  EXPECT_FALSE(hold.holdBack(PressHold::Press, L, in)) << "never armed";
  // A zero width gives no place to hold, so arm does not activate.
  hold.arm(QRect(100, 50, 0, 20));
  EXPECT_FALSE(hold.active()) << "a control without size";
  EXPECT_FALSE(hold.holdBack(PressHold::Press, L, in));
  hold.arm(place);
  // After end(), even a press inside the place passes.
  hold.end();
  EXPECT_FALSE(hold.holdBack(PressHold::Press, L, in));
}

} // namespace
