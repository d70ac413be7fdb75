/*
 * Packs blocks into free rooms row by row. Each room gets a Shelf that tracks the current row's
 * used width, its top and its tallest block. For each block, placeBlocks tries the rooms in order
 * and takes the first whose current or next row holds it. put hands out a corner and then advances
 * the row.
 */
#include "counting/block_placement.h"
#include <algorithm>

namespace {

// The row being filled in one room.
struct Shelf {
  FreeRoom room;
  int used = 0; // width taken on the current row, gaps included
  int top = 0;
  int rowHeight = 0;

  int width() const { return room.rect.width(); }
  QPoint corner(QSize block) const {
    // From the right, x = left + width - used - block width: in a 100-wide room with 30 used, a
    // 20-wide block starts at left + 50.
    const int x =
        room.fromRight ? room.rect.left() + width() - used - block.width() : room.rect.left() + used;
    return {x, top};
  }
  bool fitsOnRow(QSize block) const {
    return used + block.width() <= width() && top + block.height() <= room.rect.top() + room.rect.height();
  }
  bool fitsOnNewRow(QSize block, int gap) const {
    const int nextTop = used > 0 ? top + rowHeight + gap : top;
    return block.width() <= width() && nextTop + block.height() <= room.rect.top() + room.rect.height();
  }
  QPoint put(QSize block, int gap) {
    const QPoint at = corner(block);
    used += block.width() + gap;
    rowHeight = std::max(rowHeight, block.height());
    return at;
  }
  void newRow(int gap) {
    // An untouched row is reused, so no gap is added above it.
    if (used == 0)
      return;
    top += rowHeight + gap;
    used = 0;
    rowHeight = 0;
  }
};

} // namespace

QList<QPoint> placeBlocks(const QList<QSize> &blocks, const QList<FreeRoom> &rooms, int gap) {
  QList<Shelf> shelves;
  for (const FreeRoom &room : rooms)
    shelves.append(Shelf{room, 0, room.rect.top(), 0});
  QList<QPoint> corners;
  for (const QSize block : blocks) {
    Shelf *chosen = nullptr;
    for (Shelf &shelf : shelves) {
      if (shelf.fitsOnRow(block)) {
        chosen = &shelf;
        break;
      }
      if (shelf.fitsOnNewRow(block, gap)) {
        shelf.newRow(gap);
        chosen = &shelf;
        break;
      }
    }
    if (!chosen && !shelves.isEmpty()) {
      chosen = &shelves.first();
      if (chosen->used > 0 && chosen->used + block.width() > chosen->width())
        chosen->newRow(gap);
    }
    corners.append(chosen ? chosen->put(block, gap) : QPoint());
  }
  return corners;
}
