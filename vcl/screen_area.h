#pragma once
// Keeping a window, or a span of it, within the area of the screen that the desktop leaves to
// windows. Value-in, value-out.
#include <QRect>

// The left (or top) edge that keeps a span of that length within 0 .. limit: moved in by as much
// as it passes the limit, and never before 0 (a span longer than the limit starts at 0).
int keptInside(int start, int length, int limit);
// A window's frame moved into the available area by as much as it lies outside; a frame larger
// than the area keeps its top left corner in it.
QRect keptOnScreen(QRect frame, QRect available);
