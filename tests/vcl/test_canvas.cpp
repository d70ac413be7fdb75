// Drawing on a bitmap: pen modes, which pixels a line, rectangle or ellipse covers, and the
// marks' pixel rule (a pen w wide over an outline at c covers c - w div 2 to c + (w - 1) div 2).
#include "vcl/graphics.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A bitmap with every pixel a different colour, so that a pixel drawn twice or left out shows.
TBitmap noisyBitmap(int w, int h) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  QRandomGenerator random(7);
  for (int y = 0; y < h; ++y) {
    unsigned char *row = bmp.ScanLine(y);
    for (int x = 0; x < 3 * w; ++x)
      row[x] = static_cast<unsigned char>(random.bounded(256));
  }
  return bmp;
}

TBitmap whiteBitmap(int w, int h) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  return bmp;
}

// The box holding every pixel that is not white; an invalid rect when there is none.
QRect drawnBox(TBitmap &bmp) {
  QRect box;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (bmp.Canvas().Pixel(x, y) != clWhite)
        box |= QRect(x, y, 1, 1);
  return box;
}

TEST(CanvasPenModes, NotXorTwiceRestoresEveryPixelAndCopyPaintsThePenColour) {
  struct Stroke {
    int width;
    QPoint from, to;
  };
  const Stroke strokes[] = {{1, {3, 4}, {90, 61}},  {2, {80, 5}, {6, 70}},     {2, {10, 10}, {11, 10}},
                            {3, {0, 30}, {99, 30}}, {5, {50, -20}, {50, 120}}, {2, {-10, -10}, {120, 90}}};
  for (const Stroke &s : strokes) {
    SCOPED_TRACE(testing::Message() << "width " << s.width << " to (" << s.to.x() << ", " << s.to.y() << ")");
    TBitmap bmp = noisyBitmap(100, 80);
    const QImage before = bmp.image().copy();
    TCanvas &c = bmp.Canvas();
    c.Pen.Width = s.width;
    c.Pen.Color = clRed;
    c.Pen.Mode = pmNotXor;
    for (int pass = 0; pass < 2; ++pass) {
      c.MoveTo(s.from.x(), s.from.y());
      c.LineTo(s.to.x(), s.to.y());
      if (pass == 0) {
        EXPECT_NE(bmp.image(), before);
      }
    }
    EXPECT_EQ(bmp.image(), before);
  }

  // Rectangles and ellipses too, pen and brush, including a pen wider than the shape.
  for (int width : {1, 2, 4, 9}) {
    TBitmap bmp = noisyBitmap(60, 60);
    const QImage before = bmp.image().copy();
    TCanvas &c = bmp.Canvas();
    c.Pen.Width = width;
    c.Pen.Mode = pmNotXor;
    c.Pen.Color = clBlue;
    c.Brush.Color = clYellow;
    for (int pass = 0; pass < 2; ++pass) {
      c.Rectangle(5, 5, 40, 30);
      c.Ellipse(20, 25, 58, 57);
      c.Rectangle(2, 50, 5, 53);
    }
    EXPECT_EQ(bmp.image(), before) << "pen width " << width;
  }

  // Not-xor of black inverts; of white leaves the pixel alone; copy writes the colour.
  TBitmap bmp = whiteBitmap(10, 3);
  TCanvas &c = bmp.Canvas();
  c.Pen.Mode = pmNotXor;
  c.Pen.Color = clWhite;
  c.MoveTo(0, 0);
  c.LineTo(9, 0);
  EXPECT_EQ(c.Pixel(4, 0), clWhite);
  c.Pen.Color = clBlack;
  c.MoveTo(0, 1);
  c.LineTo(9, 1);
  EXPECT_EQ(c.Pixel(4, 1), clBlack);
  c.Pen.Mode = pmCopy;
  c.Pen.Color = TColor(0x123456);
  c.MoveTo(0, 2);
  c.LineTo(9, 2);
  EXPECT_EQ(c.Pixel(4, 2), TColor(0x123456));
}

