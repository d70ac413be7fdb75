#pragma once
// Where the controls that a narrow screen's data panel would cover go instead: blocks laid out in
// rows inside free rectangles of the window, the first rectangle first.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

struct FreeRoom {
  QRect rect;
  // Rows start at the rectangle's right edge and grow leftwards (towards the controls on its right).
  bool fromRight = false;
};

// The top-left corner of each block, in order. A block goes on the current row of the first room
// where it fits, else on a new row there; gap lies between blocks and between rows. A block that
// fits in no room goes on a new row of the first room, as if that room had no bottom.
QList<QPoint> placeBlocks(const QList<QSize> &blocks, const QList<FreeRoom> &rooms, int gap);
