#pragma once
// Where a window that a rule puts beside another goes so that it hides none of the buttons around
// it and as little as it can of the picture it works on: the brightness and contrast window beside
// the palette, over a maximised tool window.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

struct PlacementRoom {
  QRect available;        // the screen's available area
  QList<QRect> buttons;   // buttons the window must not cover, on the screen
  QRect picture;          // the picture it had better hide as little of as it can; may be empty
  QList<QRect> keepClear; // windows it had better not lie on
  QRect anchor;           // the window it stays near; may be empty
  QList<QRect> others;    // the other controls around (edits, labels, logos), better left in sight
};

// The top-left corner of a frame of that size inside the available area. Of the places there,
// the ones that cover the fewest buttons win, then those that cover the least of the picture, then
// those that lie on none of the windows to keep clear, then those that cover the fewest other
// controls, then the nearest to the anchor, then the nearest to where the rule wanted it. A frame larger than
// the area keeps its top-left corner in it.
QPoint clearPlace(QSize frame, QPoint wanted, const PlacementRoom &room);
