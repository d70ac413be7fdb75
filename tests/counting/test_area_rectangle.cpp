// The area tool's rectangle: its calibrated area and the brush styles of its hatches, as tables.
#include "counting/area_rectangle.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>

namespace {

TEST(AreaRectangle, CalibratedAreaCutAtThreeDecimals) {
  struct Case {
    int x1, y1, x2, y2;
    const char *realLength, *pixelLength;
    char separator;
    const char *area;
  };
  const Case cases[] = {
      {100, 50, 300, 150, "10", "100", '.', "200"},
      {0, 0, 10, 10, "3", "7", '.', "18.367"},
      {0, 0, 10, 10, "3", "7", ',', "18,367"},
      // Dragged from bottom right to top left, or along the other diagonal: the same area.
      {300, 150, 100, 50, "10", "100", '.', "200"},
      {10, 0, 0, 10, "3", "7", '.', "18.367"},
      // The real length is a decimal number in the user's separator.
      {0, 0, 100, 100, "2.5", "100", '.', "6.25"},
      {0, 0, 100, 100, "0,5", "100", ',', "0,25"},
      // A rectangle without extent has no area.
      {40, 40, 40, 90, "10", "100", '.', "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " L "
                                    << c.realLength << " P " << c.pixelLength);
    FormatSettings.DecimalSeparator = c.separator;
    EXPECT_EQ(rectangleAreaText(c.x1, c.y1, c.x2, c.y2, c.realLength, c.pixelLength), c.area);
  }
  FormatSettings.DecimalSeparator = '.';
}

TEST(AreaRectangle, LengthsThatCannotBeUsedGiveNoArea) {
  struct Case {
    const char *realLength, *pixelLength;
    char separator;
  };
  const Case cases[] = {
      {"ten", "100", '.'}, {"", "100", '.'},    {"2.5", "100", ','}, {"2,5", "100", '.'}, {"-5", "100", '.'},
      {"0", "100", '.'},   {"1e308", "3", '.'}, {"10", "10.5", '.'}, {"10", "0", '.'},    {"10", "-100", '.'},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.realLength << " / " << c.pixelLength << " with " << c.separator);
    FormatSettings.DecimalSeparator = c.separator;
    EXPECT_EQ(rectangleAreaText(0, 0, 10, 10, c.realLength, c.pixelLength), std::nullopt);
  }
  FormatSettings.DecimalSeparator = '.';
  // The largest and smallest real lengths taken give finite areas over a whole screen.
  EXPECT_EQ(rectangleAreaText(0, 0, 2000, 2000, "1e100", "1"), "4E206");
  EXPECT_EQ(rectangleAreaText(0, 0, 3000, 3000, "1e-100", "1"), "9E-194");
}

TEST(AreaRectangle, EachHatchRedrawsAsDrawnButTheClearOneFillsWhiteWhileDragged) {
  struct Case {
    AreaHatch hatch;
    TBrushStyle drawing, redraw;
  };
  const Case cases[] = {
      {AreaHatch::Clear, bsSolid, bsClear},
      {AreaHatch::Cross, bsCross, bsCross},
      {AreaHatch::Diagonal, bsFDiagonal, bsFDiagonal},
      {AreaHatch::Horizontal, bsHorizontal, bsHorizontal},
      {AreaHatch::Vertical, bsVertical, bsVertical},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(drawingBrushStyle(c.hatch), c.drawing) << int(c.hatch);
    EXPECT_EQ(redrawBrushStyle(c.hatch), c.redraw) << int(c.hatch);
  }
}

} // namespace
