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

// Running totals of whole-number values. A count changes one value and updates the totals in
// constant time; the block they give is the one computeStatsBlock gives for the same values, as
// the totals are exact integers whatever the order the values came in.
class ValueTally {
public:
  void add(int x);
  void remove(int x);
  long long count() const { return n_; }
  StatsBlock block() const;

private:
  long long n_ = 0;
  __int128 sum_ = 0;
  __int128 squares_ = 0;
};

// "mean ± deviation", both written by FloatToStr and cut to two decimals.
QString meanDeviationText(double mean, double deviation);
