// Editing the simple counter's table: typing into cells, the pop-up menu's cell and row items, and
// the statistics that follow every change of the Value column.
#include "data_table_fixture.h"
#include "vcl/sysutils.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

// Fixture for the editing tests; fiveRows gives a table whose Value column holds 1 to 5.
class TableEditing : public DataTableWindow {
protected:
  void fiveRows() {
    setRows({{"Data 1", "1", "a.tif"},
             {"Data 2", "2", "b.tif"},
             {"Data 3", "3", "c.tif"},
             {"Data 4", "4", "d.tif"},
             {"Data 5", "5", "e.tif"}});
    // The mean is computed once so that later checks can see it change. RBsaved is then checked,
    // so each test starts from a table that counts as saved.
    user([&] { f->BtnMean->Click(); });
    f->RBsaved->setChecked(true);
  }
};

TEST_F(TableEditing, DeleteCellLeavesTheClipboardSoPasteBringsBackItsOwnText) {
  fiveRows();
  fake->clipboard.contents = "7";
  // focus and cell take the column first and the row second, so column 1, row 2 is the Value "2".
  focus(1, 2);
  clickItem("DeleteCell1");
  EXPECT_EQ(cell(1, 2), "");
  // Deleting a cell does not put its text on the clipboard, so the "7" placed there beforehand is
  // still there.
  EXPECT_EQ(fake->clipboard.contents, "7");
  EXPECT_FALSE(f->RBsaved->Checked());
  EXPECT_EQ(f->EditN->Text(), "4");
  // The Values left are 1, 3, 4 and 5, so the mean is 13 / 4 = 3.25. The squared deviations sum to
  // 8.75, 8.75 / 4 = 2.1875, and its root 1.479 is shown cut, not rounded, to 1.47.
  EXPECT_EQ(f->EditMean->Text(), "3.25 \u00B1 1.47") << "1, 3, 4 and 5";

  clickItem("PasteCell1");
  EXPECT_EQ(cell(1, 2), "7");
  // 1, 7, 3, 4 and 5 sum to 20, so the mean is 4. The squared deviations 9, 9, 1, 0 and 1 sum to
  // 20, 20 / 5 = 4, and the root is 2.
  EXPECT_EQ(f->EditMean->Text(), "4 \u00B1 2") << "1, 7, 3, 4 and 5";

  f->RBsaved->setChecked(true);
  focus(2, 4);
  clickItem("CopyCell1");
  EXPECT_EQ(fake->clipboard.contents, "d.tif");
  EXPECT_TRUE(f->RBsaved->Checked()) << "copying changes nothing";
}

TEST_F(TableEditing, APastedCellIsCheckedLikeATypedOne) {
  fiveRows();
  fake->clipboard.contents = "twelve";
  focus(1, 1);
  clickItem("PasteCell1");
  // A pasted text goes through the same integer check as a typed one, and the cell and the saved
  // flag stay as they were.
  EXPECT_EQ(fake->messages.texts(), QStringList{"'twelve' is not a valid integer value"});
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_TRUE(f->RBsaved->Checked());

  // CR LF in the clipboard becomes one blank, not two.
  fake->clipboard.contents = "two\r\nlines";
  focus(2, 1);
  clickItem("PasteCell1");
  EXPECT_EQ(cell(2, 1), "two lines");

  fake->clipboard.contents = "";
  focus(1, 1);
  clickItem("PasteCell1");
  EXPECT_EQ(cell(1, 1), "") << "an empty clipboard empties the cell";
}

TEST_F(TableEditing, CopyRowTwoAndPasteItIntoRowFive) {
  fiveRows();
  focus(0, 2);
  clickItem("CopyRow1");
  EXPECT_TRUE(f->RBsaved->Checked());
  // Selecting another row between the copy and the paste does not lose the copied row.
  focus(1, 3); // another row selected in between
  focus(2, 5);
  clickItem("PasteRow1");
  EXPECT_EQ(rows()[4], (QStringList{"Data 5", "2", "b.tif"})) << "row 5 keeps its own label";
  EXPECT_EQ(rows()[1], (QStringList{"Data 2", "2", "b.tif"}));
  EXPECT_FALSE(f->RBsaved->Checked());
  // The mean is 12 / 5 = 2.4. The squared deviations sum to 5.2, 5.2 / 5 = 1.04, and the root
  // 1.0198 is shown as 1.01.
  EXPECT_EQ(f->EditMean->Text(), "2.4 \u00B1 1.01") << "1, 2, 3, 4 and 2";

  // The row clipboard outlives a table reset.
  user([&] { f->BtnBorrarData->Click(); });
  focus(1, 1);
  clickItem("PasteRow1");
  EXPECT_EQ(rows()[0], (QStringList{"Data 1", "2", "b.tif"}));
}

