/*
 * Turns form resource values into control settings. Identifiers are matched against fixed name
 * tables through readIdent, a font style collects flags from a list of items, a colour is read
 * from the value's text, and a line list replaces a TStrings' contents.
 */
#include "vcl/property_values.h"

TAlignment readAlignment(const DfmValue &value, TAlignment fallback) {
  static const std::pair<const char *, TAlignment> names[] = {
      {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
  return readIdent(value, names, fallback);
}

Qt::Alignment toQtAlignment(TAlignment alignment) {
  switch (alignment) {
  case taCenter:
    return Qt::AlignHCenter;
  case taRightJustify:
    return Qt::AlignRight;
  // Left is also the answer for any value other than centre and right.
  default:
    return Qt::AlignLeft;
  }
}

bool readColor(const DfmValue &value, TColor &color) {
  return colorFromText(value.asText(), color);
}

int readFontStyle(const DfmValue &value) {
  static const std::pair<const char *, TFontStyle> names[] = {
      {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
  int style = 0;
  // Each item must match a name exactly; an unknown name adds nothing, and a repeated name sets
  // its flag only once.
  for (const QString &item : value.items)
    for (const auto &[name, flag] : names)
      if (item == QLatin1String(name))
        style |= flag;
  return style;
}

TCursor readCursor(const DfmValue &value, TCursor fallback) {
  static const std::pair<const char *, TCursor> names[] = {
      {"crDefault", crDefault},     {"crArrow", crArrow},        {"crCross", crCross},
      {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},  {"crSizeAll", crSizeAll},
      {"crHandPoint", crHandPoint}, {"crHourGlass", crHourGlass}};
  return readIdent(value, names, fallback);
}

void readLines(TStrings &lines, const DfmValue &value) {
  // Clearing first makes the value replace the lines, so an empty list leaves none.
  lines.Clear();
  for (const QString &s : value.items)
    lines.Add(s);
}
