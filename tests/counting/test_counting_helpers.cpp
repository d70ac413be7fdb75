// The shared data table and workspace with each tool's options, on a small form: what sets the
// simple counter, the grid counter and the area tool apart.
#include "counting_form.h"
#include "support/files.h"
#include "vcl/graphics.h"
#include <QTemporaryDir>

namespace {

// Form text for the two extra buttons that the tool options look up by name. It is appended to the
// test form so findComponent can return them.
const QString kToolButtons = "object BorrarListas: TButton\nend\nobject BorrarYRepintar: TButton\nend\n";

// Simple counter: a table reset and a file read both click BtnBorraImagenCirculos, and the mark
// lists are emptied by clicking BorrarListas.
DataTableOptions counterOptions(TForm &f) {
  DataTableOptions o;
  o.tool = Tool::Counter;
  o.resetRepaint = f.findComponent<TButton>("BtnBorraImagenCirculos");
  o.readRepaint = o.resetRepaint;
  o.markListReset = f.findComponent<TButton>("BorrarListas");
  return o;
}
// Grid counter: a table reset clicks BorrarYRepintar, and reading a file leaves the selected row
// where it was.
DataTableOptions gridOptions(TForm &f) {
  DataTableOptions o;
  o.tool = Tool::Grid;
  o.resetRepaint = f.findComponent<TButton>("BorrarYRepintar");
  o.readSelectsNewRow = false;
  return o;
}
// Area tool: only the tag differs from the default options.
DataTableOptions areaOptions(TForm &) {
  DataTableOptions o;
  o.tool = Tool::Area;
  return o;
}

// The options one tool uses, and the effects each test should see from them.
struct ToolCase {
  const char *name;
  DataTableOptions (*options)(TForm &);
  // Clicks of BtnBorraImagenCirculos and BorrarYRepintar after a table reset, and after a read.
  int clearsOnReset, repaintsOnReset, clearsOnRead, repaintsOnRead;
  bool headersRewrittenByReset;
  bool readSelectsNewRow;
  bool marksEmptiedThroughButton;
  const char *tag;
};

const ToolCase kTools[] = {
    {"simple counter", counterOptions, 1, 0, 2, 0, false, true, true, "COUNTER"},
    {"grid counter", gridOptions, 0, 1, 0, 1, false, false, false, "GRID"},
    {"area tool", areaOptions, 0, 0, 0, 0, true, true, false, "AREA"},
};

// The counters are stored as pointers into the click records, so each test reads the clicks
// counted after SetUp's build.
class ToolHelpers : public CountingHelpers, public ::testing::WithParamInterface<ToolCase> {
protected:
  void SetUp() override {
    CountingHelpers::SetUp();
    build(GetParam().options, kToolButtons);
    clears = &clicksOf(ui().BtnBorraImagenCirculos);
    repaints = &clicksOf(form->findComponent<TButton>("BorrarYRepintar"));
    listResets = &clicksOf(form->findComponent<TButton>("BorrarListas"));
  }
  int *clears = nullptr, *repaints = nullptr, *listResets = nullptr;
};

// A reset leaves the header and one empty Data 1 row and empties the mark list for every tool.
// Only the area tool rewrites the header text over "edited".
TEST_P(ToolHelpers, TableResetRebuildsTheOverlayOrTheHeadersAsTheToolDoes) {
  const ToolCase &t = GetParam();
  setRows({{"Data 1", "4", "a.tif"}, {"Data 2", "2", "b.tif"}});
  ui().StringGrid1->setCells(1, 0, "edited");
  ui().ListBox2->Items().Add("10");
  ui().ListBox3->Items().Add("20");
  ui().BtnBorrarData->Click();
  EXPECT_EQ(*clears, t.clearsOnReset);
  EXPECT_EQ(*repaints, t.repaintsOnReset);
  EXPECT_EQ(ui().StringGrid1->RowCount(), 2);
  EXPECT_EQ(row(1), QStringList({"Data 1", "", ""}));
  EXPECT_EQ(ui().StringGrid1->Cells(1, 0), t.headersRewrittenByReset ? "Value" : "edited");
  EXPECT_EQ(ui().LabelCell->Caption(), "Data 1");
  EXPECT_EQ(ui().ListBox2->Items().Count(), 0);
}

TEST_P(ToolHelpers, ReadingAFileRepaintsAndSelectsAsTheToolDoes) {
  const ToolCase &t = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath("slide.mvq");
  writeFile(path, QByteArray(t.tag) + "\r\nSlide\r\nData 1\r\n5\r\na.tif\r\nData 2\r\n7\r\nb.tif\r\n");
  // Row 1 is selected before the read, so a tool that selects the new row (row 3) can be told
  // apart from one that leaves the selection alone.
  ui().StringGrid1->setRow(1);
  ASSERT_TRUE(table->readDataFile(path));
  EXPECT_EQ(*clears, t.clearsOnRead);
  EXPECT_EQ(*repaints, t.repaintsOnRead);
  // Four rows: the header, the two rows read, and the new empty Data 3.
  EXPECT_EQ(ui().StringGrid1->RowCount(), 4);
  EXPECT_EQ(ui().StringGrid1->Row(), t.readSelectsNewRow ? 3 : 1);
  EXPECT_EQ(ui().LabelCell->Caption(), "Data 3");
  EXPECT_TRUE(table->saved());
}

TEST_P(ToolHelpers, DeletingTheLastRowEmptiesTheMarksThroughTheToolsButtonOrDirectly) {
  const ToolCase &t = GetParam();
  setRows({{"Data 1", "4", "a.tif"}, {"Data 2", "2", "b.tif"}});
  ui().ListBox2->Items().Add("10");
  ui().ListBox3->Items().Add("20");
  // Deleting the last of two data rows leaves the header and one row. The table becomes unsaved
  // for every tool.
  ui().DeleteRow1->Click();
  EXPECT_EQ(*listResets, t.marksEmptiedThroughButton ? 1 : 0);
  // A counted button does nothing else, so the marks stay exactly when the button was clicked.
  EXPECT_EQ(ui().ListBox2->Items().Count(), t.marksEmptiedThroughButton ? 1 : 0);
  EXPECT_EQ(*clears, 1);
  EXPECT_EQ(ui().StringGrid1->RowCount(), 2);
  EXPECT_FALSE(table->saved());
}

TEST_P(ToolHelpers, ATitleTypedIntoAnEmptyBufferStartsItWithTheToolsTag) {
  ui().ListBox1->Items().Clear();
  ui().EditTitle->setText("Slide B");
  // Typing into an empty buffer makes the tool's tag the buffer's first line and puts the title
  // after it.
  EXPECT_EQ(ui().ListBox1->Items().lines(), QStringList({GetParam().tag, "Slide B"}));
}

TEST_P(ToolHelpers, OpenFileAnsweredYesWithoutASaveStopsBeforeTheOpenDialog) {
  setRows({{"Data 1", "4", "a.tif"}});
  table->markUnsaved();
  fake->messages.answers = {IDYES};
  // An empty answer cancels the save dialog. The open must then stop, because the data was neither
  // saved nor given up.
  fake->dialogs.saveAnswers = {QString()}; // the save dialog is cancelled
  user([&] { ui().ButtonAbrirLista->Click(); });
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_EQ(fake->messages.shown[0].text, "This will delete data. Do you want to save?");
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_TRUE(fake->dialogs.openRequests.empty());
  EXPECT_EQ(row(1), QStringList({"Data 1", "4", "a.tif"}));
}

// The test names are the case names with spaces removed, since parameter names in gtest may hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(Tools, ToolHelpers, ::testing::ValuesIn(kTools), [](const auto &info) {
  QString name = info.param.name;
  return name.remove(' ').toStdString();
});

