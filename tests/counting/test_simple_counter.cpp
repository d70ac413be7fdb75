// The simple counter's counting workspace: counts, marks, undo, Clear and Close.
#include "frame/tool_window.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include "simple_counter_fixture.h"

// At start the window is maximised, the table has its header and one empty row, the current row is
// 1 and nothing is unsaved.
TEST_F(SimpleCounter, StartsWithRowOneOpenAndNothingUnsaved) {
  EXPECT_EQ(f->Caption(), "SimpleCounter");
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(f->WindowState(), wsMaximized);
  EXPECT_EQ(cell(0, 0), "Data");
  EXPECT_EQ(cell(1, 0), "Value");
  EXPECT_EQ(cell(2, 0), "Image");
  EXPECT_EQ(cell(0, 1), "") << "the first count writes the label";
  EXPECT_EQ(f->StringGrid1->RowCount(), 2);
  // Captions are compared exactly: at start the row label carries trailing blanks, while the label
  // set when a row closes has none.
  EXPECT_EQ(f->LabelCell->Caption(), "Data 1         ");
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  EXPECT_TRUE(f->RBsaved->Checked());
  EXPECT_TRUE(f->RBRectangle->Checked());
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_FALSE(f->EditImageFile->Visible());
  EXPECT_FALSE(f->LabelImageFile->Visible());
  EXPECT_FALSE(f->PanelTransform->Visible());
  EXPECT_EQ(f->ListBox1->Items().lines(), QStringList{"COUNTER"});
  // The overlay exists from creation, blank at the image area's size.
  EXPECT_EQ(f->ImageCirculos->Picture().Width(), 853);
  EXPECT_EQ(f->ImageCirculos->Picture().Height(), 530);
  EXPECT_EQ(colouredOverlayPixels(), 0);
  // Streaming the joined texts makes a failure show which messages appeared.
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}

TEST_F(SimpleCounter, CountUndoClearAndCountAgain) {
  openImage(picture("flow/cells.png"));
  ASSERT_EQ(f->EditImageFile->Text(), "cells.png");

  // The first click fills in the label, the Value and the image's file name of row 1; no row is
  // added, since the table already holds the current row.
  clickAt(100, 50);
  EXPECT_EQ(cell(0, 1), "Data 1");
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_EQ(cell(2, 1), "cells.png");
  EXPECT_EQ(f->StringGrid1->RowCount(), 2) << "the first click keeps the table's size";
  clickAt(200, 80);
  clickAt(300, 120);
  EXPECT_EQ(cell(1, 1), "3");
  EXPECT_EQ(marksX(), (QStringList{"100", "200", "300"}));
  EXPECT_EQ(marksY(), (QStringList{"50", "80", "120"}));
  EXPECT_EQ(f->LabelX->Caption(), "300");
  EXPECT_EQ(f->LabelY->Caption(), "120");
  EXPECT_EQ(f->ImageCirculos->Cursor(), crCross);
  EXPECT_TRUE(f->PanelUndo->Visible());
  EXPECT_FALSE(f->RBsaved->Checked());
  EXPECT_EQ(f->StringGrid1->Row(), 1);
  for (auto [x, y] : {std::pair{100, 50}, {200, 80}, {300, 120}})
    expectRectangleMark(x, y, 3, clRed);
  // Only one row holds a value, so n is 1, and a single value of 3 has a spread of 0.
  EXPECT_EQ(f->EditN->Text(), "1");
  EXPECT_EQ(f->EditMean->Text(), "3 ± 0");

  // The flag is set first so that the undo's clearing of it can be seen.
  f->RBsaved->setChecked(true); // as after a save
  user([&] { f->ImageUndo->Click(); });
  EXPECT_EQ(cell(1, 1), "2");
  EXPECT_FALSE(f->RBsaved->Checked()) << "an undo changes the data";
  EXPECT_EQ(f->EditMean->Text(), "2 ± 0") << "the statistics follow the undo";
  EXPECT_EQ(marksX(), (QStringList{"100", "200"}));
  expectNoMark(300, 120, 3);
  expectRectangleMark(100, 50, 3, clRed);
  expectRectangleMark(200, 80, 3, clRed);
  EXPECT_TRUE(f->PanelUndo->Visible());

  // Yes keeps the values: row 1 closes, the current row moves to Data 2 with a new table row, and
  // the marks, the overlay and the undo control are cleared.
  fake->messages.answers = {IDYES};
  user([&] { f->BtnClear->Click(); });
  EXPECT_EQ(fake->messages.texts(),
            QStringList{"This will delete the Data 1 values. Do you want to keep them in the Data list?"});
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  // Masking with 0xF keeps only the button set of the message box flags, leaving the icon and
  // other bits out of the comparison.
  EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_YESNOCANCEL);
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->LabelCellNum->Caption(), "2");
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_TRUE(marksX().isEmpty());
  EXPECT_TRUE(marksY().isEmpty());
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_EQ(colouredOverlayPixels(), 0);

  // These counts go into row 2, the current row, while row 1 keeps the 2 left by the undo.
  clickAt(10, 10);
  clickAt(20, 20);
  clickAt(30, 30);
  EXPECT_EQ(cell(0, 1), "Data 1");
  EXPECT_EQ(cell(1, 1), "2") << "the closed row keeps its count";
  EXPECT_EQ(cell(0, 2), "Data 2");
  EXPECT_EQ(cell(1, 2), "3");
  EXPECT_EQ(cell(2, 2), "cells.png");
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_EQ(f->StringGrid1->Row(), 2);
  EXPECT_EQ(marksX(), (QStringList{"10", "20", "30"}));
  for (int p : {10, 20, 30})
    expectRectangleMark(p, p, 3, clRed);
  // The statistics take both rows: 2 and 3 have a mean of 2.5, each lies 0.5 from it, and n is 2.
  EXPECT_EQ(f->EditN->Text(), "2");
  EXPECT_EQ(f->EditMean->Text(), "2.5 ± 0.5");
  EXPECT_TRUE(fake->messages.shown.size() == 1u) << fake->messages.texts().join("\n").toStdString();
}