TEST(CanvasCoverage, AThinLineLeavesItsLastPixelOutAndAWideLineHasRoundEnds) {
  TBitmap bmp = whiteBitmap(40, 40);
  TCanvas &c = bmp.Canvas();
  c.Pen.Color = clBlack;
  c.MoveTo(5, 5);
  c.LineTo(15, 5);
  EXPECT_EQ(drawnBox(bmp), QRect(QPoint(5, 5), QPoint(14, 5)));
  EXPECT_EQ(c.PenPos(), QPoint(15, 5));
  // Joined lines meet without a gap or a doubled pixel.
  c.LineTo(15, 12);
  EXPECT_EQ(c.Pixel(15, 5), clBlack);
  EXPECT_EQ(c.Pixel(15, 11), clBlack);
  EXPECT_EQ(c.Pixel(15, 12), clWhite);

  // Two pixels wide: one before the path and none after it, both ends covered.
  TBitmap wide = whiteBitmap(40, 40);
  wide.Canvas().Pen.Width = 2;
  wide.Canvas().MoveTo(10, 20);
  wide.Canvas().LineTo(30, 20);
  EXPECT_EQ(drawnBox(wide), QRect(QPoint(9, 19), QPoint(30, 20)));

  // A line of no length draws nothing with any pen.
  for (int width : {1, 2, 5}) {
    TBitmap dot = whiteBitmap(20, 20);
    dot.Canvas().Pen.Width = width;
    dot.Canvas().MoveTo(10, 10);
    dot.Canvas().LineTo(10, 10);
    EXPECT_FALSE(drawnBox(dot).isValid()) << width;
  }
}

TEST(CanvasCoverage, ThinRectangleExcludesItsRightAndBottomEdgeAndTheBrushFillsInside) {
  TBitmap bmp = whiteBitmap(20, 20);
  TCanvas &c = bmp.Canvas();
  c.Pen.Color = clBlack;
  c.Brush.Color = clRed;
  c.Rectangle(2, 3, 8, 7);
  EXPECT_EQ(drawnBox(bmp), QRect(QPoint(2, 3), QPoint(7, 6)));
  EXPECT_EQ(c.Pixel(2, 3), clBlack);
  EXPECT_EQ(c.Pixel(7, 6), clBlack);
  EXPECT_EQ(c.Pixel(3, 4), clRed);
  EXPECT_EQ(c.Pixel(6, 5), clRed);

  // Without a pen the fill loses one more column and row.
  TBitmap clear = whiteBitmap(20, 20);
  clear.Canvas().Pen.Style = psClear;
  clear.Canvas().Brush.Color = clRed;
  clear.Canvas().Rectangle(2, 3, 8, 7);
  EXPECT_EQ(drawnBox(clear), QRect(QPoint(2, 3), QPoint(6, 5)));
}

// A mark of size s at (x, y): corners (x - s, y - s) and (x + s div 2, y + s div 2), pen s wide,
// pen and brush in the mark colour.
void drawMark(TBitmap &bmp, bool ellipse, int x, int y, int s) {
  TCanvas &c = bmp.Canvas();
  c.Pen.Width = s;
  c.Pen.Color = clRed;
  c.Brush.Color = clRed;
  c.Brush.Style = bsSolid;
  if (ellipse)
    c.Ellipse(x - s, y - s, x + s / 2, y + s / 2);
  else
    c.Rectangle(x - s, y - s, x + s / 2, y + s / 2);
}

