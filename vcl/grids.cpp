/*
 * TStringGrid keeps its cell texts in cells_, one QStringList per row, and a row may hold fewer
 * texts than there are columns. GridModel shows these to a QTableView subclass, GridView, by
 * reading the grid's fields directly. An edit goes from the delegate's editor through setData to
 * applyTypedText, which runs OnValidateEdit, stores the text with setCells, then runs
 * OnSetEditText. The fixed rows are hidden in the table and painted instead by FixedRowsHeader,
 * which serves as the horizontal header. Every real change of the cells raises changeCount_.
 * Changes made between BeginUpdate and EndUpdate are reported in one signal at the end.
 */
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/property_values.h"
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// More characters than any screen shows across: a longer text is drawn only this far, so that a
// cell holding megabytes of text (a label pasted from elsewhere) does not stall every repaint.
// Reading and editing the cell still give its whole text.
constexpr qsizetype kDrawnCellLength = 4096;

// Applied to the display role and to the fixed-row header only, so long texts are never cut where
// they are read or edited.
QString drawnText(const QString &text) {
  return text.size() > kDrawnCellLength ? text.left(kDrawnCellLength) : text;
}

} // namespace

class GridModel : public QAbstractTableModel {
public:
  explicit GridModel(TStringGrid *grid) : grid_(grid) {}
  // A flat table: only the root index has rows and columns.
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : grid_->rowCount_; }
  int columnCount(const QModelIndex &parent) const override {
    return parent.isValid() ? 0 : grid_->colCount_;
  }
  QVariant data(const QModelIndex &index, int role) const override {
    // Display gets the shortened text and editing gets the full text. Fixed cells get FixedColor
    // as their background.
    if (role == Qt::DisplayRole)
      return drawnText(grid_->Cells(index.column(), index.row()));
    if (role == Qt::EditRole)
      return grid_->Cells(index.column(), index.row());
    if (role == Qt::BackgroundRole && isFixed(index))
      return toQColor(grid_->FixedColor);
    return {};
  }
  bool setData(const QModelIndex &index, const QVariant &value, int role) override {
    if (role != Qt::EditRole)
      return false;
    bool ok = false;
    // setData reports false when OnValidateEdit refuses the text, and the typed text is then not
    // stored.
    vclGuard([&] { ok = grid_->applyTypedText(index.column(), index.row(), value.toString()); });
    return ok;
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    // Fixed cells can be neither selected nor edited. The other cells become editable only when
    // the Options property included goEditing.
    if (isFixed(index))
      return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_->editing_)
      f |= Qt::ItemIsEditable;
    return f;
  }
  bool isFixed(const QModelIndex &index) const {
    // A cell is fixed when its row is one of the fixed rows or its column one of the fixed
    // columns.
    return index.row() < grid_->fixedRows_ || index.column() < grid_->fixedCols_;
  }
  void cellChanged(int col, int row) {
    QModelIndex i = index(row, col);
    emit dataChanged(i, i);
  }
  void allCellsChanged() {
    // One signal covers the whole table instead of one for each cell.
    if (grid_->rowCount_ > 0 && grid_->colCount_ > 0)
      emit dataChanged(index(0, 0), index(grid_->rowCount_ - 1, grid_->colCount_ - 1));
  }
  void reset() {
    // Nothing happens between begin and end: views read the counts and data again, as after a
    // change of columns or fixed rows.
    beginResetModel();
    endResetModel();
  }
  void rowsChanged(int oldCount, int newCount) {
    // Example: going from 5 rows to 8 reports rows 5–7 as inserted; going from 8 rows to 5 reports
    // rows 5–7 as removed.
    if (newCount > oldCount) {
      beginInsertRows({}, oldCount, newCount - 1);
      endInsertRows();
    } else if (newCount < oldCount) {
      beginRemoveRows({}, newCount, oldCount - 1);
      endRemoveRows();
    }
  }

private:
  TStringGrid *grid_;
};