TEST_F(SimpleCounter, FirstMarkAtDesignSizeCoversExactlyItsPixels) {
  clickAt(100, 50);
  // s = 3: corners (97, 47) and (101, 51), a 3-pixel pen around them.
  EXPECT_EQ(markPixels(100, 50, 3), (MarkRect{96, 46, 101, 51}));
  expectRectangleMark(100, 50, 3, clRed);
  // With no image opened, the Image cell stays empty.
  EXPECT_EQ(cell(2, 1), "") << "no image opened";
  EXPECT_EQ(marksX(), QStringList{"100"});
}

// Clear looks only at the marks of the current row: with none, it shows a notice and leaves the
// table, the row and the saved flag as they were.
TEST_F(SimpleCounter, ClearWithNothingToClearOnlySaysSo) {
  f->StringGrid1->setCells(1, 1, "4"); // the table may hold values: only marks count here
  user([&] { f->BtnClear->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"There is no data to clear"});
  EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_OK);
  EXPECT_EQ(cell(1, 1), "4");
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  EXPECT_TRUE(f->RBsaved->Checked());
}

// Cancel on the Clear question keeps the value, the mark, its painting and the current row.
TEST_F(SimpleCounter, ClearCancelChangesNothing) {
  clickAt(100, 50);
  fake->messages.answers = {IDCANCEL};
  user([&] { f->BtnClear->Click(); });
  EXPECT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_EQ(marksX(), QStringList{"100"});
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  expectRectangleMark(100, 50, 3, clRed);
}

// No discards the values: the row keeps its place, but all three cells are emptied, the marks and
// the overlay are cleared, and the data counts as changed.
TEST_F(SimpleCounter, ClearNoEmptiesTheRowWhichTheNextCountFillsAgain) {
  openImage(picture("clear/slide.png"));
  clickAt(100, 50);
  clickAt(120, 60);
  f->RBsaved->setChecked(true); // as after a save: the discarded values are a change
  fake->messages.answers = {IDNO};
  user([&] { f->BtnClear->Click(); });
  EXPECT_EQ(f->StringGrid1->RowCount(), 2) << "the row stays";
  for (int col = 0; col < 3; ++col)
    EXPECT_EQ(cell(col, 1), "");
  EXPECT_TRUE(marksX().isEmpty());
  EXPECT_EQ(colouredOverlayPixels(), 0);
  EXPECT_FALSE(f->RBsaved->Checked());
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  EXPECT_TRUE(f->PanelUndo->Visible()) << "left as it was";

  // The undo control left visible takes back nothing.
  user([&] { f->ImageUndo->Click(); });
  // The undo finds no mark to take back: it hides the control, leaves the empty Value as it is and
  // shows no message.
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_EQ(fake->messages.shown.size(), 1u);

  // A count into the emptied row writes the label and the image name again, starting from 1.
  clickAt(40, 40);
  EXPECT_EQ(cell(0, 1), "Data 1");
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_EQ(cell(2, 1), "slide.png");
}

