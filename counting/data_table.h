#pragma once
// The data table that every counting tool (simple counter, grid counter, area tool) carries on its
// right-hand panel: the grid of data sets, the statistics under it, the title, the data file with its
// buffer and saved flag, and the pop-up menu that edits cells and rows. All of its state lives in
// the window's own controls; the window keeps one DataTable, builds it in its constructor with what
// sets its tool apart, and lets it bind its handlers.
#include "counting/counting_controls.h"
#include "counting/datafile.h"
#include "counting/statistics.h"
#include "vcl/controls.h"
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

class TComponent;
struct CellInput;

// Shows why a data file was not read, under `title`: a refused tag with its own message, a broken
// file with its path and what is wrong. False, for the reader to return.
bool showDataFileRefusal(const DataFileReading &reading, const QString &path, const QString &title);

// The one rule before unsaved data is discarded: while `saved` says no, `question` is asked with
// Yes, No and Cancel under `title`, and Yes runs `save`. False on Cancel, or when a Yes did not
// lead to a saved file (dialog cancelled, write failed): the operation must stop.
bool saveBeforeDiscarding(const std::function<bool()> &saved, const std::function<void()> &save,
                          const QString &question, const QString &title);

// What sets one tool's table apart; each window passes its own.
struct DataTableOptions {
  // The tag its files carry and the tags it refuses.
  Tool tool = Tool::Counter;
  // Clicked as the last step of a table reset to rebuild the overlay; without one the reset writes
  // the header row and "Data 1" again instead.
  TButton *resetRepaint = nullptr;
  // Clicked once more after the reset when a data file is read.
  TButton *readRepaint = nullptr;
  // Reading a data file selects the new, empty row; otherwise the selection stays where it is.
  bool readSelectsNewRow = true;
  // Clicked by "Delete the last row" to empty the mark list; without one the lists are emptied here.
  TButton *markListReset = nullptr;
  // Clicked by "Delete the last row" after the marks are gone; without one the overlay is cleared.
  TButton *deleteRowRepaint = nullptr;
  // The columns that take only whole numbers: the counts, whose changes the statistics follow.
  int firstCountColumn = ValueColumn;
  int lastCountColumn = ValueColumn;
  // What "Copy row" copies and "Paste row" pastes: each column with the hidden edit that holds it.
  // Without any, the Value in Edit1 and the image name in Edit4.
  QList<QPair<int, TEdit *>> rowClipboard;
  // "Delete the last row" as the window does it; without one the table does it as above.
  std::function<void()> deleteRow;
  // Called after one count cell, (`col`, `row`), was typed, pasted or emptied in place, before the
  // statistics follow: a table whose row holds a total of its counts writes it there.
  std::function<void(int col, int row)> countCellEdited;
  // Asked before count cell (`col`, `row`) takes `text` (a whole number, or empty when the cell is
  // emptied) typed, pasted or emptied in place: the message that refuses it, or nothing. A table
  // whose row holds a total of its counts refuses a count that total could not hold.
  std::function<QString(int col, int row, const QString &text)> countCellRefusal;
  // "Save file" rebuilds the buffer from the table before its dialog, whatever the answer (the
  // Sholl table); otherwise only once the file is written.
  bool bufferBeforeDialog = false;
};

class DataTable {
public:
  DataTable(const CountingControls &controls, const DataTableOptions &options);
  DataTable(const DataTable &) = delete;
  DataTable &operator=(const DataTable &) = delete;

  // Binds the handlers below to the components' events ("Open file" is bound by the window, which
  // picks ButtonAbrirListaClick2 or ButtonAbrirListaClick22).
  void bindEvents();
  // Binds only typing into cells, the pop-up menu and the title (a window that handles its
  // statistics, file and resets itself).
  void bindEditing();

  Tool tool() const { return options_.tool; }

  // Statistics of the Value column into EditN and EditMean.
  void BtnMeanClick(TComponent *Sender);
  // A count is about to change the last row's Value: true when the statistics shown are those of
  // the table as it is, so that valueCounted can update them without reading every row.
  bool statisticsCurrent() const;
  // After a count changed the last row's Value from `before` (empty for none) to `after`: the
  // statistics follow, updated from their totals when `wereCurrent`, recomputed otherwise.
  void valueCounted(bool wereCurrent, const QString &before, int after);
  // Column widths from the longest texts.
  void BtnCellSizeClick(TComponent *Sender);
  // Table reset: buffer, marks, rows and labels.
  void BtnBorrarDataClick(TComponent *Sender);
  // List reset: buffer, statistics, marks and the current label.
  void BtnDeleteListClick(TComponent *Sender);

