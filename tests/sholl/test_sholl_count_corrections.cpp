// Counts corrected by hand in the Sholl data window between clicks and undos: a row's total is
// always the sum of its bands, and an undo never takes a band below 0, in the table, the results
// and the saved file.
#include "sholl/Data_Form4.h"
#include "sholl_window_fixture.h"
#include "support/files.h"
#include "vcl/grids.h"

namespace {

// One step of a user's session with the pair. A click lies `a` pixels right and `b` down from the
// centre; the cell steps work on cell (a, b) of the data window's table.
struct Step {
  // The cell kinds act on whichever cell is focused. Undo presses the Sholl window's undo image.
  // NextDataSet presses BtnDataUP and then BtnFix.
  enum Kind { Click, Type, CopyCell, PasteCell, DeleteCell, CopyRow, PasteRow, Undo, NextDataSet } kind;
  // For Click, a and b are pixel offsets from the centre. For the cell kinds they are the column
  // and row of the data table.
  int a = 0, b = 0;
  const char *text = "";
};

// Distances from the centre in each band.
constexpr int Band1 = 45, Band2 = 80, Band3 = 120, Band5 = 200;

// Besides ShollWindow's launch, each test keeps the data window and presses BtnFix before any
// step. Every case loop below repeats this after each launch.
class ShollCorrections : public ShollWindow {
protected:
  void SetUp() override {
    ShollWindow::SetUp();
    data = Form4;
    f->BtnFix->Click();
  }

  void run(const Step &step) {
    TStringGrid *grid = data->StringGrid1;
    // The cell is focused before the menu item is clicked, so the item acts on cell (a, b).
    auto item = [&](TMenuItem *menuItem) {
      grid->setCol(step.a);
      grid->setRow(step.b);
      user([&] { menuItem->Click(); });
    };
    switch (step.kind) {
    case Step::Click:
      clickFromCentre(step.a, step.b);
      break;
    case Step::Type:
      // Typing goes through user(), so a refused text shows as a message instead of escaping the
      // test.
      user([&] { grid->typeIntoCell(step.a, step.b, QString::fromLatin1(step.text)); });
      break;
    case Step::CopyCell:
      item(data->CopyCell1);
      break;
    case Step::PasteCell:
      item(data->PasteCell1);
      break;
    case Step::DeleteCell:
      item(data->DeleteCell1);
      break;
    case Step::CopyRow:
      item(data->CopyRow1);
      break;
    case Step::PasteRow:
      item(data->PasteRow1);
      break;
    case Step::Undo:
      user([&] { f->ImageUnDo->Click(); });
      break;
    case Step::NextDataSet:
      // Unlike the other kinds, these two clicks run outside user().
      f->BtnDataUP->Click();
      f->BtnFix->Click();
      break;
    }
  }
  void run(const std::vector<Step> &steps) {
    for (const Step &step : steps)
      run(step);
  }

  // The band cells and the total of each data row.
  QList<QStringList> counts() const {
    // Columns 1 to 8 are taken: the seven bands and the total. The label in column 0 and the image
    // in column 9 are left out.
    QList<QStringList> rows;
    for (int r = 1; r < data->StringGrid1->RowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c <= 8; ++c)
        cells << data->StringGrid1->Cells(c, r);
      rows << cells;
    }
    return rows;
  }
  QStringList results() const {
    QStringList texts;
    // The three per-circle groups are read in order, then the mean totals. Index 7 of
    // MeanTotalLabels is the total's mean, as the checks below use.
    for (const auto *group : {&data->MeanLabelsPerCircle, &data->CellsPerCircle, &data->CellProportion})
      for (const TEdit *e : *group)
        texts << e->Text();
    for (const TEdit *e : data->MeanTotalLabels)
      texts << e->Text();
    return texts;
  }
  // The results shown are those of the whole table as it reads.
  void expectResultsOfTheTable() {
    // BtnMean recomputes from the table. Equal texts before and after show the results were
    // already up to date after the last step.
    const QStringList shown = results();
    data->BtnMean->Click();
    EXPECT_EQ(shown, results());
  }
  // The records of the file "Save file" writes, as lines from the first label on.
  QStringList savedRecords(const QString &name) {
    const QString path = tempPath(name);
    fake->dialogs.saveAnswers.push_back(path);
    user([&] { data->BtnSalvarLista->Click(); });
    // The file gets ".mvq" added to the chosen path. Its CRLF lines are read as Latin-1, and the
    // first two lines are dropped.
    return QString::fromLatin1(bytesOf(path + ".mvq")).split("\r\n").mid(2);
  }

