#pragma once
// The layout of the Sholl data table and the rules of its rows, over plain texts and the grid
// that holds them.
#include "counting/datafile.h" // dataSetLabel, shared with the counting tools
#include "sholl/sholl_statistics.h"
#include <QList>
#include <QString>
#include <QStringList>

class TStringGrid;

constexpr int ShollColumns = 10;
constexpr int ShollLabelColumn = 0;
constexpr int ShollImageColumn = 9;

// The header row. The window writes "Total number of labels in image" over column 8; a table
// filled from a file handed over at start says "Total".
QStringList shollTableHeaders(bool handedOver = false);

// Count columns (the seven bands and the total) take only whole numbers or nothing.
bool isShollCountColumn(int column);

// The seven band cells (columns 1 to 7) of row `row` of a Sholl table as they read now; all empty
// while the table has no such row.
std::array<QString, ShollBands> shollBandCells(const TStringGrid &table, int row);

// A row's total: the sum of its seven band cells (`bands`, columns 1 to 7) as they read, an empty
// cell being 0, as text. It is written whenever a band of the row changes, so a total never
// disagrees with its own bands. With all seven bands empty nothing was counted and the total is
// empty as well, so that an empty row stays empty. A band that is not a whole number raises
// EConvertError, and so does a sum past the largest whole number a cell holds.
QString shollRowTotal(const std::array<QString, ShollBands> &bands);

// Why `text` (a whole number, or empty for a cell emptied) may not go into band `band` (1 to 7) of
// a row whose bands read `bands`: the row's total would then lie beyond what a cell holds, so the
// cell and its total would disagree. Empty when the text may go in.
QString shollBandRefusal(std::array<QString, ShollBands> bands, int band, const QString &text);

// Whether "New grid" must ask before emptying the table: some cell of columns 1 to 9 holds text
// (the labels of column 0 do not count).
bool shollTableHoldsData(const QList<QStringList> &rows);

// How a file's records fill the table: `rows` are its records, RowCount the table's row count
// with the header, and currentDataSet the Sholl window's data set afterwards. Read through the
// window's dialog, an empty row follows the records and is the current data set; handed over at
// start, no row follows and the next counted click adds it.
struct ShollTableFill {
  QList<QStringList> rows;
  int RowCount = 2;
  int currentDataSet = 1;
};
ShollTableFill shollTableFromRecords(const QList<QStringList> &records, bool handedOver);

// "Delete the last row" of a table whose data rows are `rows`: the last row goes, or the only data
// row is emptied and labelled "Data 1". The last remaining row becomes the current data set again,
// unless it holds counts: then the next counted click starts a new data set after it, so that a
// finished row is never counted over.
struct ShollRowDeletion {
  int RowCount = 2; // with the header row
  bool emptyOnlyRow = false;
  int currentDataSet = 1;
};
ShollRowDeletion deleteLastShollRow(const QList<QStringList> &rows);