// Undoing the only mark leaves a Value of "0" rather than an empty cell, and leaves a blank
// overlay.
TEST_F(SimpleCounter, UndoOfTheOnlyMarkLeavesNoMarkAndHidesTheControl) {
  clickAt(100, 50);
  f->RBsaved->setChecked(true);
  user([&] { f->ImageUndo->Click(); });
  EXPECT_EQ(cell(1, 1), "0");
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_EQ(colouredOverlayPixels(), 0);
  EXPECT_FALSE(f->RBsaved->Checked()) << "an undo changes the data";
}

// The undo needs the Value as a whole number; when it isn't one, the conversion message appears
// and the marks and their painting stay.
TEST_F(SimpleCounter, UndoWithAValueThatIsNotANumberChangesNothing) {
  clickAt(100, 50);
  clickAt(150, 50);
  f->StringGrid1->setCells(1, 1, "two");
  user([&] { f->ImageUndo->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"'two' is not a valid integer value"});
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_EQ(marksX(), (QStringList{"100", "150"}));
  expectRectangleMark(150, 50, 3, clRed);
}

TEST_F(SimpleCounter, ACountThatCannotCompleteChangesNothing) {
  // A Value that is not a whole number, and one whose next count no longer fits the cell.
  const struct {
    QString value, message;
  } cases[] = {{"1x", "'1x' is not a valid integer value"},
               {"2147483647", "'2147483648' is not a valid integer value"}};
  clickAt(100, 50);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    fake->messages.shown.clear();
    f->RBsaved->setChecked(true);
    // Each pass seeds the cells and the saved flag, so any write by the failed count would show.
    f->StringGrid1->setCells(1, 1, c.value);
    f->StringGrid1->setCells(2, 1, "earlier.tif");
    clickAt(200, 50);
    EXPECT_EQ(fake->messages.texts(), QStringList{c.message});
    EXPECT_EQ(cell(1, 1), c.value);
    EXPECT_EQ(cell(2, 1), "earlier.tif") << "the image name is not written either";
    EXPECT_EQ(marksX(), QStringList{"100"});
    expectNoMark(200, 50, 3);
    EXPECT_TRUE(f->RBsaved->Checked());
  }
}

// The statistics can't read row 1's Value and show the message, yet the count into row 2 is made:
// the new value, the label and the mark all stand.
TEST_F(SimpleCounter, ACountCompletesWhenOnlyTheStatisticsCannotReadAnotherRow) {
  f->StringGrid1->setRowCount(3);
  f->StringGrid1->setCells(1, 1, "n/a");
  f->LabelCellNum->setCaption("2");
  f->LabelCell->setCaption("Data 2");
  clickAt(100, 50);
  EXPECT_EQ(fake->messages.texts(), QStringList{"'n/a' is not a valid integer value"});
  EXPECT_EQ(cell(1, 2), "1");
  EXPECT_EQ(cell(0, 2), "Data 2");
  EXPECT_EQ(marksX(), QStringList{"100"});
  expectRectangleMark(100, 50, 3, clRed);
}

// The count goes into the table's last row, not the current row's number: row 4 goes from 7 to 8
// and the selection moves there, while the label is still written into row 1.
TEST_F(SimpleCounter, AClickNeverShrinksTheTable) {
  // A table longer than the current row, as editing can leave it.
  f->StringGrid1->setRowCount(5);
  f->StringGrid1->setCells(1, 4, "7");
  clickAt(100, 50);
  EXPECT_EQ(f->StringGrid1->RowCount(), 5);
  EXPECT_EQ(cell(1, 4), "8") << "the last row's Value counts";
  EXPECT_EQ(cell(0, 1), "Data 1");
  EXPECT_EQ(f->StringGrid1->Row(), 4);
}

// With current row 2 and a two-row table, the table grows to three rows and row 2 takes the label,
// but the count lands in row 1, the last row before the table grew.
TEST_F(SimpleCounter, AClickGrowsTheTableToTheCurrentRow) {
  f->LabelCellNum->setCaption("2");
  f->LabelCell->setCaption("Data 2");
  clickAt(100, 50);
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_EQ(cell(0, 2), "Data 2");
  EXPECT_EQ(cell(1, 1), "1") << "the Value of the row that was last";
}

