// The string grid: row 0 is a cell row, shrinking drops rows, menu shortcuts work while editing.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A grid of 3 columns and 2 rows with editing on, whose popup menu holds one item with a shortcut.
class TGridForm : public TForm {
  VCL_CLASS(TGridForm)
public:
  explicit TGridForm(TComponent *owner) : TForm(owner, QString()) {
    loadFormText(this, R"(object GridForm: TGridForm
  ClientHeight = 300
  ClientWidth = 400
  object StringGrid1: TStringGrid
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    ColCount = 3
    RowCount = 2
    Options = [goFixedVertLine, goEditing]
    PopupMenu = PopupMenu1
  end
  object PopupMenu1: TPopupMenu
    object PasteCell1: TMenuItem
      Caption = 'Paste Cell'
      ShortCut = 16470
    end
  end
end
)");
  }
};

// Members are built in declaration order: the application before the form it owns, then the grid
// looked up by its name in the form text. Every test starts with a new form.
class Grid : public ::testing::Test {
protected:
  FakeSystem fake;
  TApplication app;
  TGridForm *form = new TGridForm(&app);
  TStringGrid *grid = form->findComponent<TStringGrid>("StringGrid1");
};

// Row 0 keeps ordinary text like any other row. Going down to 2 rows throws away row 3's text, so
// going back up to 4 leaves it empty. Columns 5 and 7 lie past ColCount 3: reading them gives an
// empty string and writing to them changes nothing.
TEST_F(Grid, RowZeroIsACellRowAndShrinkingDropsRows) {
  grid->setCells(0, 0, "Data");
  grid->setCells(1, 1, "12");
  EXPECT_EQ(grid->Cells(0, 0), "Data");
  grid->setRowCount(4);
  grid->setCells(2, 3, "img.tif");
  grid->setRowCount(2);
  grid->setRowCount(4);
  EXPECT_EQ(grid->Cells(2, 3), "") << "a dropped row comes back empty";
  EXPECT_EQ(grid->Cells(1, 1), "12");
  EXPECT_EQ(grid->Cells(5, 1), "");
  grid->setCells(7, 1, "outside"); // ignored
  EXPECT_EQ(grid->Cells(7, 1), "");
}

// The handler receives the typed text before the cell does. Refusing "x" leaves "4" in the cell,
// while accepting "5" stores it.
TEST_F(Grid, ATypedTextPassesTheWindowsCheckBeforeItReachesTheCell) {
  grid->setCells(1, 1, "4");
  grid->OnValidateEdit = [](TComponent *, int, int, QString &value, bool &accept) { accept = value != "x"; };
  grid->typeIntoCell(1, 1, "x");
  EXPECT_EQ(grid->Cells(1, 1), "4");
  grid->typeIntoCell(1, 1, "5");
  EXPECT_EQ(grid->Cells(1, 1), "5");
}

// Ctrl+V goes to the open cell editor. The menu item's handler already reads "typed" from the
// cell, so the editor's text reaches the cell before the shortcut's handler runs, and it stays
// there afterwards.
TEST_F(Grid, MenuShortcutsActWhileACellIsEditedAfterTakingTheEditIntoTheCell) {
  auto *paste = form->findComponent<TMenuItem>("PasteCell1");
  QString cellWhenPasting;
  paste->OnClick = [&](TComponent *) { cellWhenPasting = grid->Cells(grid->Col(), grid->Row()); };
  form->Show();
  grid->setCol(1);
  grid->setRow(1);
  QTableView *view = reinterpret_cast<QTableView *>(grid->widget());
  // Opens the editor on the current cell, which setCol and setRow set to column 1, row 1.
  view->edit(view->currentIndex());
  auto *editor = view->findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr);
  editor->setText("typed");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(editor, &press);
  EXPECT_EQ(cellWhenPasting, "typed");
  EXPECT_EQ(grid->Cells(1, 1), "typed");
}