TEST(CanvasMarks, RectangleAndEllipseCoverExactlyTheMarkPixels) {
  // The marks' own table: click point, size and the pixels from first to last, both included.
  struct Case {
    int x, y, size;
    QRect pixels;
  };
  const Case cases[] = {
      {100, 50, 1, QRect(QPoint(99, 49), QPoint(99, 49))},
      {100, 50, 2, QRect(QPoint(97, 47), QPoint(100, 50))},
      {100, 50, 3, QRect(QPoint(96, 46), QPoint(101, 51))},
      {100, 50, 4, QRect(QPoint(94, 44), QPoint(102, 52))},
      {100, 50, 5, QRect(QPoint(93, 43), QPoint(103, 53))},
      {7, 300 - 250, 4, QRect(QPoint(1, 44), QPoint(9, 52))},
      {100, 100, 40, QRect(QPoint(40, 40), QPoint(138, 138))},
  };
  for (bool ellipse : {false, true}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << (ellipse ? "ellipse" : "rectangle") << " size " << c.size);
      TBitmap bmp = whiteBitmap(200, 200);
      drawMark(bmp, ellipse, c.x, c.y, c.size);
      EXPECT_EQ(drawnBox(bmp), c.pixels);
    }
  }

  // Every size: the span is the box widened by the pen; a rectangle is filled through but for
  // its round corners, whose outermost pixels are blank from size 4 on; an ellipse touches each
  // side at its middle.
  for (int s = 1; s <= 30; ++s) {
    SCOPED_TRACE(testing::Message() << "size " << s);
    const int x = 60, y = 60;
    const QRect want(QPoint(x - s - s / 2, y - s - s / 2),
                     QPoint(x + s / 2 - 1 + (s - 1) / 2, y + s / 2 - 1 + (s - 1) / 2));
    TBitmap rect = whiteBitmap(120, 120);
    drawMark(rect, false, x, y, s);
    EXPECT_EQ(drawnBox(rect), want);
    TCanvas &rc = rect.Canvas();
    const TColor corner = s >= 4 ? clWhite : clRed;
    for (const QPoint &p : {want.topLeft(), want.topRight(), want.bottomLeft(), want.bottomRight()})
      EXPECT_EQ(rc.Pixel(p.x(), p.y()), corner);
    const int round = s / 2; // how far the corners' rounding can reach along a side
    for (int py = want.top(); py <= want.bottom(); ++py)
      for (int px = want.left(); px <= want.right(); ++px) {
        const bool inCorner = (px < want.left() + round || px > want.right() - round) &&
                              (py < want.top() + round || py > want.bottom() - round);
        if (!inCorner) {
          ASSERT_EQ(rc.Pixel(px, py), clRed) << px << ", " << py;
        }
      }

    TBitmap ell = whiteBitmap(120, 120);
    drawMark(ell, true, x, y, s);
    EXPECT_EQ(drawnBox(ell), want);
    TCanvas &ec = ell.Canvas();
    const int midX = (want.left() + want.right()) / 2, midY = (want.top() + want.bottom()) / 2;
    EXPECT_EQ(ec.Pixel(want.left(), midY), clRed);
    EXPECT_EQ(ec.Pixel(want.right(), midY), clRed);
    EXPECT_EQ(ec.Pixel(midX, want.top()), clRed);
    EXPECT_EQ(ec.Pixel(midX, want.bottom()), clRed);
    if (s >= 4) {
      EXPECT_EQ(ec.Pixel(want.left(), want.top()), clWhite);
    }
  }
}

TEST(CanvasMarks, AHugeMarkIsClippedToTheBitmapWithoutRunningAway) {
  TBitmap bmp = whiteBitmap(50, 40);
  drawMark(bmp, false, 25, 20, 1000000);
  // The whole bitmap lies inside the pen of a mark that size.
  EXPECT_EQ(drawnBox(bmp), QRect(0, 0, 50, 40));
  TBitmap ell = whiteBitmap(50, 40);
  drawMark(ell, true, 25, 20, 1000000);
  EXPECT_EQ(drawnBox(ell), QRect(0, 0, 50, 40));
}

// Pure white is an overlay's transparent colour: a pen drawing in it on an overlay draws grey.
TEST(OverlayPen, OnlyPureWhiteDrawsGrey) {
  const struct {
    TColor chosen, drawn;
  } cases[] = {
      {clWhite, clGray}, {TColor(0x01FFFFFF), clGray},         {clBlack, clBlack}, {clRed, clRed},
      {clBlue, clBlue},  {TColor(0xFEFFFF), TColor(0xFEFFFF)}, {clGray, clGray},
  };
  for (const auto &c : cases)
    EXPECT_EQ(overlayPenColor(c.chosen), c.drawn) << std::hex << c.chosen;
}

} // namespace
