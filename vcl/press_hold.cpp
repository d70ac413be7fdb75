#include "vcl/press_hold.h"

void PressHold::arm(const QRect &place) {
  place_ = place;
  held_ = Qt::NoButton;
  active_ = !place.isEmpty();
}

void PressHold::end() {
  active_ = false;
  held_ = Qt::NoButton;
}

bool PressHold::holdBack(Kind kind, Qt::MouseButton button, const QPoint &at) {
  if (!active_)
    return false;
  const bool inside = place_.contains(at);
  switch (kind) {
  case Press:
  case DoubleClick:
    // A second button pressed during a held-back click belongs to that click.
    if (inside || held_ != Qt::NoButton) {
      held_ |= button;
      return true;
    }
    break;
  case Release:
    if (held_ & button) {
      held_ &= ~Qt::MouseButtons(button);
      if (held_ == Qt::NoButton && !inside)
        end();
      return true;
    }
    // Also a release without a press seen: it would still open a pop-up menu beneath.
    if (inside)
      return true;
    break;
  case Move:
    if (held_ != Qt::NoButton)
      return true;
    if (inside)
      return false;
    break;
  }
  // The pointer is outside the place and no held-back click is under way.
  end();
  return false;
}
