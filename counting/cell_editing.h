#pragma once
// The rules behind typing, pasting and deleting in a counting table.
#include <QString>

// A cell or a title is one line of its data file: every line break (CR LF, a lone CR or LF)
// becomes one blank, and so does a NUL, which would make the file unreadable as text.
QString withoutLineBreaks(const QString &text);

// "'x' is not a valid integer value", the refusal of a count cell that is not a whole number.
QString notAnIntegerMessage(const QString &text);

// A text about to go into a cell by typing or pasting. Its line breaks become blanks first; a count
// column then takes only the empty text or a whole number, anything else is refused and the cell
// keeps what it held.
struct CellInput {
  bool accepted = true;
  QString text;  // what the cell gets when accepted
  QString error; // the message shown when refused
};
CellInput checkCellInput(const QString &typed, bool countColumn);

// "Delete the last row" of a counting table with `rowCount` rows (header included, never below 2):
// the last row goes, or the only data row is emptied and labelled "Data 1"; the last remaining row
// becomes the current data set.
struct LastRowDeletion {
  int RowCount = 2;          // the table's row count afterwards
  bool emptyOnlyRow = false; // row 1 is emptied and labelled "Data 1" instead of removed
  QString LabelCellNum;      // the current data set's number
  QString LabelCell;         // "Data " followed by it
};
LastRowDeletion deleteLastRow(int rowCount);
