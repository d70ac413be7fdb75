/*
 * Clamps a window's frame into the available area one axis at a time, working in offsets from the
 * area's top left corner.
 */
#include "vcl/screen_area.h"
#include <algorithm>

int keptInside(int start, int length, int limit) {
  // Example: start 900, length 200, limit 1000 gives 800; with length 1200, min gives -200 and max
  // raises it to 0.
  return std::max(0, std::min(start, limit - length));
}

QRect keptOnScreen(QRect frame, QRect available) {
  const int left =
      available.left() + keptInside(frame.left() - available.left(), frame.width(), available.width());
  const int top =
      available.top() + keptInside(frame.top() - available.top(), frame.height(), available.height());
  return QRect(QPoint(left, top), frame.size());
}