// The popup menu's shortcuts also act while a cell is edited: the edit is taken into the cell first.
class EditorShortcuts : public QObject {
public:
  EditorShortcuts(TStringGrid *grid, QObject *parent) : QObject(parent), grid_(grid) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    // Both the ShortcutOverride and the KeyPress are checked. Accepting the override keeps the key
    // from being taken as a window shortcut, so it arrives as a key press, where the item runs.
    // Returning true keeps the editor from also typing the key.
    QKeySequence pressed(ke->keyCombination());
    if (!grid_->PopupMenu)
      return false;
    for (int i = 0; i < grid_->PopupMenu->Count(); ++i) {
      TMenuItem *item = grid_->PopupMenu->Items(i);
      // The first enabled item with a matching shortcut wins. The edit is stored before the item
      // runs, so the item sees the typed text in the cell.
      if (item->ShortCut() && shortCutToKeySequence(item->ShortCut()) == pressed && item->Enabled()) {
        if (event->type() == QEvent::KeyPress) {
          grid_->commitEdit();
          vclGuard([&] { item->Click(); });
        }
        event->accept();
        return true;
      }
    }
    return false;
  }

private:
  TStringGrid *grid_;
};

class GridDelegate : public QStyledItemDelegate {
public:
  GridDelegate(TStringGrid *grid, QObject *parent) : QStyledItemDelegate(parent), grid_(grid) {}
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;

private:
  TStringGrid *grid_;
};

// The fixed rows, drawn in the header above the scrolled cells: they keep their place while the
// other rows scroll, and follow the columns' widths and the sideways scrolling as a header does.
class FixedRowsHeader : public QHeaderView {
public:
  explicit FixedRowsHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {
    setObjectName("fixedRows");
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
  }
  // The grid is known once it is fully built (it gives the view its model then).
  void attach(TStringGrid *grid) { grid_ = grid; }
  // Capped at the row count. It is 0 until the grid is attached, and after detach.
  int fixedRowCount() const { return grid_ ? std::min(grid_->FixedRows(), grid_->RowCount()) : 0; }
  QSize sizeHint() const override {
    int height = 0;
    for (int r = 0; r < fixedRowCount(); ++r)
      height += grid_->DefaultRowHeight();
    return {QHeaderView::sizeHint().width(), height};
  }

protected:
  // Called once for each column section. Every fixed row of that column is drawn as a cell:
  // FixedColor, the shortened text, then right and bottom lines in the style's grid-line colour.
  void paintSection(QPainter *painter, const QRect &rect, int column) const override {
    if (!grid_)
      return;
    const QColor line =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
    const int rowHeight = grid_->DefaultRowHeight();
    painter->save();
    for (int r = 0; r < fixedRowCount(); ++r) {
      const QRect cell(rect.left(), rect.top() + r * rowHeight, rect.width(), rowHeight);
      painter->fillRect(cell, toQColor(grid_->FixedColor));
      painter->setPen(palette().color(QPalette::Text));
      painter->drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        drawnText(grid_->Cells(column, r)));
      painter->setPen(line);
      painter->drawLine(cell.topRight(), cell.bottomRight());
      painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    painter->restore();
  }

private:
  TStringGrid *grid_ = nullptr;
};

class GridView : public QTableView {
public:
  // The custom header replaces the standard one, and the row header is hidden. Typing any key
  // starts an edit, as does a double click.
  explicit GridView(TStringGrid *grid) : grid_(grid), fixedRows_(new FixedRowsHeader(this)) {
    setHorizontalHeader(fixedRows_);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setItemDelegate(new GridDelegate(grid, this));
  }
  void detach() {
    // Used before the grid is destroyed, so that the view's callbacks and the header's painting no
    // longer reach it.
    grid_ = nullptr;
    fixedRows_->attach(nullptr);
  }
  bool isEditing() const { return state() == QAbstractItemView::EditingState; }
  void commit() {
    // The QPointer becomes null once the editor is destroyed. commitData stores the text through
    // setData before the editor is closed.
    if (editor && isEditing()) {
      QWidget *open = editor;
      commitData(open);
      closeEditor(open, QAbstractItemDelegate::NoHint);
    }
  }
  void setModel(QAbstractItemModel *model) override {
    QTableView::setModel(model);
    // The header is attached only while the view has a model. A model reset lays out the fixed
    // rows again.
    fixedRows_->attach(model ? grid_ : nullptr);
    if (model) {
      connect(model, &QAbstractItemModel::modelReset, this, [this] { layoutFixedRows(); });
      connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from) {
        // Only the first index of a change is checked; allCellsChanged starts at row 0, so it
        // always repaints the header.
        if (grid_ && from.row() < grid_->FixedRows())
          fixedRows_->viewport()->update();
      });
    }
    layoutFixedRows();
  }
  FixedRowsHeader *fixedRowsHeader() const { return fixedRows_; }
  QPointer<QWidget> editor;
  // The fixed rows show in the header only: the scrolled cells leave them out.
  void layoutFixedRows() {
    if (!grid_ || !model())
      return;
    const int fixed = fixedRows_->fixedRowCount();
    // Only rows up to FixedRows()+1 are visited, so a large table is not walked through. Example:
    // with FixedRows 1 and 100 rows, row 0 is hidden, row 1 is shown and rows from 2 on are left
    // untouched.
    for (int r = 0; r < std::min(model()->rowCount(), grid_->FixedRows() + 1); ++r)
      if (isRowHidden(r) != (r < fixed))
        setRowHidden(r, r < fixed);
    // With no fixed rows the header is hidden; otherwise its height is fixed to fit them.
    fixedRows_->setVisible(fixed > 0);
    fixedRows_->setFixedHeight(fixedRows_->sizeHint().height());
    updateGeometries();
    fixedRows_->viewport()->update();
  }