  // The pop-up menu and its items.
  void StringGrid1MouseDown(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void CopyCell1Click(TComponent *Sender);
  void PasteCell1Click(TComponent *Sender);
  void DeleteCell1Click(TComponent *Sender);
  void CopyRow1Click(TComponent *Sender);
  void PasteRow1Click(TComponent *Sender);
  void DeleteRow1Click(TComponent *Sender);
  // Typing into a cell: line breaks become blanks, a Value that is not a whole number is refused.
  void StringGrid1ValidateEdit(TComponent *Sender, int ACol, int ARow, QString &Value, bool &Accept);
  // A typed change is a change of the data: the saved flag goes, the statistics follow the Value.
  void StringGrid1SetEditText(TComponent *Sender, int ACol, int ARow, const QString &Value);

  // "Save file". Leaves RBsaved unchecked when nothing was written (dialog cancelled, write failed),
  // so that a flow that saves before discarding can stop.
  void BtnSalvarListaClick(TComponent *Sender);
  // The reader behind "Open file": the open dialog, then readDataFile.
  void BtnAbrirDataClick(TComponent *Sender);
  // "Open file" of the simple counter and of the grid counter and area tool (the same steps).
  void ButtonAbrirListaClick2(TComponent *Sender);
  void ButtonAbrirListaClick22(TComponent *Sender);
  // "New List".
  void BtnNewListClick(TComponent *Sender);
  void EditTitleChange(TComponent *Sender);
  // A click on the buffer list: its first line, the tag, cannot be changed.
  void ListBox1Click2(TComponent *Sender);

  // Reads a data file into the table as "Open file" does after its dialog. The whole file is
  // checked first: a refused or broken file shows its message and changes nothing. False then.
  bool readDataFile(const QString &path);
  // The same for bytes already read (the welcome window's hand-off of a file named at start).
  bool readDataBytes(const QByteArray &bytes, const QString &path);

  bool saved() const;
  // The one rule before unsaved data is discarded: while data is unsaved, `question` is asked
  // (Yes/No/Cancel) and Yes saves. False on Cancel, or when a Yes did not lead to a saved file
  // (dialog cancelled, write failed): the operation must stop.
  bool saveBeforeDiscarding(const QString &question);
  // "This will delete data. Do you want to save?", asked before a file is opened over the data.
  static const QString DiscardQuestion;
  // "Data changed. Do you want to save?", asked before a window with unsaved data closes.
  static const QString ChangedQuestion;
  // The header row "Data", "Value", "Image".
  void writeHeaders();
  // The header row and "Data 1" in the first data row, as a fresh window shows them.
  void writeHeadersAndFirstLabel();
  // Clears the saved flag (RBsaved unchecked).
  void markUnsaved();
  // The table's data rows 1 to RowCount - 1, each with its ColCount cells.
  QList<QStringList> dataRows() const;

private:
  void markSaved();
  // The lines of the data file the table makes, in the buffer's encoding.
  TStrings fileLines() const;
  // LabelCellNum := n, LabelCell := "Data n".
  void setCurrentDataSet(int n);
  QStringList rowCells(int row) const;
  void emptyMarkList();
  // The focused cell, when it is a data cell.
  bool focusedCell(int &col, int &row) const;
  bool isCountColumn(int col) const;
  // A text about to go into cell (`col`, `row`) in place: the shared rules for any cell, then the
  // table's own refusal of a count.
  CellInput checkedInput(int col, int row, const QString &typed) const;
  // After an edit of a cell in column `col`: the data is unsaved, the statistics follow the Value.
  void cellChanged(int col);
  // After an edit of the one cell (`col`, `row`) in place: as cellChanged, with the table's own step
  // for a count cell (the row's total) before the statistics.
  void oneCellChanged(int col, int row);
  // Fills the table from an accepted reading; shows the message of a refused or broken one.
  bool takeReading(const DataFileReading &reading, const QString &path);

  void showStatistics(const StatsBlock &block);

  const CountingControls &ui;
  DataTableOptions options_;
  // The totals behind the statistics shown, and the grid's change count they belong to.
  ValueTally tally_;
  unsigned long long tallyChangeCount_ = 0;
  bool tallyValid_ = false;
  DataFileLayout layout_;
  bool typedChange_ = false;
  bool showingRefusal_ = false;
};
