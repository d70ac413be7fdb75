#pragma once
// TCanvas: drawing on a bitmap's pixels with the pen modes the windows use and the classic rules
// for which pixels a shape covers.
#include "vcl/colors.h"
#include "vcl/font.h"
#include <QPoint>
#include <QRect>
#include <QString>

class QImage;
class TBitmap;
class PixelCoverage;

enum TPenMode { pmCopy, pmNotXor, pmXor, pmNot };
enum TPenStyle { psSolid, psDash, psDot, psClear };
// The hatches fill only their lines, in the brush colour, on an 8-pixel pattern fixed to the
// bitmap's own pixels; the gaps between the lines are left unpainted.
enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
  explicit TCanvas(TBitmap *target) : target_(target) {}
  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // Draws from the pen position to (x, y). A one-pixel pen leaves (x, y) out; a wider pen has
  // round ends and covers it. A line of no length draws nothing.
  void LineTo(int x, int y);
  // The outline runs along the box (x1, y1)-(x2, y2) without its right and bottom edge; a pen
  // w wide over an outline at c covers c - w div 2 to c + (w - 1) div 2, with round corners.
  // The brush fills inside the pen. Pen mode applies to the pen and the brush alike; every
  // pixel is drawn once.
  void Rectangle(int x1, int y1, int x2, int y2);
  // The ellipse inscribed in the same outline box, with the same pen and brush rules.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Fills with the brush, right and bottom edges excluded.
  void FillRect(const QRect &r);
  TColor Pixel(int x, int y) const;
  void setPixel(int x, int y, TColor color);
  void TextOut(int x, int y, const QString &text);
  void Draw(int x, int y, const TBitmap &source);
  void StretchDraw(const QRect &r, const QImage &source);
  QPoint PenPos() const { return penPos_; }

private:
  void span(int y, int x0, int x1, TColor color, TPenMode mode);
  void plot(int x, int y, TColor color, TPenMode mode) { span(y, x, x, color, mode); }
  void hatchSpan(int y, int x0, int x1, TColor color, TPenMode mode);
  void apply(PixelCoverage &pen, PixelCoverage &brush);
  TBitmap *target_;
  QPoint penPos_;
};
