/*
 * Draws the area tool's hatch-button pictures and names them. hatchGlyph paints one black
 * rectangle on a small bitmap, filled in the brush style that redrawBrushStyle gives for the
 * hatch, and returns the image. hatchName maps each hatch to a fixed phrase.
 */
#include "counting/hatch_glyphs.h"

namespace {

constexpr int kGlyphWidth = 24;
constexpr int kGlyphHeight = 18;

} // namespace

QImage hatchGlyph(AreaHatch hatch) {
  TBitmap glyph;
  glyph.SetSize(kGlyphWidth, kGlyphHeight);
  TCanvas &canvas = glyph.Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = clBlack;
  canvas.Brush.Style = redrawBrushStyle(hatch);
  // The corners (1, 1) and (23, 17) keep the outline off the bitmap's edges.
  canvas.Rectangle(1, 1, kGlyphWidth - 1, kGlyphHeight - 1);
  return glyph.image();
}

QString hatchName(AreaHatch hatch) {
  switch (hatch) {
  case AreaHatch::Clear:
    return QStringLiteral("Outline only");
  case AreaHatch::Cross:
    return QStringLiteral("Cross hatch");
  case AreaHatch::Diagonal:
    return QStringLiteral("Diagonal hatch");
  case AreaHatch::Horizontal:
    return QStringLiteral("Horizontal hatch");
  case AreaHatch::Vertical:
    return QStringLiteral("Vertical hatch");
  }
  return {};
}