// What the table's editing takes from its options: the counting tools' table of data set, Value
// and image, and the Sholl table of data set, seven bands, total and image, whose row items carry
// columns 1 to 9 in nine hidden edits and whose "Delete the last row" is the window's own.
QString shollClipboardEdits() {
  // Form text for Edit20 to Edit28, the nine hidden edits that Sholl's row items use.
  QString text;
  for (int k = 20; k <= 28; ++k)
    text += QStringLiteral("object Edit%1: TEdit\nend\n").arg(k);
  return text;
}
// Counts calls to Sholl's own row deletion. It is a global because the deleteRow lambda captures
// nothing, and the test that reads it sets it to 0 first.
int shollRowDeletions = 0;
DataTableOptions shollOptions(TForm &f) {
  DataTableOptions o;
  o.tool = Tool::Sholl;
  // Columns 1 to 8, the seven bands and the total, are the count columns. Column 9, the image
  // name, is not.
  o.firstCountColumn = 1;
  o.lastCountColumn = 8;
  for (int k = 1; k <= 9; ++k)
    o.rowClipboard << qMakePair(k, f.findComponent<TEdit>(QStringLiteral("Edit%1").arg(19 + k)));
  o.deleteRow = [] { ++shollRowDeletions; };
  return o;
}

// Each case gives the table's width and count columns, the edit that carries each copied column, a
// sample row and the tool's tag.
struct EditingCase {
  const char *name;
  DataTableOptions (*options)(TForm &);
  int columns;
  QList<int> countColumns;
  QList<QPair<int, const char *>> clipboard; // the column and the edit that holds it
  QStringList row;                           // a full row of the table
  const char *tag;
};

