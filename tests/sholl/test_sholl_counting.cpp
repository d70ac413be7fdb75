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

TEST_F(ShollCounting, ACountCellThatIsNotANumberStopsTheClickBeforeAnythingChanges) {
  f->BtnFix->Click();
  clickFromCentre(100, 0);
  // Typing refuses such a text and the cell keeps its count.
  data->StringGrid1->typeIntoCell(2, 1, "x");
  EXPECT_EQ(cell(2, 1), "1");
  EXPECT_EQ(fake->messages.texts().last(), "'x' is not a valid integer value");
  // The clicked band, and another band of the row, which the total needs as well.
  for (const int column : {2, 5}) {
    // Only a program could put it there; the count refuses it the same way.
    data->StringGrid1->setCells(column, 1, "x");
    data->RBsaved->setChecked(true);
    f->PanelUndo->Hide();
    fake->messages.shown.clear();
    clickFromCentre(0, -100);
    EXPECT_EQ(fake->messages.texts(), QStringList{"'x' is not a valid integer value"});
    EXPECT_EQ(cell(column, 1), "x");
    EXPECT_EQ(history(), QStringList{"Edit12"});
    EXPECT_EQ(f->ListBox2->Items().Count(), 1) << "no mark stored";
    EXPECT_TRUE(data->RBsaved->Checked());
    EXPECT_FALSE(f->PanelUndo->Visible());
    // The undo refuses it as well and keeps its history.
    fake->messages.shown.clear();
    user([&] { f->ImageUnDo->Click(); });
    EXPECT_EQ(fake->messages.texts(), QStringList{"'x' is not a valid integer value"});
    EXPECT_EQ(history(), QStringList{"Edit12"});
    data->StringGrid1->setCells(column, 1, "1");
  }
}

// The results the data window shows, every one of them.
QStringList shownResults(const TForm4 *data) {
  QStringList texts;
  for (const auto *group : {&data->MeanLabelsPerCircle, &data->CellsPerCircle, &data->CellProportion})
    for (const TEdit *e : *group)
      texts << e->Text();
  for (const TEdit *e : data->MeanTotalLabels)
    texts << e->Text();
  for (const TEdit *e : {data->Edit52, data->Edit43, data->Edit44})
    texts << e->Text();
  return texts;
}

// One step of a user's session with the pair.
struct Step {
  enum Kind { Click, Type, Undo, NextDataSet, DeleteRow, Fix } kind;
  int a = 0, b = 0;
  const char *text = "";
};

TEST_F(ShollCounting, TheResultsAfterAnyMixOfCountsAndEditsAreThoseOfTheWholeTable) {
  const std::vector<std::vector<Step>> sessions = {
      // Counts in several bands, a typed count counted on.
      {{Step::Click, 100},
       {Step::Click, 45},
       {Step::Click, 0, 150},
       {Step::Type, 1, 1, "4"},
       {Step::Click, 45},
       {Step::Click, 250}},
      // Undo after a typed total; an emptied cell.
      {{Step::Click, 100},
       {Step::Click, 100},
       {Step::Type, 8, 1, "9"},
       {Step::Undo},
       {Step::Type, 2, 1, ""},
       {Step::Click, 200},
       {Step::Undo}},
      // Several data sets, the last row deleted, counting on after it.
      {{Step::Click, 45},
       {Step::NextDataSet},
       {Step::Click, 100},
       {Step::Click, 150},
       {Step::NextDataSet},
       {Step::Click, 45},
       {Step::DeleteRow},
       {Step::Fix},
       {Step::Click, 100},
       {Step::Click, 0, 210}},
      // A label typed away from "Data", then counting; a finished row typed into.
      {{Step::Click, 45},
       {Step::NextDataSet},
       {Step::Click, 45},
       {Step::Type, 0, 1, "cell"},
       {Step::Click, 100},
       {Step::Type, 3, 1, "7"},
       {Step::Click, 45}},
  };
  for (size_t i = 0; i < sessions.size(); ++i) {
    TForm1 *window = launch();
    TForm4 *table = Form4;
    window->BtnFix->Click();
    for (const Step &step : sessions[i]) {
      const OverlayCentre c = overlayCentre(window->ImageCirculos->Width(), window->ImageCirculos->Height());
      switch (step.kind) {
      case Step::Click:
        user([&] {
          window->ImageCirculos->mouseMove(0, c.x + step.a, c.y + step.b);
          window->ImageCirculos->Click();
        });
        break;
      case Step::Type:
        table->StringGrid1->typeIntoCell(step.a, step.b, QString::fromLatin1(step.text));
        break;
      case Step::Undo:
        window->ImageUnDo->Click();
        break;
      case Step::NextDataSet:
        window->BtnDataUP->Click();
        break;
      case Step::DeleteRow:
        table->DeleteRow1->Click();
        break;
      case Step::Fix:
        window->BtnFix->Click();
        break;
      }
    }
    const QStringList shown = shownResults(table);
    table->BtnMean->Click();
    EXPECT_EQ(shown, shownResults(table)) << "session " << i;
    EXPECT_NE(shown[14], "0") << "session " << i << " counted something";
  }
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
