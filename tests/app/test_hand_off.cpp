// A data file named on the command line, as the desktop starts the program for it: the welcome
// window's show step opens the tool its first line names and hands the file to the new window.
#include "app/Inicio_Form6.h"
#include "app/hand_off.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "counting/datafile.h"
#include "imageprep/Calibration_Form5.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"

namespace {

class HandOff : public AppFixture {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
  }

  // Starts the program with the file on its command line; showing the welcome window, as the
  // message loop does first, hands the file over.
  void startWith(const QString &path) {
    setCommandLine({"morvane", path});
    startProgram();
    Form6->Show();
  }

  // The tool windows that exist after the start.
  HandOffTool opened() const {
    if (Form1 || Form4)
      return HandOffTool::Sholl;
    if (Form7)
      return HandOffTool::Counter;
    if (Form8)
      return HandOffTool::Grid;
    if (Form9)
      return HandOffTool::Area;
    return HandOffTool::None;
  }

  // The tool buttons stay under the cover, which no longer moves.
  void expectButtonsCovered() const {
    EXPECT_TRUE(Form6->Panel1->Visible());
    EXPECT_FALSE(Form6->Timer1->Enabled());
    EXPECT_EQ(Form6->Panel1->Left(), Form6->BitBtn1->Left());
  }
};

TEST(HandOffTag, TheFirstTagInTheFixedOrderDecidesWithExactCase) {
  const std::pair<const char *, HandOffTool> cases[] = {
      {"SHOLL", HandOffTool::Sholl},
      {"xxSHOLLyy", HandOffTool::Sholl},
      {"sholl", HandOffTool::None},
      {"COUNTER", HandOffTool::Counter},
      {"COUNTER AREA", HandOffTool::Counter},
      {"GRID SHOLL", HandOffTool::Sholl},
      {"AREA GRID", HandOffTool::Grid},
      {"AREA", HandOffTool::Area},
      {"FOO", HandOffTool::None},
      {"", HandOffTool::None},
  };
  for (const auto &[line, tool] : cases)
    EXPECT_EQ(handOffTool(QString::fromLatin1(line)), tool) << line;
}

// One Sholl data set: its label, the seven band counts, the total and the image.
const QByteArray kShollRecord = "Data 1\r\n1\r\n2\r\n3\r\n0\r\n0\r\n0\r\n0\r\n6\r\nn.tif\r\n";

struct StartCase {
  const char *name;
  QByteArray bytes;
  HandOffTool opens;
};

class HandOffStart : public HandOff, public ::testing::WithParamInterface<StartCase> {};

// Tools whose window is not built yet open nothing: a file of theirs must never leave half a
// window on the screen.
TEST_P(HandOffStart, OpensTheToolThatTheFirstLineNames) {
  const StartCase &c = GetParam();
  startWith(fileWith(QStringLiteral("%1.mvq").arg(c.name), c.bytes));
  EXPECT_EQ(opened(), c.opens);
  const std::pair<TRadioButton *, HandOffTool> active[] = {{Form6->RBSholl, HandOffTool::Sholl},
                                                           {Form6->RBCounter, HandOffTool::Counter},
                                                           {Form6->RBGrid, HandOffTool::Grid},
                                                           {Form6->RBArea, HandOffTool::Area}};
  for (const auto &[rb, tool] : active)
    EXPECT_EQ(rb->Checked(), tool == c.opens) << rb->Name().toStdString();
  if (c.opens == HandOffTool::None) {
    EXPECT_TRUE(Form6->Timer1->Enabled()) << "the curtain runs as without a file";
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  } else {
    expectButtonsCovered();
  }
}

