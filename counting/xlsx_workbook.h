#pragma once
// A table's texts as a spreadsheet workbook (.xlsx): one sheet named "Data", table row r and
// column c in sheet row r + 1 and column c + 1. A text that is a number goes in as that number,
// every other text as text; an empty text leaves its cell empty. Names and labels are kept as
// typed: their columns are text whatever they hold, so an image named "0012" stays "0012".
#include "counting/print_layouts.h"
#include <QChar>
#include <QList>
#include <QString>

// True when the whole of `text` is a decimal number written with `decimalSeparator`: an optional
// sign, digits with at most one separator, an optional exponent ("12", "-0,5", "1.33E-5"); no
// blanks, no thousands separators. `value` is then the number.
bool spreadsheetNumber(const QString &text, QChar decimalSeparator, double &value);

// Writes a new workbook at `path`, numbers read with `decimalSeparator`; the cells of `textColumns`
// always go in as text. Raises EInOutError with the reason when it cannot be written.
void writeWorkbook(const TableTexts &table, const QString &path, QChar decimalSeparator,
                   const QList<int> &textColumns);