protected:
  void mousePressEvent(QMouseEvent *event) override {
    // A right click opens the menu without moving the focused cell.
    if (event->button() == Qt::RightButton)
      return;
    QTableView::mousePressEvent(event);
  }
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override {
    QTableView::currentChanged(current, previous);
    // Takes the new current cell into col_ and row_ and runs OnSelectCell.
    if (grid_ && current.isValid())
      grid_->syncFocus();
  }
  void rowsInserted(const QModelIndex &parent, int start, int end) override {
    QTableView::rowsInserted(parent, start, end);
    // Rows inserted at or above the fixed region may need hiding, so the layout is done again.
    // Example: with FixedRows 1, growing from 1 row starts at row 1, and 1 ≤ 1.
    if (grid_ && start <= grid_->FixedRows())
      layoutFixedRows();
  }

private:
  TStringGrid *grid_;
  FixedRowsHeader *fixedRows_;
};

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
  // The editor owns its shortcut filter, so the filter goes when the editor does. The view keeps a
  // pointer to the editor so that commitEdit can reach it.
  QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
  editor->installEventFilter(new EditorShortcuts(grid_, editor));
  grid_->view()->editor = editor;
  return editor;
}

TStringGrid::TStringGrid(TComponent *AOwner)
    : TWinControl(AOwner, new GridView(this)), model_(new GridModel(this)) {
  setColor(clWindow);
  // One row list for each row, all empty: a cell holds text only once it is set.
  cells_.assign(size_t(rowCount_), QStringList());
  // New rows take the default height from the header: no row is sized one by one, so a table of a
  // million rows grows in one step.
  view()->verticalHeader()->setMinimumSectionSize(0);
  view()->verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
  view()->setModel(model_);
  // The control's mouse events come from the viewport, in the grid's coordinates.
  struct ViewportMouse : QObject {
    TStringGrid *grid;
    explicit ViewportMouse(TStringGrid *g) : QObject(g->view()), grid(g) {}
    bool eventFilter(QObject *watched, QEvent *e) override {
      if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
        return false;
      auto *me = static_cast<QMouseEvent *>(e);
      // Positions on both viewports are mapped to the view, which is the grid's own widget.
      // Returning false lets the table handle the click as usual.
      QPoint p = static_cast<QWidget *>(watched)->mapTo(grid->view(), me->position().toPoint());
      TMouseButton b = mouseButtonOf(me->button());
      TShiftState shift = shiftStateOf(me->modifiers(), me->buttons());
      if (e->type() == QEvent::MouseButtonPress)
        vclGuard([&] { grid->mouseDown(b, shift, p.x(), p.y()); });
      else
        vclGuard([&] { grid->mouseUp(b, shift, p.x(), p.y()); });
      return false;
    }
  };
  auto *mouse = new ViewportMouse(this);
  view()->viewport()->installEventFilter(mouse);
  // Clicks on the fixed rows reach the grid too, through the header's viewport.
  view()->fixedRowsHeader()->viewport()->installEventFilter(mouse);
  for (int c = 0; c < colCount_; ++c)
    view()->setColumnWidth(c, defaultColWidth_);
}

TStringGrid::~TStringGrid() {
  // The view is detached and given no model before model_ is deleted, so it never holds a deleted
  // model.
  if (widget()) {
    view()->detach();
    view()->setModel(nullptr);
  }
  delete model_;
}

