#pragma once
// What happens to the mouse events that follow when a window closed because the pointer entered one
// of its controls: the click the user was making was aimed at that control, so the press, its release
// and a double click inside the control's former place on the screen are held back, until the pointer
// is seen outside that place. A press held back keeps its release and the moves between them too, also
// outside the place, so that the whole click goes nowhere.
#include <QPoint>
#include <QRect>
#include <Qt>

class PressHold {
public:
  enum Kind { Press, DoubleClick, Release, Move };

  // Starts holding back the presses inside `place` (screen coordinates).
  void arm(const QRect &place);
  void end();
  bool active() const { return active_; }
  // Whether an event of the kind, for the button, at the screen point is held back. The hold ends
  // once the pointer is seen outside the place with no held-back button down.
  bool holdBack(Kind kind, Qt::MouseButton button, const QPoint &at);

private:
  QRect place_;
  Qt::MouseButtons held_;
  bool active_ = false;
};
