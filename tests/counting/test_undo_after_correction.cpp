// An undo after the user corrected a count by hand, in each tool that counts clicks: the Value
// never goes below 0, in the table, the statistics and the saved file, while the click's mark goes.
#include "counting/SimpleCounter_Form7.h"
#include "grid_area_fixture.h"
#include "support/files.h"

namespace {

enum class ToolKind { Simple, Grid, Area };

// Gives the tool's name for SCOPED_TRACE. The empty string after the switch covers any value that
// matches no case.
const char *toolName(ToolKind tool) {
  switch (tool) {
  case ToolKind::Simple:
    return "simple counter";
  case ToolKind::Grid:
    return "grid counter";
  case ToolKind::Area:
    return "area tool";
  }
  return "";
}

// One step of a user's session; `row` is the table row a cell step works on.
struct Step {
  // A step uses row 1 and empty text unless it sets them. Only Type reads the text.
  enum Kind { Count, Type, DeleteCell, CopyRow, PasteRow, NextRow, Undo } kind;
  int row = 1;
  const char *text = "";
};

// The outcome a session must leave: the Value column, the mean text, the count of marks and
// whether the undo panel shows.
struct Session {
  const char *what;
  std::vector<Step> steps;
  QStringList values; // the Value column afterwards, rows 1 on
  const char *mean;   // EditMean afterwards
  int marks;          // marks left
  bool undoShown;     // PanelUndo afterwards
};

class UndoAfterCorrection : public GridAreaWindows {
protected:
  // A fresh window of the tool, ready to count.
  CountingControls *launch(ToolKind tool) {
    // The simple counter opens from Form6's button, and its window is Form7. The area tool needs
    // BtnFix pressed before it counts. nullptr is returned only for a kind that matches no case,
    // and the test asserts against it.
    switch (tool) {
    case ToolKind::Simple:
      Form6->BitBtn4->Click();
      return Form7;
    case ToolKind::Grid:
      return openGrid();
    case ToolKind::Area: {
      TForm9 *area = openArea();
      press(area->BtnFix);
      return area;
    }
    }
    return nullptr;
  }

  void run(CountingControls &ui, const Step &step) {
    TStringGrid *grid = ui.StringGrid1;
    // Column 1 and the step's row are selected before the menu item is clicked, so Delete Cell,
    // Copy Row and Paste Row act on that row's Value.
    auto item = [&](TMenuItem *menuItem) {
      grid->setCol(1);
      grid->setRow(step.row);
      user([&] { menuItem->Click(); });
    };
    switch (step.kind) {
    case Step::Count:
      // The x position moves 10 pixels for each mark already in ListBox2, so each click lands on a
      // fresh spot. With 2 marks it is x = 60.
      clickAt(ui.ImageCirculos, 40 + ui.ListBox2->Items().Count() * 10, 60);
      break;
    case Step::Type:
      user([&] { grid->typeIntoCell(1, step.row, QString::fromLatin1(step.text)); });
      break;
    case Step::DeleteCell:
      item(ui.DeleteCell1);
      break;
    case Step::CopyRow:
      item(ui.CopyRow1);
      break;
    case Step::PasteRow:
      item(ui.PasteRow1);
      break;
    case Step::NextRow:
      user([&] { ui.BtnDataUP->Click(); });
      break;
    case Step::Undo:
      user([&] { ui.ImageUndo->Click(); });
      break;
    }
  }

  // Reads column 1 from row 1 up to RowCount − 1, skipping header row 0.
  static QStringList values(const CountingControls &ui) {
    QStringList texts;
    for (int r = 1; r < ui.StringGrid1->RowCount(); ++r)
      texts << ui.StringGrid1->Cells(1, r);
    return texts;
  }
};

const std::vector<Session> sessions = {
    {"a count typed down to 0, then undone twice",
     {{Step::Count}, {Step::Count}, {Step::Type, 1, "0"}, {Step::Undo}},
     {"0"},
     "0 \u00B1 0",
     1,
     true},
    {"the same, the second undo too",
     {{Step::Count}, {Step::Count}, {Step::Type, 1, "0"}, {Step::Undo}, {Step::Undo}},
     {"0"},
     "0 \u00B1 0",
     0,
     false},
    {"the Value emptied by Delete Cell, then undone twice",
     {{Step::Count}, {Step::Count}, {Step::DeleteCell}, {Step::Undo}, {Step::Undo}},
     {"0"},
     "0 \u00B1 0",
     0,
     false},
    {"a row of Value 0 pasted over the current row, then undone",
     {{Step::Count},
      {Step::Type, 1, "0"},
      {Step::CopyRow, 1},
      {Step::NextRow},
      {Step::Count},
      {Step::Count},
      {Step::PasteRow, 2},
      {Step::Undo}},
     {"0", "0"},
     "0 \u00B1 0",
     1,
     true},
    {"an undo above 0 still takes one off",
     {{Step::Count}, {Step::Type, 1, "5"}, {Step::Count}, {Step::Undo}},
     {"5"},
     "5 \u00B1 0",
     1,
     true},
};

TEST_F(UndoAfterCorrection, NoCountGoesBelowZeroInTheTableTheStatisticsOrTheFile) {
  for (const ToolKind tool : {ToolKind::Simple, ToolKind::Grid, ToolKind::Area}) {
    for (const Session &session : sessions) {
      SCOPED_TRACE(std::string(toolName(tool)) + ": " + session.what);
      CountingControls *ui = launch(tool);
      ASSERT_NE(ui, nullptr);
      for (const Step &step : session.steps)
        run(*ui, step);
      EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
      EXPECT_EQ(values(*ui), session.values);
      EXPECT_EQ(ui->EditMean->Text(), QString::fromUtf8(session.mean));
      EXPECT_EQ(ui->EditN->Text(), QString::number(session.values.size()));
      EXPECT_EQ(ui->ListBox2->Items().Count(), session.marks);
      EXPECT_EQ(ui->ListBox3->Items().Count(), session.marks);
      EXPECT_EQ(ui->PanelUndo->Visible(), session.undoShown);
      EXPECT_FALSE(ui->RBsaved->Checked()) << "an undo changes the data";

      // The saved records hold the same Values.
      const QString path = tempPath(QStringLiteral("undo_%1").arg(int(tool)));
      fake->dialogs.saveAnswers.push_back(path);
      user([&] { ui->BtnSalvarLista->Click(); });
      const QStringList lines = QString::fromLatin1(bytesOf(path + ".mvq")).split("\r\n");
      ASSERT_GE(lines.size(), 2 + 3 * session.values.size());
      for (int r = 0; r < session.values.size(); ++r)
        EXPECT_EQ(lines[2 + 3 * r + 1], session.values[r]) << "record " << r + 1;
      EXPECT_FALSE(lines.contains("-1"));
      // The messages are cleared so that the next session's empty-messages check judges only its
      // own steps.
      fake->messages.shown.clear();
    }
  }
}

} // namespace