const EditingCase kEditing[] = {
    {"counting tools",
     counterOptions,
     3,
     {1},
     {{1, "Edit1"}, {2, "Edit4"}},
     {"Data 1", "4", "a.tif"},
     "COUNTER"},
    {"Sholl",
     shollOptions,
     10,
     {1, 2, 3, 4, 5, 6, 7, 8},
     {{1, "Edit20"},
      {2, "Edit21"},
      {3, "Edit22"},
      {4, "Edit23"},
      {5, "Edit24"},
      {6, "Edit25"},
      {7, "Edit26"},
      {8, "Edit27"},
      {9, "Edit28"}},
     {"Data 1", "3", "2", "", "1", "", "", "", "6", "n.tif"},
     "SHOLL"},
};

// Each test starts with two identical full rows and the saved flag set, so each check on saved()
// shows whether an action cleared it. statistics counts clicks of BtnMean.
class TableEditingOptions : public CountingHelpers, public ::testing::WithParamInterface<EditingCase> {
protected:
  void SetUp() override {
    CountingHelpers::SetUp();
    build(GetParam().options, kToolButtons + shollClipboardEdits());
    ui().StringGrid1->setColCount(GetParam().columns);
    statistics = &clicksOf(ui().BtnMean);
    setRows({GetParam().row, GetParam().row});
    ui().RBsaved->setChecked(true);
  }
  TEdit *edit(const char *name) const { return form->findComponent<TEdit>(name); }
  int *statistics = nullptr;
};

TEST_P(TableEditingOptions, OnlyTheCountColumnsRefuseTextAndRunTheStatistics) {
  const EditingCase &t = GetParam();
  // In every column, a typed line break becomes a space. A count column refuses "x y" with a
  // message and keeps its value, while other columns take the text. "17" is then taken everywhere,
  // but only a count column reruns the statistics.
  for (int c = 0; c < t.columns; ++c) {
    const bool counts = t.countColumns.contains(c);
    fake->messages.shown.clear();
    *statistics = 0;
    ui().StringGrid1->typeIntoCell(c, 1, "x\ny");
    EXPECT_EQ(ui().StringGrid1->Cells(c, 1), counts ? t.row[c] : "x y") << c;
    EXPECT_EQ(fake->messages.texts(),
              counts ? QStringList{"'x y' is not a valid integer value"} : QStringList())
        << c;
    ui().StringGrid1->typeIntoCell(c, 1, "17");
    EXPECT_EQ(ui().StringGrid1->Cells(c, 1), "17") << c;
    EXPECT_EQ(*statistics, counts ? 1 : 0) << c;
  }
  EXPECT_FALSE(table->saved());
}

// Copying a row fills the clipboard edits without touching the saved flag.
TEST_P(TableEditingOptions, RowItemsCarryTheToolsColumnsAndARefusedCountChangesNothing) {
  const EditingCase &t = GetParam();
  ui().StringGrid1->setRow(1);
  ui().StringGrid1->setCol(0);
  ui().CopyRow1->Click();
  for (const auto &[column, name] : t.clipboard)
    EXPECT_EQ(edit(name)->Text(), t.row[column]) << name;
  EXPECT_TRUE(table->saved());

  ui().StringGrid1->setCells(0, 2, "Data 2");
  for (int c = 1; c < t.columns; ++c)
    ui().StringGrid1->setCells(c, 2, QString());
  // CRLF in the last clipboard edit turns into one space when pasted. The paste then clears the
  // saved flag and runs the statistics once.
  edit(t.clipboard.back().second)->setText("two\r\nlines");
  ui().StringGrid1->setRow(2);
  ui().PasteRow1->Click();
  QStringList pasted = t.row;
  pasted[0] = "Data 2";
  pasted.last() = "two lines";
  EXPECT_EQ(row(2), pasted);
  EXPECT_FALSE(table->saved());
  EXPECT_EQ(*statistics, 1);

  // The first clipboard edit carries column 1, a count column. "1.5" there makes the whole paste
  // refused.
  edit(t.clipboard.front().second)->setText("1.5");
  fake->messages.shown.clear();
  user([&] { ui().PasteRow1->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"'1.5' is not a valid integer value"});
  EXPECT_EQ(row(2), pasted) << "the row is checked whole before any cell changes";
}