// Moving to the next row drops the mark list and hides the undo control but keeps the painting;
// only opening an image blanks the overlay.
TEST_F(SimpleCounter, NextRowLeavesTheOldMarksPaintedUntilTheNextOpen) {
  clickAt(100, 50);
  user([&] { f->BtnDataUP->Click(); });
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_TRUE(marksX().isEmpty());
  expectRectangleMark(100, 50, 3, clRed);
  openImage(picture("next/b.png"));
  EXPECT_EQ(colouredOverlayPixels(), 0);
}

// ---- Close ----

TEST_F(SimpleCounter, CloseWithNothingUnsavedClosesWithoutAQuestion) {
  // With the saved flag set and the image windows shown, a close hides all three windows without a
  // question.
  clickAt(100, 50);
  f->RBsaved->setChecked(true);
  Form2->Show();
  Form3->Show();
  user([&] { f->ButtonClose->Click(); });
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  // The global still points at the same window, so it can be shown again with its data.
  EXPECT_EQ(Form7, f) << "closing only hides the window";
}

struct CloseCase {
  const char *name;
  int answer;
  bool saveHappens;
  bool closed;
  bool saveClicked;
};

TEST_F(SimpleCounter, CloseAsksToSaveUnsavedData) {
  // Yes closes the window only when the save sets the saved flag; otherwise the window stays, as
  // with Cancel.
  const CloseCase cases[] = {
      {"Cancel", IDCANCEL, false, false, false},
      {"No", IDNO, false, true, false},
      {"Yes, saved", IDYES, true, true, true},
      {"Yes, save cancelled or failed", IDYES, false, false, true},
  };
  for (const CloseCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass shows the windows again and marks the data unsaved, so every case starts from the
    // same state.
    f->Show();
    Form2->Show();
    Form3->Show();
    f->RBsaved->setChecked(false);
    fake->messages.shown.clear();
    fake->messages.answers = {c.answer};
    bool saveClicked = false;
    // Stands in for the table's save: it sets the saved flag only when the file was written.
    f->BtnSalvarLista->OnClick = [&](TComponent *) {
      saveClicked = true;
      if (c.saveHappens)
        f->RBsaved->setChecked(true);
    };
    user([&] { f->ButtonClose->Click(); });
    EXPECT_EQ(fake->messages.texts(), QStringList{"Data changed. Do you want to save?"});
    EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_YESNOCANCEL);
    EXPECT_EQ(f->Visible(), !c.closed);
    EXPECT_EQ(saveClicked, c.saveClicked);
    // The image windows close with the window, and stay when it stays.
    EXPECT_EQ(Form2->Visible(), !c.closed);
    EXPECT_EQ(Form3->Visible(), !c.closed);
  }
}

// The title bar's close asks the same question, once per attempt: Cancel keeps the window and No
// hides it.
TEST_F(SimpleCounter, TheTitleBarCloseRunsTheCloseButton) {
  clickAt(100, 50);
  fake->messages.answers = {IDCANCEL};
  user([&] { f->Close(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"Data changed. Do you want to save?"});
  EXPECT_TRUE(f->Visible());
  fake->messages.answers = {IDNO};
  user([&] { f->Close(); });
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(fake->messages.shown.size(), 2u) << "asked once per close";
}

// Ending the program from Form6 asks the counter's question first. Cancel, and a Yes whose save
// doesn't set the flag, keep the program running; No ends it.
TEST_F(SimpleCounter, EndingTheProgramAsksAboutUnsavedCounts) {
  clickAt(100, 50);
  fake->messages.answers = {IDCANCEL};
  user([&] { Form6->ButtonClose->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"Data changed. Do you want to save?"});
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(f->Visible());

  // A Yes whose save does not happen keeps the program running as well.
  fake->messages.answers = {IDYES};
  user([&] { Form6->ButtonClose->Click(); });
  EXPECT_FALSE(Application->Terminated());

  fake->messages.answers = {IDNO};
  user([&] { Form6->ButtonClose->Click(); });
  EXPECT_TRUE(Application->Terminated());
}

// After a No at the window's own close, ending the program returns true without asking again.
TEST_F(SimpleCounter, AWindowClosedWithoutSavingIsNotAskedAgainAtTheEnd) {
  clickAt(100, 50);
  fake->messages.answers = {IDNO};
  user([&] { f->ButtonClose->Click(); });
  ASSERT_FALSE(f->Visible());
  fake->messages.shown.clear();
  EXPECT_TRUE(f->queryEndProgram());
  EXPECT_TRUE(fake->messages.shown.empty());
}