GridView *TStringGrid::view() const {
  return static_cast<GridView *>(widget());
}

QString TStringGrid::Cells(int col, int row) const {
  // Out-of-range cells read as empty, as does a column past the texts stored for that row.
  if (row < 0 || row >= rowCount_ || col < 0)
    return {};
  const QStringList &r = cells_[size_t(row)];
  return col < r.size() ? r[col] : QString();
}

void TStringGrid::setCells(int col, int row, const QString &text) {
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_)
    return;
  QStringList &r = cells_[size_t(row)];
  if (r.isEmpty())
    r.reserve(colCount_);
  // The row is padded with empty texts up to the column. Example: setting column 3 of an empty row
  // gives "", "", "", text.
  while (r.size() <= col)
    r.append(QString());
  // Setting the same text again counts no change and sends no signal.
  if (r[col] == text)
    return;
  r[col] = text;
  ++changeCount_;
  if (updateDepth_ > 0)
    cellsChangedInUpdate_ = true;
  else
    model_->cellChanged(col, row);
}

QStringList TStringGrid::rowCells(int row) const {
  if (row < 0 || row >= rowCount_)
    return {};
  const QStringList &r = cells_[size_t(row)];
  // At most ColCount texts are returned, and fewer when the row's later texts were never set.
  return r.size() > colCount_ ? r.mid(0, colCount_) : r;
}

void TStringGrid::setRowCells(int row, const QStringList &texts) {
  if (row < 0 || row >= rowCount_)
    return;
  QStringList &r = cells_[size_t(row)];
  // Compared before trimming. Every column of the row is then reported, because its texts may have
  // grown or shrunk.
  if (r == texts)
    return;
  r = texts.size() > colCount_ ? texts.mid(0, colCount_) : texts;
  ++changeCount_;
  if (updateDepth_ > 0) {
    cellsChangedInUpdate_ = true;
    return;
  }
  for (int c = 0; c < colCount_; ++c)
    model_->cellChanged(c, row);
}

void TStringGrid::BeginUpdate() {
  ++updateDepth_;
}

void TStringGrid::EndUpdate() {
  // Only the outermost EndUpdate reports, and only if a cell changed meanwhile. An EndUpdate
  // without a BeginUpdate does nothing. Example: Begin, Begin, setCells, End, End sends one
  // signal, at the last End.
  if (updateDepth_ == 0 || --updateDepth_ > 0 || !cellsChangedInUpdate_)
    return;
  cellsChangedInUpdate_ = false;
  model_->allCellsChanged();
}

void TStringGrid::setColCount(int n) {
  // At least one column. Unlike setRowCount, this also runs when the count is unchanged. After the
  // reset the widths are set again and the current cell is read back.
  n = std::max(1, n);
  colCount_ = n;
  ++changeCount_;
  for (QStringList &r : cells_)
    while (r.size() > n)
      r.removeLast();
  model_->reset();
  for (int c = 0; c < colCount_; ++c)
    view()->setColumnWidth(c, ColWidths(c));
  syncFocus();
}

void TStringGrid::setRowCount(int n) {
  n = std::max(1, n);
  int old = rowCount_;
  if (n == old)
    return;
  ++changeCount_;
  // When shrinking, the removal is reported before the rows go. When growing, the rows exist
  // before the model reports them, so views reading the new rows find them.
  if (n < old)
    model_->rowsChanged(old, n), rowCount_ = n, cells_.resize(size_t(n));
  else
    cells_.resize(size_t(n)), rowCount_ = n, model_->rowsChanged(old, n);
  // A current row past the new end moves to the last row.
  if (row_ >= rowCount_)
    setRow(rowCount_ - 1);
  view()->layoutFixedRows();
}

void TStringGrid::setFixedRows(int n) {
  fixedRows_ = std::max(0, n);
  // The reset makes the view lay out the fixed rows again through its modelReset connection.
  model_->reset();
}

void TStringGrid::setFixedCols(int n) {
  fixedCols_ = std::max(0, n);
  model_->reset();
}

int TStringGrid::ColWidths(int col) const {
  // -1 means the column has no width of its own. Example: setColWidths(5, 80) on an empty list
  // leaves columns 0–4 at -1, so they use the default width.
  return col >= 0 && size_t(col) < colWidths_.size() && colWidths_[size_t(col)] >= 0 ? colWidths_[size_t(col)]
                                                                                     : defaultColWidth_;
}

