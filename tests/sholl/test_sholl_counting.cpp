// Counting in the Sholl window: each click into its band of the data window's current row, the
// statistics after it, undo, the next data set, Clear, and each window pair driving its own.
#include "sholl/Data_Form4.h"
#include "sholl_window_fixture.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"

namespace {

class ShollCounting : public ShollWindow {
protected:
  void SetUp() override {
    ShollWindow::SetUp();
    data = Form4;
    ASSERT_EQ(f->dataWindow(), data);
  }
  QString cell(int col, int row, TForm4 *window = nullptr) const {
    return (window ? window : data)->StringGrid1->Cells(col, row);
  }
  QStringList row(int r) const {
    QStringList cells;
    for (int c = 0; c < 10; ++c)
      cells << cell(c, r);
    return cells;
  }
  TForm4 *data = nullptr;
};

TEST_F(ShollCounting, ClicksCountInTheirBandsOfTheCurrentRowAndUndoTakesTheLastBack) {
  openImage(picture("cells/neuron.tif"));
  f->BtnFix->Click();
  clickFromCentre(200, 0); // data set 1
  fake->messages.answers = {IDYES};
  f->BtnCircles->Click();
  ASSERT_EQ(f->LabelCell->Caption(), "Data 2");
  f->BtnFix->Click();
  clickFromCentre(31, 0);
  clickFromCentre(36, 48);
  clickFromCentre(0, -141);
  EXPECT_EQ(row(2), QStringList({"Data 2", "2", "", "", "1", "", "", "", "3", "neuron.tif"}));
  EXPECT_EQ(history(), QStringList({"Edit11", "Edit11", "Edit14"}));
  EXPECT_EQ(counters(), QStringList({"2", "0", "0", "1", "0", "0", "0"}));
  EXPECT_EQ(data->StringGrid1->RowCount(), 3);
  EXPECT_EQ(data->StringGrid1->Row(), 2);
  EXPECT_FALSE(data->RBsaved->Checked());
  EXPECT_TRUE(f->PanelUndo->Visible());
  EXPECT_EQ(f->ListBox2->Items().Count(), 3);
  // The statistics follow every count.
  EXPECT_EQ(data->MeanLabelsPerCircle[0]->Text(), QString::fromUtf8("2 \u00b1 0"));

  f->ImageUnDo->Click();
  EXPECT_EQ(row(2), QStringList({"Data 2", "2", "", "", "0", "", "", "", "2", "neuron.tif"}));
  EXPECT_EQ(history(), QStringList({"Edit11", "Edit11"}));
  EXPECT_EQ(f->ListBox2->Items().Count(), 2);
  EXPECT_EQ(row(1), QStringList({"Data 1", "", "", "", "", "1", "", "", "1", "neuron.tif"}));
}

TEST_F(ShollCounting, MarksAreDrawnAndTheUndoneOneDisappears) {
  f->BtnFix->Click();
  clickFromCentre(100, 0);
  clickFromCentre(-100, 50);
  const int x = 426 + 100, y = 265;
  EXPECT_EQ(overlayPixel(x - 1, y - 1), rgb(clRed));
  f->ImageUnDo->Click();
  EXPECT_EQ(overlayPixel(x - 1, y - 1), rgb(clRed)); // the first mark is drawn again
  EXPECT_EQ(overlayPixel(426 - 100 - 1, 265 + 49), rgb(clWhite));
  EXPECT_EQ(overlayPixel(426 - 120, 265), rgb(clBlack)); // the circles are back under the marks
  f->ImageUnDo->Click();
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_EQ(overlayPixel(x - 1, y - 1), rgb(clWhite));
}

TEST_F(ShollCounting, AClickNearTheCentreCountsNowhere) {
  openImage(picture("cells/soma.tif"));
  f->BtnFix->Click();
  clickFromCentre(30, 0);
  EXPECT_EQ(fake->messages.texts().last(), "Click is out of range of circles.");
  // The row still gets its label and image, and the undo image shows; the undo does nothing.
  EXPECT_EQ(row(1), QStringList({"Data 1", "", "", "", "", "", "", "", "", "soma.tif"}));
  EXPECT_TRUE(f->PanelUndo->Visible());
  EXPECT_TRUE(history().isEmpty());
  f->ImageUnDo->Click();
  EXPECT_EQ(row(1), QStringList({"Data 1", "", "", "", "", "", "", "", "", "soma.tif"}));
}

TEST_F(ShollCounting, InPlacementModeAClickCountsNothing) {
  clickFromCentre(100, 0);
  EXPECT_TRUE(history().isEmpty());
  EXPECT_TRUE(data->RBsaved->Checked());
}

TEST_F(ShollCounting, AClickNeverShrinksTheTable) {
  data->StringGrid1->setRowCount(5);
  data->StringGrid1->setCells(0, 4, "Data 4");
  f->BtnFix->Click();
  clickFromCentre(100, 0);
  EXPECT_EQ(data->StringGrid1->RowCount(), 5);
  EXPECT_EQ(cell(2, 1), "1");
  EXPECT_EQ(cell(0, 4), "Data 4");
  // The undo takes the count back from the current data set's row, not the table's last.
  f->ImageUnDo->Click();
  EXPECT_EQ(cell(2, 1), "0");
  EXPECT_EQ(cell(2, 4), "");
}

TEST_F(ShollCounting, ClearAnswers) {
  // Nothing unsaved.
  f->BtnFix->Click();
  f->BtnClear->Click();
  EXPECT_EQ(fake->messages.texts().last(), "There is no data to clear");
  EXPECT_TRUE(f->RBCounter->Checked());

  clickFromCentre(100, 0);
  fake->messages.answers = {IDCANCEL};
  f->BtnClear->Click();
  EXPECT_EQ(fake->messages.texts().last(),
            "This will delete the Data 1 values. Do you want to keep them in the Data list?");
  EXPECT_TRUE(f->RBCounter->Checked());
  EXPECT_EQ(cell(2, 1), "1");

  // No: the current row is emptied, its number stays for the next click.
  fake->messages.answers = {IDNO};
  f->BtnClear->Click();
  EXPECT_EQ(row(1), QStringList(QList<QString>(10)));
  EXPECT_EQ(Trim(f->LabelCell->Caption()), "Data 1");
  EXPECT_TRUE(f->RBSholl->Checked());
  EXPECT_FALSE(f->PanelLabel->Visible());
  EXPECT_TRUE(f->PanelFix->Visible());
  EXPECT_EQ(counters(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(overlayPixel(426 + 99, 264), rgb(clWhite));

  // Yes: the values stay, the next data set begins.
  f->BtnFix->Click();
  clickFromCentre(0, 100);
  fake->messages.answers = {IDYES};
  f->BtnClear->Click();
  EXPECT_EQ(cell(2, 1), "1");
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_TRUE(history().isEmpty());
  f->BtnFix->Click();
  clickFromCentre(0, 100);
  EXPECT_EQ(cell(2, 2), "1");
  EXPECT_EQ(cell(2, 1), "1");
}

TEST_F(ShollCounting, ClearAnsweredNoLeavesAFinishedRowAlone) {
  f->BtnFix->Click();
  clickFromCentre(100, 0);
  f->BtnDataUP->Click(); // data set 2 begun, no row for it yet
  fake->messages.answers = {IDNO};
  f->BtnClear->Click();
  EXPECT_EQ(cell(2, 1), "1");
  EXPECT_EQ(data->StringGrid1->RowCount(), 2);
}

TEST_F(ShollCounting, EachWindowFillsItsOwnDataWindow) {
  TForm1 *older = f;
  TForm4 *olderData = data;
  TForm1 *newer = launch();
  TForm4 *newerData = Form4;
  ASSERT_NE(olderData, newerData);
  older->BtnFix->Click();
  older->ImageCirculos->mouseMove(0, 426 + 100, 265);
  older->ImageCirculos->Click();
  EXPECT_EQ(cell(2, 1, olderData), "1");
  EXPECT_EQ(cell(2, 1, newerData), "");
  EXPECT_FALSE(olderData->RBsaved->Checked());
  EXPECT_TRUE(newerData->RBsaved->Checked());
  // The older data window's reset reaches the older Sholl window.
  EXPECT_EQ(newer->dataWindow(), newerData);
}

} // namespace
