// Mark geometry and the mark size edit's rule, as tables.
#include "support/mark_pixels.h"
#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Found by the test framework's printer through the type's namespace.
std::ostream &operator<<(std::ostream &os, const MarkRect &r) {
  return os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace {

struct GeometryCase {
  std::int64_t x, y, size;
  MarkRect corners;
  MarkRect pixels;
};

TEST(MarkGeometry, CornersAndPixelsPerSize) {
  const std::vector<GeometryCase> cases = {
      // A size typed down to 1: a single pixel just up and left of the click.
      {100, 50, 1, {99, 49, 100, 50}, {99, 49, 99, 49}},
      {100, 50, 2, {98, 48, 101, 51}, {97, 47, 100, 50}},
      // The design size: the box reaches 3 up/left and 1 down/right; the 3-pixel pen adds one
      // pixel outside on the left and top, and reaches the box's right and bottom corner.
      {100, 50, 3, {97, 47, 101, 51}, {96, 46, 101, 51}},
      // Even pens put their extra pixel on the left and top of the outline.
      {100, 50, 4, {96, 46, 102, 52}, {94, 44, 102, 52}},
      {100, 50, 5, {95, 45, 102, 52}, {93, 43, 103, 53}},
      {100, 50, 100, {0, -50, 150, 100}, {-50, -100, 198, 148}},
      // Marks at the overlay's edge reach outside it; the canvas clips them.
      {0, 0, 3, {-3, -3, 1, 1}, {-4, -4, 1, 1}},
      // x and y are independent.
      {7, 300, 4, {3, 296, 9, 302}, {1, 294, 9, 302}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "click (" << c.x << ", " << c.y << ") size " << c.size);
    EXPECT_EQ(markCorners(c.x, c.y, c.size), c.corners);
    EXPECT_EQ(markPixels(c.x, c.y, c.size), c.pixels);
  }
}

TEST(MarkGeometry, PixelSpanIsTheBoxWidenedByThePen) {
  // The outline spans s + s div 2 pixels (the box without its right edge) and the pen adds
  // s - 1 more, split s div 2 before and (s - 1) div 2 after, for every size, odd or even.
  for (std::int64_t s = 1; s <= 40; ++s) {
    SCOPED_TRACE(s);
    const MarkRect c = markCorners(200, 120, s);
    const MarkRect p = markPixels(200, 120, s);
    EXPECT_EQ(p.right - p.left + 1, s + s / 2 + s - 1);
    EXPECT_EQ(p.bottom - p.top + 1, s + s / 2 + s - 1);
    EXPECT_EQ(c.left - p.left, s / 2);
    EXPECT_EQ(p.right - (c.right - 1), (s - 1) / 2);
  }
}

TEST(MarkGeometry, HugeTypedSizeDoesNotOverflow) {
  const MarkRect c = markCorners(0, 0, INT_MAX);
  EXPECT_EQ(c.left, -std::int64_t(INT_MAX));
  EXPECT_EQ(c.right, std::int64_t(INT_MAX / 2));
  const MarkRect p = markPixels(0, 0, INT_MAX);
  EXPECT_EQ(p.left, -std::int64_t(INT_MAX) - INT_MAX / 2);
  EXPECT_EQ(p.right, std::int64_t(INT_MAX / 2) - 1 + (INT_MAX - 1) / 2);
}

struct SizeCase {
  const char *text;
  int sizeInUse;
  MarkSizeChange expected;
};

TEST(MarkSize, TextRule) {
  const std::vector<SizeCase> cases = {
      {"3", 3, {3, false}},
      {"7", 3, {7, false}},
      {"1", 5, {1, false}},
      // No upper bound for a typed size: the arrows' 100 limits only the arrows.
      {"150", 3, {150, false}},
      {"2147483647", 3, {INT_MAX, false}},
      // Whole numbers below 1 become 1 and are reported.
      {"0", 4, {1, true}},
      {"-5", 4, {1, true}},
      {"-0", 4, {1, true}},
      {" 0", 4, {1, true}},
      // Not a whole number: the size in use stays and nothing is reported.
      {"", 4, {4, false}},
      {" ", 4, {4, false}},
      {"-", 6, {6, false}},
      {"abc", 6, {6, false}},
      {"2.5", 6, {6, false}},
      {"4,", 6, {6, false}},
      {"12x", 6, {6, false}},
      {"99999999999", 6, {6, false}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "text '" << c.text << "' in use " << c.sizeInUse);
    const MarkSizeChange got = markSizeFromText(QString::fromLatin1(c.text), c.sizeInUse);
    EXPECT_EQ(got.size, c.expected.size);
    EXPECT_EQ(got.limited, c.expected.limited);
  }
}

TEST(MarkSize, RetypingKeepsTheLastValidSizeUntilANewOneStands) {
  // The user selects "3", deletes it, types "1", "12", a stray "a", then clears and types 0:
  // the edit then shows "1", which comes back through the rule once more.
  struct Step {
    const char *text;
    int size;
    bool limited;
  };
  const std::vector<Step> steps = {{"", 3, false},  {"1", 1, false}, {"12", 12, false}, {"12a", 12, false},
                                   {"", 12, false}, {"0", 1, true},  {"1", 1, false}};
  int inUse = kDesignMarkSize;
  for (const auto &s : steps) {
    SCOPED_TRACE(s.text);
    const MarkSizeChange got = markSizeFromText(QString::fromLatin1(s.text), inUse);
    EXPECT_EQ(got.size, s.size);
    EXPECT_EQ(got.limited, s.limited);
    inUse = got.size;
  }
}

} // namespace
