// The statistics that a count updates from their totals, without reading every row: after any
// mix of counts and other changes of the table they show what a full recomputation shows.
#include "counting/statistics.h"
#include "data_table_fixture.h"
#include "vcl/sysutils.h"

namespace {

class RunningStatistics : public DataTableWindow {
protected:
  // What a full recomputation of the Value column shows.
  StatsBlock recomputed() const {
    QStringList values;
    for (int r = 1; r < f->StringGrid1->RowCount(); ++r)
      values << cell(1, r);
    return computeStatsBlock(values);
  }
  void expectAsRecomputed(const char *after) const {
    const StatsBlock full = recomputed();
    EXPECT_EQ(f->EditMean->Text(), full.meanText) << after;
    EXPECT_EQ(f->EditN->Text(), full.nText) << after;
  }
};

TEST_F(RunningStatistics, CountsMixedWithUndoEditsDeletesAndClearsAgreeWithAFullRecomputation) {
  setRows({{"Data 1", "4", "a.tif"}, {"Data 2", "", "b.tif"}, {"Data 3", "9", "c.tif"}, {"Data 4", "", ""}});
  user([&] { f->BtnMean->Click(); });
  f->LabelCellNum->setCaption("4");
  f->LabelCell->setCaption("Data 4");

  count(3);
  EXPECT_EQ(cell(1, 4), "3");
  expectAsRecomputed("three counts into an empty Value");
  user([&] { f->ImageUndo->Click(); });
  expectAsRecomputed("undo");
  count(1);
  expectAsRecomputed("a count after the undo");
  user([&] { f->StringGrid1->typeIntoCell(1, 1, "40"); });
  expectAsRecomputed("a typed Value");
  count(2);
  EXPECT_EQ(f->EditMean->Text(), "18 \u00B1 15.64") << "40, 9 and 5";
  expectAsRecomputed("counts after the typed Value");
  focus(1, 3);
  clickItem("DeleteCell1");
  count(1);
  expectAsRecomputed("a count after a deleted cell");
  user([&] { f->BtnDataUP->Click(); });
  count(2);
  expectAsRecomputed("counts into the next row");
  clickItem("DeleteRow1");
  expectAsRecomputed("the last row deleted");
  count(1);
  expectAsRecomputed("a count after the deleted row");
  fake->messages.answers = {IDNO};
  user([&] { f->BtnClear->Click(); });
  count(1);
  expectAsRecomputed("a count after Clear emptied the row");
}

TEST_F(RunningStatistics, ACountAfterAChangeMadeOutsideTheCountsRecomputesInFull) {
  count(2);
  EXPECT_EQ(f->EditMean->Text(), "2 \u00B1 0");
  // Written into the grid without its statistics being worked out again.
  f->StringGrid1->setRowCount(3);
  f->StringGrid1->setCells(1, 1, "10");
  f->LabelCellNum->setCaption("2");
  f->LabelCell->setCaption("Data 2");
  count(1);
  EXPECT_EQ(f->EditN->Text(), "2");
  EXPECT_EQ(f->EditMean->Text(), "5.5 \u00B1 4.5") << "10 and 1";
}

} // namespace