  TForm4 *data = nullptr;
};

// This separates a mean from its spread, as in "7 ± 0".
const QString PM = QStringLiteral(" \u00B1 ");

struct TotalCase {
  const char *what;
  std::vector<Step> steps;
  QList<QStringList> counts; // bands 1 to 7 and the total of each row
  QString meanTotal;         // the mean of the totals
};

// Trace of the first case: two clicks give band 2 = 1 and band 5 = 1. Typing 5 sets band 2, and
// the next Band2 click makes it 6, so the total is 6 + 1 = 7. In the undo case the last click
// comes off band 2 (5), giving 6. A typed total of 10 stands while only the image column changes.
// A click or an undo then sums the bands again.
TEST_F(ShollCorrections, ARowsTotalIsTheSumOfItsBandsAfterClicksTypedCellsUndosAndTheNextDataSet) {
  const TotalCase cases[] = {
      {"a band typed between clicks",
       {{Step::Click, Band2}, {Step::Click, Band5}, {Step::Type, 2, 1, "5"}, {Step::Click, Band2}},
       {{"", "6", "", "", "1", "", "", "7"}},
       "7" + PM + "0"},
      {"then undone",
       {{Step::Click, Band2},
        {Step::Click, Band5},
        {Step::Type, 2, 1, "5"},
        {Step::Click, Band2},
        {Step::Undo}},
       {{"", "5", "", "", "1", "", "", "6"}},
       "6" + PM + "0"},
      {"a band typed without a click after it",
       {{Step::Click, Band2}, {Step::Click, Band5}, {Step::Type, 5, 1, "3"}},
       {{"", "1", "", "", "3", "", "", "4"}},
       "4" + PM + "0"},
      {"a typed total stands while no band changes",
       {{Step::Click, Band2}, {Step::Type, 8, 1, "10"}, {Step::Type, 9, 1, "b.tif"}},
       {{"", "1", "", "", "", "", "", "10"}},
       "10" + PM + "0"},
      {"a typed total gives way to the next click",
       {{Step::Click, Band2}, {Step::Type, 8, 1, "10"}, {Step::Click, Band3}},
       {{"", "1", "1", "", "", "", "", "2"}},
       "2" + PM + "0"},
      {"a typed total gives way to an undo",
       {{Step::Click, Band2}, {Step::Click, Band2}, {Step::Type, 8, 1, "10"}, {Step::Undo}},
       {{"", "1", "", "", "", "", "", "1"}},
       "1" + PM + "0"},
      {"the next data set has a total of its own",
       {{Step::Click, Band2},
        {Step::Type, 2, 1, "5"},
        {Step::NextDataSet},
        {Step::Click, Band1},
        {Step::Type, 3, 2, "4"},
        {Step::Click, Band3},
        {Step::Undo}},
       {{"", "5", "", "", "", "", "", "5"}, {"1", "", "4", "", "", "", "", "5"}},
       "5" + PM + "0"},
      {"a band emptied and a band pasted",
       {{Step::Click, Band2},
        {Step::Click, Band5},
        {Step::DeleteCell, 2, 1},
        {Step::CopyCell, 5, 1},
        {Step::PasteCell, 3, 1}},
       {{"", "", "1", "", "1", "", "", "2"}},
       "2" + PM + "0"},
      {"every band emptied: nothing counted, no total",
       {{Step::Click, Band2}, {Step::DeleteCell, 2, 1}},
       {{"", "", "", "", "", "", "", ""}},
       "0" + PM + "0"},
  };
  // Each case starts a new pair from launch() and rebinds data to Form4 as it then stands, so rows
  // from earlier cases cannot carry over.
  for (const TotalCase &c : cases) {
    SCOPED_TRACE(c.what);
    f = launch();
    data = Form4;
    f->BtnFix->Click();
    run(c.steps);
    // On failure, every message shown is printed.
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
    EXPECT_EQ(counts(), c.counts);
    EXPECT_EQ(data->MeanTotalLabels[7]->Text(), c.meanTotal);
    expectResultsOfTheTable();
  }
}

