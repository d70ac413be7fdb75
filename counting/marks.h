#pragma once
// Where a counted click's mark lies on a counting overlay, and how the typed mark size is taken.
// Pure values in, values out: the windows draw with what these return.
#include <QString>
#include <cstdint>

// A pair of corner points, or an inclusive range of pixels, in overlay pixels with (0, 0) at the
// overlay's top left. 64-bit, so that no typed size can overflow the arithmetic.
struct MarkRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool operator==(const MarkRect &) const = default;
};

// The mark size the edit shows when a window opens.
constexpr int kDesignMarkSize = 3;
// The arrows beside the size edit step within these bounds; a typed size has no upper bound.
constexpr int kMarkSizeArrowMin = 2;
constexpr int kMarkSizeArrowMax = 100;

// The two corners a mark of size s at the click point (x, y) is drawn with, as a rectangle or an
// ellipse: (x - s, y - s) and (x + s div 2, y + s div 2), div truncating toward zero. The mark is
// therefore not centred: it reaches s pixels up and left of the click and s div 2 down and right.
MarkRect markCorners(std::int64_t x, std::int64_t y, std::int64_t size);

// What a change of the size edit's text means for the marks.
struct MarkSizeChange {
  // The size that the next count and the next repaint use.
  int size = kDesignMarkSize;
  // The text is a whole number below 1: the edit must show "1" and "Limited size" be told.
  bool limited = false;
  bool operator==(const MarkSizeChange &) const = default;
};

// The size edit's rule. A text that is not a whole number (the edit emptied while the user
// retypes, a stray letter) keeps the size in use, silently, so that counting never stops on it;
// a whole number below 1 becomes 1 and is reported; any other whole number is the new size.
MarkSizeChange markSizeFromText(const QString &text, int sizeInUse);
