#pragma once
// TStringGrid: a table of texts in which row 0 is a cell row like any other, shown as the fixed
// header; cells can be edited in place.
#include "vcl/controls.h"
#include <QStringList>
#include <vector>

class GridView;
class GridModel;

using TSetEditEvent = std::function<void(TComponent *Sender, int ACol, int ARow, const QString &Value)>;
// Our addition: lets a window refuse a typed text before it reaches the cell.
using TValidateEditEvent =
    std::function<void(TComponent *Sender, int ACol, int ARow, QString &Value, bool &Accept)>;

class TStringGrid : public TWinControl {
  VCL_CLASS(TStringGrid)
public:
  explicit TStringGrid(TComponent *AOwner);
  ~TStringGrid() override;

  // Cells[col][row]; reading outside the table gives "", writing outside it does nothing.
  QString Cells(int col, int row) const;
  void setCells(int col, int row, const QString &text);
  int ColCount() const { return colCount_; }
  void setColCount(int n);
  int RowCount() const { return rowCount_; }
  // Shrinking drops the last rows with their texts; growing adds empty rows.
  void setRowCount(int n);
  // Row `row` takes these texts as its cells (one for each column, the rest empty); the list is
  // shared, not copied cell by cell (a table filled from a file of a million rows).
  void setRowCells(int row, const QStringList &texts);
  // Row `row`'s texts as the grid holds them, shared, not copied; cells past the list's end are
  // empty (it may be shorter than ColCount).
  QStringList rowCells(int row) const;
  // Between these, cells change without the view being told one by one: it is told once, at the
  // outermost EndUpdate (filling a table of a million rows).
  void BeginUpdate();
  void EndUpdate();
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);
  int ColWidths(int col) const;
  void setColWidths(int col, int width);
  void setDefaultColWidth(int w);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(int h);
  // The focused cell; never in a fixed row or column.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void setCol(int col);
  void setRow(int row);
  // Ends an edit in place, taking its text through OnValidateEdit into the cell.
  void commitEdit();
  // Grows with every change of a cell's text or of the table's size: a result worked out from the
  // cells is still current while this stays the same.
  unsigned long long changeCount() const { return changeCount_; }
  TColor FixedColor = clBtnFace;
  bool setProperty(const QString &name, const DfmValue &value) override;
  void loaded() override;

  TSetEditEvent OnSetEditText;
  TValidateEditEvent OnValidateEdit;
  TNotifyEvent OnSelectCell;

  // For tests: type a text into a cell as a user would (through validation).
  void typeIntoCell(int col, int row, const QString &text);
  GridView *view() const;

private:
  static const Property<TStringGrid> properties_[];
  friend class GridModel;
  friend class GridView;
  void syncFocus();
  bool applyTypedText(int col, int row, QString text);
  void rebindPopup();
  std::vector<QStringList> cells_; // cells_[row][col]
  int colCount_ = 5, rowCount_ = 5, fixedRows_ = 1, fixedCols_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  std::vector<int> colWidths_;
  int col_ = 1, row_ = 1;
  bool editing_ = false; // cells can be typed into (the goEditing option)
  unsigned long long changeCount_ = 0;
  int updateDepth_ = 0;
  bool cellsChangedInUpdate_ = false;
  GridModel *model_;
};