TEST_P(TableEditingOptions, TheTitleFollowsIntoTheBufferWithTheToolsTag) {
  ui().ListBox1->Items().Clear();
  ui().EditTitle->setText("two\r\nlines");
  EXPECT_EQ(ui().EditTitle->Text(), "two lines");
  EXPECT_EQ(ui().ListBox1->Items().lines(), QStringList({GetParam().tag, "two lines"}));
  EXPECT_FALSE(table->saved());
}

TEST_P(TableEditingOptions, DeleteTheLastRowIsTheToolsOwnWhereItHasOne) {
  shollRowDeletions = 0;
  ui().DeleteRow1->Click();
  // Comparing function pointers tells the Sholl case apart. Its own deletion runs instead and
  // leaves the table's three rows in place, while the counting tools drop one row.
  const bool own = GetParam().options == shollOptions;
  EXPECT_EQ(shollRowDeletions, own ? 1 : 0);
  EXPECT_EQ(ui().StringGrid1->RowCount(), own ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableEditingOptions, ::testing::ValuesIn(kEditing), [](const auto &info) {
  QString name = info.param.name;
  return name.remove(' ').toStdString();
});

class Workspace : public CountingHelpers {};

// A Whole clear turns the entire overlay white. InsideMargin leaves the border black: pixels at x
// 0, x 1 and x 199 are in the margin, while (2, 2) and (198, 98) lie inside it. The mask with
// 0xFFFFFF drops the alpha byte before comparing.
TEST_F(Workspace, AClearInsideTheMarginLeavesTheOverlaysEdgesAsTheyWere) {
  struct Case {
    OverlayClear part;
    QRgb edge;
  } cases[] = {{OverlayClear::Whole, 0xFFFFFF}, {OverlayClear::InsideMargin, 0x000000}};
  for (const Case &c : cases) {
    WorkspaceOptions options;
    options.overlayClear = c.part;
    build(areaOptions, QString(), options);
    TCanvas &canvas = ui().ImageCirculos->Canvas();
    canvas.Brush.Color = clBlack;
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(0, 0, 200, 100);
    workspace->clearOverlay();
    const QImage &img = ui().ImageCirculos->Picture().image();
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, c.edge);
    EXPECT_EQ(img.pixel(1, 50) & 0xFFFFFF, c.edge);
    EXPECT_EQ(img.pixel(199, 50) & 0xFFFFFF, c.edge);
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(198, 98) & 0xFFFFFF, 0xFFFFFFu);
  }
}

// WhenMarksPresent asks exactly when marks exist, and WhenUnsaved asks exactly when the data is
// unsaved. Otherwise the "nothing to clear" message appears. Cancel is answered so that a question
// changes nothing, and each case rebuilds the form.
TEST_F(Workspace, ClearAsksOnMarksOrOnUnsavedDataAsTheToolSays) {
  struct Case {
    ClearAsks rule;
    bool marks, saved, asks;
  } cases[] = {
      {ClearAsks::WhenMarksPresent, true, true, true},
      {ClearAsks::WhenMarksPresent, false, false, false},
      {ClearAsks::WhenUnsaved, true, true, false},
      {ClearAsks::WhenUnsaved, false, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.rule) << " marks " << c.marks << " saved " << c.saved);
    WorkspaceOptions options;
    options.clearAsks = c.rule;
    build(areaOptions, QString(), options);
    if (c.marks) {
      ui().ListBox2->Items().Add("10");
      ui().ListBox3->Items().Add("20");
    }
    ui().RBsaved->setChecked(c.saved);
    fake->messages.shown.clear();
    fake->messages.answers = {IDCANCEL};
    workspace->clearRow();
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].text,
              c.asks ? "This will delete the Data 1 values. Do you want to keep them in the Data list?"
                     : "There is no data to clear");
  }
}

} // namespace