TEST_F(ShollCorrections, TheSavedRecordAndTheResultsCarryTheSum) {
  run({{Step::Click, Band2}, {Step::Click, Band5}, {Step::Type, 2, 1, "5"}, {Step::Click, Band2}});
  EXPECT_EQ(data->MeanTotalLabels[7]->Text(), "7" + PM + "0");
  // A record's first nine lines are the label, the seven bands with empty cells written as "0",
  // and the total.
  EXPECT_EQ(savedRecords("total_sum").mid(0, 9),
            QStringList({"Data 1", "0", "6", "0", "0", "1", "0", "0", "7"}));
}

// history holds the undo list's counter names, counters holds the Sholl window's band edits, and
// undoShown says whether the undo panel shows.
struct UndoCase {
  const char *what;
  std::vector<Step> steps;
  QList<QStringList> counts;
  QStringList history;
  QStringList counters;
  bool undoShown;
};

// In the first case, two Band2 clicks and a typed 0 leave the cell at 0, and the undo keeps it
// there. It still pops one "Edit12" and takes the band counter from 2 to 1. In the pasted-row
// case, row 2's band 2 is empty after the paste, so both undos leave it at "0" while band 5 keeps
// its 1.
TEST_F(ShollCorrections, AnUndoNeverTakesABandBelowZero) {
  const QStringList noCounts(7, "0");
  const UndoCase cases[] = {
      {"a band typed down to 0",
       {{Step::Click, Band2}, {Step::Click, Band2}, {Step::Type, 2, 1, "0"}, {Step::Undo}},
       {{"", "0", "", "", "", "", "", "0"}},
       {"Edit12"},
       {"0", "1", "0", "0", "0", "0", "0"},
       true},
      {"a band emptied, undone twice",
       {{Step::Click, Band2}, {Step::Click, Band2}, {Step::DeleteCell, 2, 1}, {Step::Undo}, {Step::Undo}},
       {{"", "0", "", "", "", "", "", "0"}},
       {},
       noCounts,
       false},
      {"a row pasted over the current row, undone twice",
       {{Step::Click, Band5},
        {Step::NextDataSet},
        {Step::Click, Band2},
        {Step::Click, Band2},
        {Step::CopyRow, 1, 1},
        {Step::PasteRow, 1, 2},
        {Step::Undo},
        {Step::Undo}},
       {{"", "", "", "", "1", "", "", "1"}, {"", "0", "", "", "1", "", "", "1"}},
       {},
       noCounts,
       false},
      {"an undo above 0 still takes one off",
       {{Step::Click, Band2},
        {Step::Type, 2, 1, "4"},
        {Step::Click, Band1},
        {Step::Click, Band2},
        {Step::Undo}},
       {{"1", "4", "", "", "", "", "", "5"}},
       {"Edit12", "Edit11"},
       {"1", "1", "0", "0", "0", "0", "0"},
       true},
  };
  for (const UndoCase &c : cases) {
    SCOPED_TRACE(c.what);
    f = launch();
    data = Form4;
    f->BtnFix->Click();
    run(c.steps);
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
    EXPECT_EQ(counts(), c.counts);
    EXPECT_EQ(history(), c.history);
    // ListBox2 keeps one entry per click that can be undone, alongside ListBox1.
    EXPECT_EQ(f->ListBox2->Items().Count(), c.history.size()) << "each undo took its mark";
    EXPECT_EQ(counters(), c.counters);
    EXPECT_EQ(f->PanelUndo->Visible(), c.undoShown);
    for (const QString &text : results())
      EXPECT_FALSE(text.startsWith('-')) << text.toStdString();
    expectResultsOfTheTable();
    // contains matches whole lines, so this looks for a record of exactly "-1".
    EXPECT_FALSE(savedRecords("undo_floor").contains("-1"));
  }
}

