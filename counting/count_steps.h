#pragma once
// How a counted click and its undo change a count cell, over the cell's text.
#include <QString>

// A count cell as a count reads it: the empty text is 0. A text that is not a whole number raises
// EConvertError "'x' is not a valid integer value", before anything changes.
int readCountCell(const QString &text);

// The count after one more click. A count past the largest whole number a cell can hold raises, as
// the cell could not be read back.
int countedUp(int count);

// The count after an undo: one less, never below 0. A cell the user corrected to 0, emptied or
// pasted over holds no click left to take back, so it reads 0 while the click's mark still goes.
int countedDown(int count);