INSTANTIATE_TEST_SUITE_P(
    FirstLines, HandOffStart,
    ::testing::Values(StartCase{"sholl_lower", "sholl\r\nT\r\n" + kShollRecord, HandOffTool::None},
                      StartCase{"sholl_inside", "xxSHOLLyy\r\nT\r\n" + kShollRecord, HandOffTool::Sholl},
                      StartCase{"grid_sholl", "GRID SHOLL\r\nT\r\n" + kShollRecord, HandOffTool::Sholl},
                      StartCase{"foo", "FOO\r\nT\r\nData 1\r\n1\r\na.tif\r\n", HandOffTool::None},
                      StartCase{"empty", "", HandOffTool::None},
                      StartCase{"counter", "COUNTER\r\nT\r\nData 1\r\n1\r\na.tif\r\n", HandOffTool::Counter},
                      StartCase{"sholl", "SHOLL\r\nT\r\n" + kShollRecord, HandOffTool::Sholl},
                      StartCase{"grid", "GRID\r\nT\r\nData 1\r\n1\r\na.tif\r\n", HandOffTool::Grid},
                      StartCase{"area", "AREA\r\nT\r\nData 1\r\n1\r\na.tif\r\n", HandOffTool::Area}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HandOff, ACounterFileFillsTheNewCounterAsOpenFileWould) {
  const QString path = fileWith("slide a.mvq", "COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n");
  startWith(path);
  ASSERT_NE(Form7, nullptr);
  EXPECT_TRUE(Form7->Visible());
  EXPECT_TRUE(Form6->RBCounter->Checked());
  EXPECT_EQ(Form7->StringGrid1->Cells(0, 1), "Data 1");
  EXPECT_EQ(Form7->StringGrid1->Cells(1, 1), "12");
  EXPECT_EQ(Form7->StringGrid1->Cells(2, 1), "img01.tif");
  EXPECT_EQ(Form7->EditTitle->Text(), "Slide A");
  EXPECT_EQ(Form7->EditFile->Text(), path);
  EXPECT_TRUE(Form7->RBsaved->Checked());
  EXPECT_EQ(Form7->ListBox1->Items().lines(), Form6->ListBox1->Items().lines());
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  expectButtonsCovered();
}

TEST_F(HandOff, AShollFileFillsTheDataWindowAndShowsTheShollWindow) {
  const QString path = fileWith("neuron.mvq", "SHOLL\r\nNeuron 3\r\n" + kShollRecord);
  startWith(path);
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(Form4, nullptr);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_TRUE(Form6->RBSholl->Checked());
  EXPECT_EQ(Form4->EditFile->Text(), path);
  EXPECT_EQ(Form4->EditTitle->Text(), "Neuron 3");
  EXPECT_EQ(Form4->StringGrid1->Cells(0, 1), "Data 1");
  EXPECT_EQ(Form4->StringGrid1->Cells(1, 1), "1");
  EXPECT_EQ(Form4->ListBox1->Items().lines(), Form6->ListBox1->Items().lines());
  EXPECT_TRUE(Form4->saved());
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  expectButtonsCovered();
}

struct WindowCase {
  const char *name;
  QByteArray bytes;
  CountingControls *(*window)();
  TForm *(*form)();
};

class HandOffWindow : public HandOff, public ::testing::WithParamInterface<WindowCase> {};

// The grid counter and the area tool read a file handed over to them as "Open file" would.
TEST_P(HandOffWindow, FillsTheNewWindowOfItsTool) {
  const WindowCase &c = GetParam();
  const QString path = fileWith(QStringLiteral("%1 slide.mvq").arg(c.name), c.bytes);
  startWith(path);
  CountingControls *window = c.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(c.form()->Visible());
  EXPECT_EQ(window->StringGrid1->Cells(1, 1), "9");
  EXPECT_EQ(window->EditTitle->Text(), "Squares");
  EXPECT_EQ(window->EditFile->Text(), path);
  EXPECT_TRUE(window->RBsaved->Checked());
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tools, HandOffWindow,
                         ::testing::Values(WindowCase{"grid", "GRID\r\nSquares\r\nData 1\r\n9\r\ng.tif\r\n",
                                                      [] { return static_cast<CountingControls *>(Form8); },
                                                      [] { return static_cast<TForm *>(Form8); }},
                                           WindowCase{"area", "AREA\r\nSquares\r\nData 1\r\n9\r\ng.tif\r\n",
                                                      [] { return static_cast<CountingControls *>(Form9); },
                                                      [] { return static_cast<TForm *>(Form9); }}),
                         [](const auto &info) { return std::string(info.param.name); });

// The counter opens for a first line naming it first, but its reader refuses a line that also
// names another tool, as "Open file" would: the message shows and the new table stays empty.
TEST_F(HandOff, ACounterLineThatAlsoNamesTheAreaToolIsRefusedByTheCountersReader) {
  startWith(fileWith("counter_area.mvq", "COUNTER AREA\r\nT\r\nData 1\r\n4\r\na.tif\r\n"));
  ASSERT_NE(Form7, nullptr);
  EXPECT_TRUE(Form6->RBCounter->Checked());
  EXPECT_EQ(fake->messages.texts(), QStringList{tagRefusalMessage(Tool::Area)});
  EXPECT_EQ(Form7->StringGrid1->Cells(1, 1), "");
  EXPECT_TRUE(Form7->EditTitle->Text().isEmpty());
}

TEST_F(HandOff, ABrokenFileShowsWhatIsWrongAndLeavesTheNewWindowEmpty) {
  startWith(fileWith("truncated.mvq", "COUNTER\r\nT\r\nData 1\r\n"));
  ASSERT_NE(Form7, nullptr);
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(fake->messages.shown[0].text.contains("truncated.mvq"));
  EXPECT_EQ(Form7->StringGrid1->Cells(0, 1), "");
  EXPECT_TRUE(Form7->EditFile->Text().isEmpty());
}

struct UndecodableCase {
  const char *name;
  QByteArray bytes;
  TButton *(*openFile)(); // the window's "Open file" reader, after its question
  TStringGrid *(*grid)();
};

class HandOffUndecodable : public HandOff, public ::testing::WithParamInterface<UndecodableCase> {};

// Bytes that are not text in the file's encoding are refused at start with the message that
// "Open file" shows for the same file, and the new window's table stays empty: nothing is kept
// that a save would write back as replacement characters.
TEST_P(HandOffUndecodable, IsRefusedWithTheMessageOfOpenFile) {
  const UndecodableCase &c = GetParam();
  const QString path = fileWith(QStringLiteral("%1 undecodable.mvq").arg(c.name), c.bytes);
  startWith(path);
  ASSERT_NE(c.grid(), nullptr);
  ASSERT_EQ(fake->messages.shown.size(), 1u) << fake->messages.texts().join("\n").toStdString();
  const QString message = fake->messages.shown[0].text;
  EXPECT_TRUE(message.startsWith("Cannot read data file \"" + path + "\". The file is not valid UTF-"))
      << message.toStdString();
  EXPECT_EQ(c.grid()->Cells(1, 1), "");

  fake->dialogs.openAnswers.push_back(path);
  vclGuard([&] { c.openFile()->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList({message, message}));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, HandOffUndecodable,
    ::testing::Values(UndecodableCase{"counter",
                                      "\xEF\xBB\xBF"
                                      "COUNTER\r\nT\xFF\r\nData 1\r\n4\r\na.tif\r\n",
                                      [] { return static_cast<TButton *>(Form7->BtnAbrirData); },
                                      [] { return Form7 ? Form7->StringGrid1 : nullptr; }},
                      UndecodableCase{"grid",
                                      "\xEF\xBB\xBF"
                                      "GRID\r\nT\r\nData 1\r\n4\r\na\xC3.tif\r\n",
                                      [] { return static_cast<TButton *>(Form8->BtnAbrirData); },
                                      [] { return Form8 ? Form8->StringGrid1 : nullptr; }},
                      UndecodableCase{"area",
                                      QByteArray("\xFF\xFE"
                                                 "A\0R\0E\0A\0\r\0\n\0T\0\0\xDC\r\0\n\0",
                                                 22),
                                      [] { return static_cast<TButton *>(Form9->BtnAbrirData); },
                                      [] { return Form9 ? Form9->StringGrid1 : nullptr; }},
                      UndecodableCase{"sholl",
                                      "\xEF\xBB\xBF"
                                      "SHOLL\r\nNeuron \xE9\r\n" +
                                          kShollRecord,
                                      [] { return static_cast<TButton *>(Form4->BtnAbrirData); },
                                      [] { return Form4 ? Form4->StringGrid1 : nullptr; }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HandOff, AFileWithAByteOrderMarkIsSavedBackInItsEncoding) {
  QByteArray bytes("\xEF\xBB\xBF"
                   "COUNTER\r\nLamella \xC2\xB5m\r\nData 1\r\n3\r\ncells.tif\r\n");
  startWith(fileWith("marked.mvq", bytes));
  ASSERT_NE(Form7, nullptr);
  Form7->EditTitle->setText(QString::fromUtf8("Lamella \xC2\xB5m \xCE\xB1"));
  const QString out = tempPath("marked_saved.mvq");
  fake->dialogs.saveAnswers.push_back(out);
  vclGuard([] { Form7->BtnSalvarLista->Click(); });
  EXPECT_EQ(bytesOf(out),
            QByteArray("\xEF\xBB\xBF"
                       "COUNTER\r\nLamella \xC2\xB5m \xCE\xB1\r\nData 1\r\n3\r\ncells.tif\r\n"));
}

TEST_F(HandOff, TheWelcomeWindowShownAgainOpensNothingMore) {
  startWith(fileWith("again.mvq", "COUNTER\r\nT\r\nData 1\r\n1\r\na.tif\r\n"));
  TForm7 *first = Form7;
  Form5->Show();
  Form6->Show(); // the calibration window's OK and Skip bring it to the front
  EXPECT_EQ(Form7, first);
}

} // namespace
