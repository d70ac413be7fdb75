#pragma once
// TFont: name, height in pixels (negative, as the form resources give it), colour and style.
#include "vcl/colors.h"
#include <QString>
#include <functional>

class QFont;

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont {
public:
  QString Name() const { return name_; }
  void setName(const QString &name);
  // Negative: character height in pixels; positive: cell height.
  int Height() const { return height_; }
  void setHeight(int height);
  // Points at 96 pixels per inch, as the classic Size property.
  int Size() const;
  void setSize(int points);
  TColor Color() const { return color_; }
  void setColor(TColor color);
  int Style() const { return style_; }
  void setStyle(int style);
  void Assign(const TFont &other);

  QFont toQFont() const;
  // Called after each change, so that the control that owns the font can apply it.
  std::function<void()> onChanged;

private:
  void changed() {
    if (onChanged)
      onChanged();
  }
  QString name_ = QStringLiteral("Tahoma");
  int height_ = -11;
  TColor color_ = clWindowText;
  int style_ = 0;
};

// Maps the classic Windows font names to the installed fonts that stand in for them.
void installFontSubstitutes();
