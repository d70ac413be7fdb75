/*
 * TFont holds a face name, a pixel height, a colour and a style bit set, and turns them into a
 * QFont. Each setter returns early on an unchanged value, so onChanged fires only on a real
 * change. Assign always fires it once, after copying all four values.
 */
#include "vcl/font.h"
#include <QFont>
#include <cmath>
#include <cstdlib>

void TFont::setName(const QString &name) {
  if (name_ == name)
    return;
  name_ = name;
  changed();
}

void TFont::setHeight(int height) {
  if (height_ == height)
    return;
  height_ = height;
  changed();
}

int TFont::Size() const {
  // Size = -Height * 72 / 96, rounded like MulDiv.
  return int(std::lround(-height_ * 72.0 / 96.0));
}

void TFont::setSize(int points) {
  // For example, 8 points gives 10.67, which rounds to 11, stored as height -11.
  setHeight(-int(std::lround(points * 96.0 / 72.0)));
}

void TFont::setColor(TColor color) {
  if (color_ == color)
    return;
  color_ = color;
  changed();
}

void TFont::setStyle(int style) {
  if (style_ == style)
    return;
  style_ = style;
  changed();
}

void TFont::Assign(const TFont &other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  style_ = other.style_;
  changed();
}

QFont TFont::toQFont() const {
  QFont font(name_);
  // A positive height includes the internal leading, about a fifth of the cell.
  int pixels = height_ < 0 ? -height_ : std::max(1, int(std::lround(height_ * 0.8)));
  font.setPixelSize(std::max(1, pixels));
  font.setBold(style_ & fsBold);
  font.setItalic(style_ & fsItalic);
  font.setUnderline(style_ & fsUnderline);
  font.setStrikeOut(style_ & fsStrikeOut);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

void installFontSubstitutes() {
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Segoe UI", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Calibri", {"Carlito", "DejaVu Sans"});
  QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}
