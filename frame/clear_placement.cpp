#include "frame/clear_placement.h"
#include "frame/fitting.h"
#include <algorithm>
#include <tuple>

namespace {

// How far apart two rectangles lie: across plus down, 0 where they touch or overlap.
int gapBetween(const QRect &a, const QRect &b) {
  const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return across + down;
}

int overlapping(const QRect &frame, const QList<QRect> &rects) {
  return int(std::count_if(rects.begin(), rects.end(), [&](const QRect &r) { return frame.intersects(r); }));
}

long long areaOf(const QRect &r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

QPoint clearPlace(QSize frame, QPoint wanted, const PlacementRoom &room) {
  const QRect &area = room.available;
  const QPoint movedIn = keptOnScreen(QRect(wanted, frame), area).topLeft();
  // A free place, slid left and up as far as it stays free, meets an obstacle's edge or the area's
  // edge on both sides: these lefts and tops are enough to find one wherever one exists. Along
  // either axis the part of the picture covered only rises, stays and falls, so on each stretch
  // between such lines it is least at one end; the lines beside the picture add the places that
  // just clear it.
  QList<int> lefts{movedIn.x(), area.left(), area.right() + 1 - frame.width()};
  QList<int> tops{movedIn.y(), area.top(), area.bottom() + 1 - frame.height()};
  const auto besides = [&](const QRect &r) {
    lefts << r.right() + 1 << r.left() - frame.width();
    tops << r.bottom() + 1 << r.top() - frame.height();
  };
  for (const QRect &r : room.buttons)
    besides(r);
  for (const QRect &r : room.keepClear)
    besides(r);
  for (const QRect &r : room.others)
    besides(r);
  if (!room.picture.isEmpty())
    besides(room.picture);
  if (!room.anchor.isEmpty()) {
    besides(room.anchor);
    // Lined up with the anchor above or below it, or beside it.
    lefts << room.anchor.left() << room.anchor.right() + 1 - frame.width();
    tops << room.anchor.top() << room.anchor.bottom() + 1 - frame.height();
  }

  using Score = std::tuple<int, long long, int, int, int, long long>;
  QPoint best = movedIn;
  Score bestScore{};
  bool first = true;
  for (const int left : lefts) {
    for (const int top : tops) {
      const QRect place = keptOnScreen(QRect(QPoint(left, top), frame), area);
      const QPoint d = place.topLeft() - movedIn;
      const Score score{overlapping(place, room.buttons),
                        areaOf(place & room.picture),
                        overlapping(place, room.keepClear),
                        overlapping(place, room.others),
                        room.anchor.isEmpty() ? 0 : gapBetween(place, room.anchor),
                        static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y()};
      if (first || score < bestScore) {
        best = place.topLeft();
        bestScore = score;
        first = false;
      }
    }
  }
  return best;
}