void TStringGrid::setColWidths(int col, int width) {
  if (col < 0)
    return;
  if (colWidths_.size() <= size_t(col))
    colWidths_.resize(size_t(col) + 1, -1);
  colWidths_[size_t(col)] = width;
  view()->setColumnWidth(col, width);
}

void TStringGrid::setDefaultColWidth(int w) {
  defaultColWidth_ = w;
  // Columns with a width of their own keep it.
  for (int c = 0; c < colCount_; ++c)
    view()->setColumnWidth(c, ColWidths(c));
}

void TStringGrid::setDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  view()->verticalHeader()->setDefaultSectionSize(h);
  view()->layoutFixedRows();
}

void TStringGrid::setCol(int col) {
  // Both are clamped into the grid. Moving the view's current cell comes back through
  // currentChanged to syncFocus.
  col_ = std::clamp(col, 0, colCount_ - 1);
  view()->setCurrentIndex(model_->index(row_, col_));
}

void TStringGrid::setRow(int row) {
  row_ = std::clamp(row, 0, rowCount_ - 1);
  view()->setCurrentIndex(model_->index(row_, col_));
}

void TStringGrid::syncFocus() {
  QModelIndex i = view()->currentIndex();
  // Without a current cell in the view, col_ and row_ stay as they were.
  if (!i.isValid())
    return;
  col_ = i.column();
  row_ = i.row();
  if (OnSelectCell)
    OnSelectCell(this);
}

void TStringGrid::commitEdit() {
  view()->commit();
}

bool TStringGrid::applyTypedText(int col, int row, QString text) {
  bool accept = true;
  // A refused text is neither stored nor passed to OnSetEditText.
  if (OnValidateEdit)
    OnValidateEdit(this, col, row, text, accept);
  if (!accept)
    return false;
  setCells(col, row, text);
  if (OnSetEditText)
    OnSetEditText(this, col, row, text);
  return true;
}

void TStringGrid::typeIntoCell(int col, int row, const QString &text) {
  // Goes the same way as an edit typed in a cell, including validation; its result is ignored.
  applyTypedText(col, row, text);
}

void TStringGrid::rebindPopup() {
  // Binds the popup's shortcuts to the view, so they work while the grid has the focus.
  if (PopupMenu)
    PopupMenu->bindShortcutsTo(view());
}

void TStringGrid::loaded() {
  // Binds the popup's shortcuts again once loading is done.
  rebindPopup();
}

const Property<TStringGrid> TStringGrid::properties_[] = {
    {"ColCount", [](TStringGrid &g, const DfmValue &v) { g.setColCount(v.toInt()); }},
    {"RowCount", [](TStringGrid &g, const DfmValue &v) { g.setRowCount(v.toInt()); }},
    {"FixedRows", [](TStringGrid &g, const DfmValue &v) { g.setFixedRows(v.toInt()); }},
    {"FixedCols", [](TStringGrid &g, const DfmValue &v) { g.setFixedCols(v.toInt()); }},
    {"DefaultColWidth", [](TStringGrid &g, const DfmValue &v) { g.setDefaultColWidth(v.toInt()); }},
    {"DefaultRowHeight", [](TStringGrid &g, const DfmValue &v) { g.setDefaultRowHeight(v.toInt()); }},
    {"FixedColor", [](TStringGrid &g, const DfmValue &v) { readColor(v, g.FixedColor); }},
    {"Options", [](TStringGrid &g, const DfmValue &v) { g.editing_ = v.items.contains("goEditing"); }},
    {"PopupMenu",
     [](TStringGrid &g, const DfmValue &v) {
       // The base class stores the menu first; the shortcuts are then bound to the new menu.
       g.TWinControl::setProperty("PopupMenu", v);
       g.rebindPopup();
     }},
    {"ColWidths"},
    {"RowHeights"},
    {"ScrollBars"},
    {"GridLineWidth"},
    {"DrawingStyle"},
};

bool TStringGrid::setProperty(const QString &name, const DfmValue &value) {
  // The grid's own table is tried first; names it does not take go to TWinControl.
  return setFromTable(*this, properties_, name, value) || TWinControl::setProperty(name, value);
}
