/*
 * Converts between TColor's $00BBGGRR layout and QColor, reads a colour from the text of a form
 * resource, and picks the colour a pen draws in on an overlay. The conversions carry only the red,
 * green and blue bytes: the high byte of a TColor is dropped on the way to QColor and comes back
 * as zero.
 */
#include "vcl/colors.h"
#include <utility>

// The low byte is red, so clNavy, 0x800000, gives red 0, green 0 and blue 128.
QColor toQColor(TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The inverse of toQColor; the QColor's alpha channel is not kept.
TColor fromQColor(const QColor &color) {
  return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}

bool colorFromText(const QString &text, TColor &color) {
  static const std::pair<const char *, TColor> names[] = {{"clBlack", clBlack},
                                                          {"clMaroon", clMaroon},
                                                          {"clGreen", clGreen},
                                                          {"clOlive", clOlive},
                                                          {"clNavy", clNavy},
                                                          {"clPurple", clPurple},
                                                          {"clTeal", clTeal},
                                                          {"clGray", clGray},
                                                          {"clSilver", clSilver},
                                                          {"clRed", clRed},
                                                          {"clLime", clLime},
                                                          {"clYellow", clYellow},
                                                          {"clBlue", clBlue},
                                                          {"clFuchsia", clFuchsia},
                                                          {"clAqua", clAqua},
                                                          {"clWhite", clWhite},
                                                          {"clMoneyGreen", clMoneyGreen},
                                                          {"clSkyBlue", clSkyBlue},
                                                          {"clCream", clCream},
                                                          {"clBtnFace", clBtnFace},
                                                          {"clWindow", clWindow},
                                                          {"clWindowText", clWindowText},
                                                          {"clHighlight", 0xD77800},
                                                          {"clMenu", clBtnFace},
                                                          {"clInfoBk", 0xE1FFFF},
                                                          {"clBtnText", clBlack},
                                                          {"clGrayText", clGray},
                                                          {"clHotLight", 0xCC6600}};
  // Names are tried first and without regard to case, so "CLRED" finds clRed before any number is
  // parsed.
  for (const auto &[name, value] : names)
    if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      color = value;
      return true;
    }
  bool ok = false;
  // A leading $ marks hexadecimal, so "$FF" gives 255, which is clRed; any other text is read as
  // decimal.
  long long v = text.startsWith('$') ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
  // Only the low 24 bits are kept, so "$01FF0000" gives 0xFF0000, which is clBlue. When the parse
  // fails, color keeps the value it had.
  if (ok)
    color = TColor(v & 0xFFFFFF);
  return ok;
}

TColor overlayPenColor(TColor chosen) {
  // The overlay compares the red, green and blue bytes only.
  return (chosen & 0xFFFFFF) == clWhite ? clGray : chosen;
}
