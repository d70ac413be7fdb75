#pragma once
// The results under the Sholl data table, computed from the table's texts alone. Rows are the
// table's data rows 1 to RowCount - 1, each holding its cells from column 0 (the label) on:
// columns 1 to 7 the band counts, 8 the total, 9 the image name.
#include "counting/statistics.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int ShollBands = 7;
constexpr int ShollTotalColumn = 8;

struct ShollStatistics {
  int N = 0; // data rows
  // Per band 1 to 7: mean ± deviation of the counted cells, "0" when a band has none.
  std::array<QString, ShollBands> meanLabelsPerCircle; // Edit2 to Edit8
  // Band 1 shows N; bands 2 to 7 the number of counted cells.
  std::array<QString, ShollBands> cellsPerCircle; // Edit12 to Edit18
  // Percent of the data rows that reach each band, not yet cut ("100" for band 1).
  std::array<QString, ShollBands> cellProportion; // Edit1, Edit9, Edit38 to Edit42
  // Bands 1 to 7 and the total: mean ± deviation over the data rows, an empty cell being 0.
  std::array<QString, ShollBands + 1> meanTotalLabels; // Edit19, Edit45 to Edit51
  QString totalLabelsN;                                // Edit52
  // The band at which the mean maximum length lies: the counted band cells of all rows over N,
  // truncated; 0 when N is 0.
  int maximumCircle = 0;
};

// One table row as the statistics read it. It is a data row when its label contains "Data"
// (case-sensitive); only data rows make up N. Of its band and total cells (columns 1 to 8), a cell
// reads as 0 when empty and is counted when it is neither empty nor "0" (a text
// test: "00" is counted, with the value 0).
struct ShollCountRow {
  bool dataRow = false;
  std::array<int, ShollTotalColumn> value{};
  std::array<bool, ShollTotalColumn> counted{};
};
// `cells` holds columns 1 to 8 of the row; a present cell that is not a whole number raises
// EConvertError "'x' is not a valid integer value".
ShollCountRow readShollCountRow(const QString &label, const std::array<QString, ShollTotalColumn> &cells);

// The totals behind the results: whole numbers, so that a count can take one row's part out and
// put its new part in, in constant time, and the results are those of a full run over the rows.
class ShollTally {
public:
  void add(const ShollCountRow &row) { change(row, +1); }
  void remove(const ShollCountRow &row) { change(row, -1); }
  // Everything but the radius row and the maximum-length texts. Means and deviations are taken in
  // double precision from the exact totals; the proportions in extended precision.
  ShollStatistics statistics() const;

private:
  void change(const ShollCountRow &row, int sign);
  long long dataRows_ = 0;
  std::array<ValueTally, ShollBands> bands_;             // the counted cells of every row
  std::array<ValueTally, ShollTotalColumn> dataColumns_; // every cell of the data rows, empty as 0
};

ShollStatistics computeShollStatistics(const std::vector<ShollCountRow> &rows);
// The same over rows of texts, each holding its cells from column 0 on.
ShollStatistics computeShollStatistics(const QList<QStringList> &rows);

// The text of the mean maximum length (Edit43): "Circle m" without a confirmed calibration, the
// radius of circle m with one, and empty when no band 1 to 7 is reached.
QString maximumLengthText(int maximumCircle, bool calibrationConfirmed, const QStringList &radii);

// The last step of a statistics run: a result without "±" is cut two characters after its decimal
// separator; a mean ± deviation text was cut part by part already.
QString cutResultText(const QString &text);
