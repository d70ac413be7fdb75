#pragma once
// Readers for the kinds of values that several classes' property tables share: identifiers
// naming an enumeration value, alignments, colours, font styles and lists of texts.
#include "vcl/controls.h"
#include "vcl/strings.h"
#include <utility>

// The enumeration value an identifier names; fallback for a name not in the list.
template <class E, size_t N>
E readIdent(const DfmValue &value, const std::pair<const char *, E> (&names)[N], E fallback) {
  for (const auto &[name, e] : names)
    if (value.text == QLatin1String(name))
      return e;
  return fallback;
}

TAlignment readAlignment(const DfmValue &value, TAlignment fallback = taLeftJustify);
// The horizontal Qt alignment of a classic one.
Qt::Alignment toQtAlignment(TAlignment alignment);
// False (and color untouched) when the value names no colour.
bool readColor(const DfmValue &value, TColor &color);
// A set of fsBold, fsItalic, fsUnderline and fsStrikeOut.
int readFontStyle(const DfmValue &value);
TCursor readCursor(const DfmValue &value, TCursor fallback);
// Replaces the lines with the value's list of texts.
void readLines(TStrings &lines, const DfmValue &value);