// The fixed row is drawn by a separate header named "fixedRows" placed above the viewport. Row 0
// is hidden in the table itself, so scrolling down to row 59 leaves the header where it was and
// never shows row 0 twice.
TEST_F(Grid, TheFixedRowStaysInPlaceWhileTheOtherRowsScroll) {
  grid->setCells(0, 0, "Data");
  grid->setRowCount(60);
  grid->setCells(1, 59, "last");
  form->Show();
  QApplication::processEvents();
  auto *view = reinterpret_cast<QTableView *>(grid->widget());
  auto *fixed = view->findChild<QHeaderView *>("fixedRows");
  ASSERT_NE(fixed, nullptr);
  const QPoint before = fixed->mapTo(view, QPoint(0, 0));
  EXPECT_TRUE(fixed->isVisible());
  EXPECT_EQ(fixed->height(), grid->DefaultRowHeight());
  EXPECT_LE(before.y() + fixed->height(), view->viewport()->mapTo(view, QPoint(0, 0)).y())
      << "the fixed row lies above the scrolled cells";

  grid->setCol(1);
  grid->setRow(59);
  QApplication::processEvents();
  EXPECT_GT(view->verticalScrollBar()->value(), 0) << "the table has scrolled";
  EXPECT_EQ(fixed->mapTo(view, QPoint(0, 0)), before) << "the fixed row has not moved";
  EXPECT_TRUE(fixed->isVisible());
  EXPECT_TRUE(view->isRowHidden(0)) << "row 0 is not drawn a second time among the scrolled rows";
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->model()->index(59, 1)).center()));

  // A click on the fixed row reaches the grid in the grid's own coordinates.
  int downY = -1;
  grid->OnMouseDown = [&](TComponent *, TMouseButton, TShiftState, int, int y) { downY = y; };
  // Pressing at y 5 inside the header must arrive at the grid as the header's offset in the view
  // plus 5. If the header sat at y 2, downY would be 7.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 5), fixed->viewport()->mapToGlobal(QPointF(10, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fixed->viewport(), &press);
  EXPECT_EQ(downY, before.y() + 5);
}

// BeginUpdate calls nest. Nothing is announced until the outermost EndUpdate, which sends a single
// dataChanged covering the whole grid, from (0,0) to (4999,2): the last of 5000 rows and the last
// of 3 columns.
TEST_F(Grid, ManyRowsTakeTheDefaultHeightAndCellsChangedInOneUpdateAreShown) {
  form->Show();
  QApplication::processEvents();
  auto *view = reinterpret_cast<QTableView *>(grid->widget());
  std::vector<QModelIndex> told;
  QObject::connect(
      view->model(), &QAbstractItemModel::dataChanged,
      [&](const QModelIndex &from, const QModelIndex &to) { told.push_back(from), told.push_back(to); });
  // changeCount grows with each real change to the cells and is compared against this starting
  // value.
  const unsigned long long before = grid->changeCount();
  grid->BeginUpdate();
  grid->setRowCount(5000);
  grid->BeginUpdate();
  grid->setCells(1, 4999, "last");
  grid->EndUpdate();
  grid->setCells(1, 1, "first");
  EXPECT_TRUE(told.empty()) << "nothing told before the outermost EndUpdate";
  grid->EndUpdate();
  ASSERT_EQ(told.size(), 2u) << "told once";
  EXPECT_EQ(told[0], view->model()->index(0, 0));
  EXPECT_EQ(told[1], view->model()->index(4999, 2));
  EXPECT_EQ(view->model()->data(view->model()->index(4999, 1)).toString(), "last");
  EXPECT_EQ(view->rowHeight(1), grid->DefaultRowHeight());
  EXPECT_EQ(view->rowHeight(4999), grid->DefaultRowHeight());
  EXPECT_GT(grid->changeCount(), before);

  // Writing a cell's own text again is no change.
  const unsigned long long after = grid->changeCount();
  grid->setCells(1, 1, "first");
  // Row 9999 lies past the 5000 rows, so this write is dropped and does not count as a change.
  grid->setCells(1, 9999, "outside");
  EXPECT_EQ(grid->changeCount(), after);
  grid->setCells(1, 1, "other");
  EXPECT_GT(grid->changeCount(), after);

  // A whole row at once: cells past the last column are left out, missing ones are empty.
  grid->setCells(2, 7, "old");
  // With 3 columns, the fourth text "beyond" is dropped and column 3 still reads empty. The single
  // text for row 8 fills column 0 and clears columns 1 and 2.
  grid->setRowCells(7, {"a", "b", "c", "beyond"});
  grid->setRowCells(8, {"only"});
  EXPECT_EQ(grid->Cells(2, 7), "c");
  EXPECT_EQ(grid->Cells(3, 7), "");
  EXPECT_EQ(grid->Cells(0, 8), "only");
  EXPECT_EQ(grid->Cells(1, 8), "");
  EXPECT_EQ(view->model()->data(view->model()->index(7, 1)).toString(), "b");
  const unsigned long long rowsSet = grid->changeCount();
  // Setting the row to the same texts again leaves changeCount as it was.
  grid->setRowCells(8, {"only"});
  EXPECT_EQ(grid->changeCount(), rowsSet) << "the same texts again are no change";
  // After a whole-row write, single cells of that row can still be set without disturbing the
  // others.
  grid->setCells(1, 8, "typed");
  EXPECT_EQ(grid->Cells(1, 8), "typed");
  EXPECT_EQ(grid->Cells(0, 8), "only");
}

} // namespace
