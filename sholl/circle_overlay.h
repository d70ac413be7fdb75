#pragma once
// Drawing the Sholl circles on the overlay. White is the overlay's transparent colour: every fill
// here is white, so only the outlines, the centre cross, the calibrated pattern's disc and the
// glyphs of its texts cover the image.
#include "vcl/colors.h"
#include <QString>
#include <QStringList>

class TCanvas;

// The circles' line design.
struct CircleDesign {
  int count = 7;
  int penWidth = 1;
  TColor colour = clBlack; // as chosen; white is drawn grey
};

// Paints the whole overlay white, circles and marks included.
void clearCircleOverlay(TCanvas &canvas, int width, int height);

// The circles count, count - 1, ..., 1 around the overlay's centre, outermost first, as outlines
// over an overlay that was just painted white, then the centre cross; a count outside 1 to 9 draws
// only the cross. Leaves the pen and a solid white brush set.
void drawCircles(TCanvas &canvas, int width, int height, const CircleDesign &design);

// The calibrated pattern: seven circles whatever the count, a black disc at the centre under the
// cross, the seven radius texts right of their circles and the unit after them.
void drawCalibratedPattern(TCanvas &canvas, int width, int height, const CircleDesign &design,
                           const QStringList &radiusTexts, const QString &unit);
