#pragma once
// The pictures on the area tool's hatch buttons: a small rectangle in the pattern it draws.
#include "counting/area_rectangle.h"
#include <QImage>

QImage hatchGlyph(AreaHatch hatch);
// What a screen reader says for the button that shows the hatch's picture.
QString hatchName(AreaHatch hatch);