TEST_F(ShollCorrections, ABandCorrectedToZeroShowsNoCellReachingIt) {
  run({{Step::Click, Band2}, {Step::Click, Band2}, {Step::Type, 2, 1, "0"}, {Step::Undo}});
  EXPECT_EQ(data->MeanLabelsPerCircle[1]->Text(), "0");
  EXPECT_EQ(data->CellsPerCircle[1]->Text(), "0");
  EXPECT_EQ(data->CellProportion[1]->Text(), "0");
  EXPECT_EQ(data->MeanTotalLabels[1]->Text(), "0" + PM + "0");
  EXPECT_EQ(savedRecords("band_zero").mid(0, 9),
            QStringList({"Data 1", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

// The counter is set directly, with the history still holding one click. The undo empties the
// history and leaves both the counter and cell (2, 1) at 0.
TEST_F(ShollCorrections, ABandCounterAtZeroStaysAtZero) {
  // Only a program could set it behind the history's back; the undo still does not go below 0.
  clickFromCentre(Band2, 0);
  f->BandCounters[1]->setText("0");
  user([&] { f->ImageUnDo->Click(); });
  EXPECT_EQ(f->BandCounters[1]->Text(), "0");
  EXPECT_EQ(data->StringGrid1->Cells(2, 1), "0");
  EXPECT_TRUE(history().isEmpty());
}

// A band typed or pasted in place near the largest count a cell holds. Within it the row's total
// follows; past it the text is refused before the cell changes: the cell, the total, the results,
// the saved flag and the saved record stay as they were.
struct LargestCountCase {
  const char *what;
  std::vector<Step> before; // what fills the rows before the edit
  Step edit;                // a pasted cell comes from a clipboard holding `edit.text`
  QList<QStringList> counts;
  QString circle2; // Circle 2's mean labels
  QString message; // the one message shown, or none
};

// Trace: band 2 = 2147483646 plus band 5 = 1 gives 2147483647 and is kept. One more gives
// 2147483648, which is refused. Emptying the -10 in the negative case would raise 2147483642 to
// 2147483652. In the pasted-row case both rows hold 2147483647, so Circle 2's mean is 2147483647.
TEST_F(ShollCorrections, ABandThatWouldTakeTheTotalPastTheLargestCountIsRefusedBeforeTheCellChanges) {
  const std::vector<Step> twoClicks{{Step::Click, Band2}, {Step::Click, Band5}};
  const std::vector<Step> nearTheTop{
      {Step::Click, Band2}, {Step::Click, Band5}, {Step::Type, 5, 1, "2147483640"}};
  const QStringList clicked{"", "1", "", "", "1", "", "", "2"};
  const QStringList topRow{"", "1", "", "", "2147483640", "", "", "2147483641"};
  const QString past = QStringLiteral(" would take the row's total past 2147483647");
  const LargestCountCase cases[] = {
      {"typed, the total just under",
       twoClicks,
       {Step::Type, 2, 1, "2147483645"},
       {{"", "2147483645", "", "", "1", "", "", "2147483646"}},
       "2147483645" + PM + "0",
       ""},
      {"typed, the total at the largest count",
       twoClicks,
       {Step::Type, 2, 1, "2147483646"},
       {{"", "2147483646", "", "", "1", "", "", "2147483647"}},
       "2147483646" + PM + "0",
       ""},
      {"typed, the total one past",
       twoClicks,
       {Step::Type, 2, 1, "2147483647"},
       {clicked},
       "1" + PM + "0",
       "'2147483647'" + past},
      {"pasted, the total at the largest count",
       twoClicks,
       {Step::PasteCell, 2, 1, "2147483646"},
       {{"", "2147483646", "", "", "1", "", "", "2147483647"}},
       "2147483646" + PM + "0",
       ""},
      {"pasted, the total one past",
       twoClicks,
       {Step::PasteCell, 2, 1, "2147483647"},
       {clicked},
       "1" + PM + "0",
       "'2147483647'" + past},
      {"a small band typed into a row near the top, at it",
       nearTheTop,
       {Step::Type, 3, 1, "6"},
       {{"", "1", "6", "", "2147483640", "", "", "2147483647"}},
       "1" + PM + "0",
       ""},
      {"a small band typed into a row near the top, past it",
       nearTheTop,
       {Step::Type, 3, 1, "100"},
       {topRow},
       "1" + PM + "0",
       "'100'" + past},
      {"a small band pasted into a row near the top, past it",
       nearTheTop,
       {Step::PasteCell, 3, 1, "7"},
       {topRow},
       "1" + PM + "0",
       "'7'" + past},
      {"a count no cell holds keeps its own message",
       twoClicks,
       {Step::Type, 2, 1, "2147483648"},
       {clicked},
       "1" + PM + "0",
       "'2147483648' is not a valid integer value"},
      {"a negative band emptied",
       {{Step::Click, Band2},
        {Step::Type, 1, 1, "-10"},
        {Step::Type, 2, 1, "2147483647"},
        {Step::Type, 5, 1, "5"}},
       {Step::DeleteCell, 1, 1},
       {{"-10", "2147483647", "", "", "5", "", "", "2147483642"}},
       "2147483647" + PM + "0",
       "Emptying this cell" + past},
      {"a row at the top pasted over the next",
       {{Step::Click, Band2},
        {Step::Type, 2, 1, "2147483647"},
        {Step::NextDataSet},
        {Step::Click, Band1},
        {Step::CopyRow, 1, 1}},
       {Step::PasteRow, 1, 2},
       {{"", "2147483647", "", "", "", "", "", "2147483647"},
        {"", "2147483647", "", "", "", "", "", "2147483647"}},
       "2147483647" + PM + "0",
       ""},
  };
  // The counter gives each case a file name of its own.
  int number = 0;
  for (const LargestCountCase &c : cases) {
    SCOPED_TRACE(c.what);
    f = launch();
    data = Form4;
    f->BtnFix->Click();
    run(c.before);
    // Saved first, so that the flag shows whether the edit changed the data.
    const QString file = QStringLiteral("largest_%1").arg(++number);
    savedRecords(file);
    // PasteCell takes this text from the clipboard, while Type steps ignore it.
    fake->clipboard.contents = QString::fromLatin1(c.edit.text);
    // Messages from the steps before are dropped, so only the edit's own message is compared.
    fake->messages.shown.clear();
    run(c.edit);
    const bool refused = !c.message.isEmpty();
    EXPECT_EQ(fake->messages.texts(), refused ? QStringList{c.message} : QStringList{});
    EXPECT_EQ(counts(), c.counts);
    EXPECT_EQ(data->MeanLabelsPerCircle[1]->Text(), c.circle2);
    expectResultsOfTheTable();
    // A save leaves the flag set. An edit that changed the table clears it.
    EXPECT_EQ(data->saved(), refused) << "a refused edit leaves the saved flag";
    // "Save file" writes the rows as they now read (after a refusal the file saved before holds them).
    const QStringList records = savedRecords(file);
    // Any save answer still queued is dropped, so it cannot carry into the next case.
    fake->dialogs.saveAnswers.clear();
    // Each row takes ten lines in the file. The first nine are compared: the label, seven bands
    // and the total, with empty cells as "0".
    for (int r = 0; r < c.counts.size(); ++r) {
      QStringList record{"Data " + QString::number(r + 1)};
      for (const QString &cell : c.counts[r])
        record << (cell.isEmpty() ? "0" : cell);
      EXPECT_EQ(records.mid(r * 10, 9), record) << records.join('|').toStdString();
    }
  }
}

// Two clicks and a typed 2147483646 put band 2 and the total at 2147483647. That is set up before
// the loop, together with a save, the overlay picture and the results.
TEST_F(ShollCorrections, AClickThatWouldCountPastTheLargestCountChangesNothing) {
  run({{Step::Click, Band2}, {Step::Type, 2, 1, "2147483646"}, {Step::Click, Band2}});
  const QList<QStringList> top{{"", "2147483647", "", "", "", "", "", "2147483647"}};
  ASSERT_EQ(counts(), top);
  ASSERT_TRUE(fake->messages.shown.empty());
  savedRecords("click_top");
  const QImage overlay = f->ImageCirculos->Picture().image();
  const QStringList shown = results();
  // The band itself would pass it, then the total with another band.
  for (int distance : {Band2, Band5}) {
    SCOPED_TRACE(distance);
    fake->messages.shown.clear();
    clickFromCentre(distance, 0);
    // Another Band2 click would take the band to 2147483648. A Band5 click would take the total
    // there. Either way the one message is the integer conversion's.
    EXPECT_EQ(fake->messages.texts(), QStringList{"'2147483648' is not a valid integer value"});
    EXPECT_EQ(counts(), top);
    EXPECT_EQ(history(), QStringList({"Edit12", "Edit12"}));
    EXPECT_EQ(f->ListBox2->Items().Count(), 2);
    // The history keeps its two "Edit12" entries and the band counter stays at 2, so the refused
    // click counts nowhere.
    EXPECT_EQ(counters(), QStringList({"0", "2", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(f->ImageCirculos->Picture().image() == overlay) << "no mark drawn";
    EXPECT_EQ(results(), shown);
    EXPECT_TRUE(data->saved());
  }
}

} // namespace
