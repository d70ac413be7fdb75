#pragma once
// Drawing counted clicks on a counting overlay. Only the click points are stored (MarkList); the
// shape, colour and size are the window's current ones whenever a mark is drawn.
#include "counting/marks.h"
#include "vcl/colors.h"

class TCanvas;
class TStrings;

enum class MarkShape { Rectangle, Ellipse };

struct MarkStyle {
  MarkShape shape = MarkShape::Rectangle;
  TColor color = clRed;
  int size = kDesignMarkSize;
};

// Pen s pixels wide in copy mode, pen and brush in the mark colour. The brush style stays as the
// overlay's last drawing left it.
void prepareMarkPen(TCanvas &canvas, const MarkStyle &style);

// One mark at the click point (x, y) with the corners of markCorners, in the pen and brush that
// prepareMarkPen set.
void drawMark(TCanvas &canvas, int x, int y, const MarkStyle &style);

// RepaintMarks: every stored mark, first to last, in the current style, with the origin at the
// overlay's top left. Clears nothing itself. xs and ys hold the points as decimal text; an item
// that is not a whole number raises EConvertError before anything of that mark is drawn.
void RepaintMarks(TCanvas &canvas, const TStrings &xs, const TStrings &ys, const MarkStyle &style);