// Three data sets get 2, 3 and 4 marks, with BtnDataUP moving on between them, so ListBox2 then
// holds the 4 marks of the third set.
TEST_F(TableEditing, DeleteTheLastRowWhateverRowIsFocused) {
  openPicture("cells.tif");
  count(2);
  user([&] { f->BtnDataUP->Click(); });
  count(3);
  user([&] { f->BtnDataUP->Click(); });
  count(4);
  ASSERT_EQ(rows().size(), 3);
  ASSERT_EQ(f->ListBox2->Items().Count(), 4);
  f->RBsaved->setChecked(true);
  focus(1, 1);

  // Row 3 goes although row 1 is focused, Data 2 becomes current, and both mark lists are emptied.
  clickItem("DeleteRow1");
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "2", "cells.tif"}, {"Data 2", "3", "cells.tif"}}));
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->LabelCellNum->Caption(), "2");
  EXPECT_EQ(f->ListBox2->Items().Count(), 0);
  EXPECT_EQ(f->ListBox3->Items().Count(), 0);
  EXPECT_FALSE(f->RBsaved->Checked());
  EXPECT_EQ(f->EditMean->Text(), "2.5 \u00B1 0.5");
  const QImage &overlay = f->ImageCirculos->Picture().image();
  EXPECT_EQ(overlay.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "the overlay is painted white";

  // The next count adds to the data set that became current.
  count(1);
  // Data 2 is current after the deletion, so the new mark raises its 3 to 4.
  EXPECT_EQ(rows()[1], (QStringList{"Data 2", "4", "cells.tif"}));

  clickItem("DeleteRow1");
  clickItem("DeleteRow1");
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "", ""}})) << "the only row is emptied, not removed";
  // A RowCount of 2 is the header row plus the one emptied row.
  EXPECT_EQ(f->StringGrid1->RowCount(), 2);
  EXPECT_EQ(f->LabelCell->Caption(), "Data 1");
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  EXPECT_EQ(f->EditMean->Text(), "0");
}

TEST_F(TableEditing, TypedCellsAreCheckedAndCountAsChanges) {
  fiveRows();
  user([&] { f->StringGrid1->typeIntoCell(1, 3, "3"); });
  // Typing back the text already in the cell leaves RBsaved checked.
  EXPECT_TRUE(f->RBsaved->Checked()) << "the same text is no change";

  user([&] { f->StringGrid1->typeIntoCell(1, 3, "x1"); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"'x1' is not a valid integer value"});
  EXPECT_EQ(cell(1, 3), "3");
  EXPECT_TRUE(f->RBsaved->Checked());

  user([&] { f->StringGrid1->typeIntoCell(1, 3, "8"); });
  EXPECT_EQ(cell(1, 3), "8");
  EXPECT_FALSE(f->RBsaved->Checked());
  // The mean of 1, 2, 8, 4 and 5 is 4. The squared deviations sum to 30, 30 / 5 = 6, and the root
  // 2.449 is shown as 2.44.
  EXPECT_EQ(f->EditMean->Text(), "4 \u00B1 2.44") << "1, 2, 8, 4 and 5";

  f->RBsaved->setChecked(true);
  user([&] { f->StringGrid1->typeIntoCell(2, 3, "left\nright"); });
  EXPECT_EQ(cell(2, 3), "left right");
  EXPECT_FALSE(f->RBsaved->Checked());
}

TEST_F(TableEditing, CtrlVWhileACellIsEditedPastesIntoIt) {
  fiveRows();
  fake->clipboard.contents = "42";
  f->Show();
  focus(1, 2);
  auto *view = static_cast<QTableView *>(f->StringGrid1->widget());
  // The view's own editor is opened, so the key press reaches a real line edit holding the typed
  // "9".
  view->edit(view->currentIndex());
  auto *editor = view->findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr);
  editor->setText("9");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(editor, &press);
  // The clipboard text replaces the whole text of the cell rather than being inserted into the
  // typed "9".
  EXPECT_EQ(cell(1, 2), "42");
  EXPECT_FALSE(f->RBsaved->Checked());
  // 1, 42, 3, 4 and 5 sum to 55, so the mean is 11. The squared deviations sum to 1210, 1210 / 5 =
  // 242, and the root 15.556 is shown as 15.55.
  EXPECT_EQ(f->EditMean->Text(), "11 \u00B1 15.55") << "1, 42, 3, 4 and 5";
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}

TEST_F(TableEditing, OnlyALeftPressAttachesThePopUpMenu) {
  // PopupMenu is cleared first, so the test can see which button press sets it again.
  f->StringGrid1->PopupMenu = nullptr;
  user([&] { f->StringGrid1->mouseDown(mbRight, 0, 5, 5); });
  EXPECT_EQ(f->StringGrid1->PopupMenu, nullptr);
  user([&] { f->StringGrid1->mouseDown(mbLeft, 0, 5, 5); });
  EXPECT_EQ(f->StringGrid1->PopupMenu, f->PopupMenu1);
}

TEST_F(TableEditing, StatisticsOfTheValueColumn) {
  struct Case {
    QStringList values;
    QString n, mean;
  };
  // Empty Values are left out of n and of the spread, while "0" counts. The spread divides by n,
  // which is why {"0","4"} gives 2 ± 2. When there is no Value at all, EditN keeps its text and
  // the mean shows "0".
  const QList<Case> cases = {
      {{"3", "5"}, "2", "4 \u00B1 1"}, {{"1", "1", "1", "2", "2"}, "5", "1.4 \u00B1 0.48"},
      {{"", "4"}, "1", "4 \u00B1 0"},  {{"0", "4"}, "2", "2 \u00B1 2"},
      {{"", ""}, "keeps", "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.values.join(",").toStdString());
    QList<QStringList> data;
    for (const QString &v : c.values)
      data << QStringList{"Data", v, ""};
    setRows(data);
    // EditN gets a marker text before each click, so the last case can show that it was left
    // untouched.
    f->EditN->setText("keeps");
    user([&] { f->BtnMean->Click(); });
    EXPECT_EQ(f->EditN->Text(), c.n);
    EXPECT_EQ(f->EditMean->Text(), c.mean);
  }
  // The statistics follow the decimal separator set in FormatSettings.
  FormatSettings.DecimalSeparator = ',';
  setRows({{"Data 1", "1", ""}, {"Data 2", "2", ""}});
  user([&] { f->BtnMean->Click(); });
  EXPECT_EQ(f->EditMean->Text(), "1,5 \u00B1 0,5");
}

} // namespace
