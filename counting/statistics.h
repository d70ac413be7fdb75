#pragma once
// The statistics under a counting table and the number cutting they use.
#include <QString>
#include <QStringList>

// Cuts a number's text k characters after its first "," (else its first "."); never rounds.
// A text with neither comes back unchanged. The exponent of a number in exponent form is kept,
// so "1.33333333333333E-5" cut at 2 is "1.33E-5".
QString CutToDecimals(const QString &text, int k);

// What the two edits under a table show: EditN and EditMean.
struct StatsBlock {
  int n = 0;        // the cells that hold a value (empty cells are skipped, "0" counts)
  QString nText;    // for EditN; empty when n is 0, and EditN then keeps what it shows
  QString meanText; // for EditMean: "mean ± deviation", or "0" when n is 0
};

// Mean and population deviation (divisor n) of the non-empty cells, in double precision, each
// written by FloatToStr with the user's decimal separator and cut to two decimals. A non-empty cell
// that is not a whole number raises EConvertError "'x' is not a valid integer value".
StatsBlock computeStatsBlock(const QStringList &cells);

// "mean ± deviation", both written by FloatToStr and cut to two decimals.
QString meanDeviationText(double mean, double deviation);
