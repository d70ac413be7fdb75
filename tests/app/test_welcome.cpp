// The welcome window: start-up, the cover curtain, the launchers and the end of the program.
#include "app/Inicio_Form6.h"
#include "counting/SimpleCounter_Form7.h"
#include "frame/tool_window.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"
#include "vcl/sysutils.h"
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

// Tests the welcome window: its start state, the timer-driven cover panel, the launch buttons, the
// calibration message and how ending the program asks the tool windows. The cover (`Panel1`) moves
// its left edge 10 pixels right per tick while its right edge stays at 1270, then hides once its
// width reaches 0. `ticks` calls the timer handler directly, so the tests count steps exactly,
// with no real time passing. `WelcomeWithArgument` lets a test set the screen and command line
// before starting the program itself. `WelcomeRunning` runs the real event loop under a watchdog,
// feeding scripted answers in order to each save question.
class Welcome : public AppFixture {
protected:
  // The timer is passed as sender, just as a real timer event would pass it.
  void ticks(int n) {
    for (int i = 0; i < n; ++i)
      Form6->Timer1Timer(Form6->Timer1);
  }
  // At start this is 92 + 1178 = 1270; the curtain keeps it there.
  int coverRight() const { return Form6->Panel1->Left() + Form6->Panel1->Width(); }
};

TEST_F(Welcome, StartsWithTheFourWindowsAndTheCoverOverTheButtons) {
  EXPECT_EQ(Application->MainForm(), Form6);
  EXPECT_NE(Form5, nullptr);
  EXPECT_EQ(Form6->Caption(), "Welcome to Morvane");
  EXPECT_EQ(Form6->ClientWidth(), 1036);
  EXPECT_EQ(Form6->ClientHeight(), 658);
  EXPECT_TRUE(Form6->Edit1->Text().isEmpty());
  EXPECT_EQ(Form6->ListBox1->Items().Count(), 0);
  EXPECT_EQ(Form6->EditHipotenuse->Text(), "0");
  // At the design layout the cover starts at x = 92 and reaches x = 1270.
  EXPECT_EQ(Form6->Panel1->Left(), 92);
  EXPECT_EQ(Form6->Panel1->Width(), 1178);
  EXPECT_TRUE(Form6->Timer1->Enabled());
  EXPECT_EQ(Form6->Timer1->Interval(), 10);
  for (TRadioButton *rb : {Form6->RBSholl, Form6->RBCounter, Form6->RBGrid, Form6->RBArea})
    EXPECT_FALSE(rb->Checked());
  EXPECT_TRUE(fake->messages.shown.empty());
}

TEST_F(Welcome, CurtainUncoversTheButtonsFromLeftToRightAndThenHides) {
  const int lastButtonRight = Form6->BitBtn6->Left() + Form6->BitBtn6->Width();
  // After 87 ticks the left edge is at 92 + 870 = 962, still short of the last button's right
  // edge.
  ticks(87);
  EXPECT_LT(Form6->Panel1->Left(), lastButtonRight);
  // At x = 972 the edge has passed that button, which places its right edge between 963 and 972.
  ticks(1); // 88th
  EXPECT_GE(Form6->Panel1->Left(), lastButtonRight);
  EXPECT_EQ(coverRight(), 92 + 1178) << "the right edge stays";
  // Width 1178 − 10 × 117 = 8.
  ticks(29); // 117th
  EXPECT_EQ(Form6->Panel1->Width(), 8);
  // Another step would give −2, but the width stops at 0.
  ticks(1); // 118th
  EXPECT_EQ(Form6->Panel1->Width(), 0);
  EXPECT_TRUE(Form6->Panel1->Visible());
  EXPECT_TRUE(Form6->Timer1->Enabled());
  // The tick after the width reaches 0 hides the cover and stops the timer, so the whole curtain
  // takes 119 ticks.
  ticks(1); // 119th
  EXPECT_FALSE(Form6->Panel1->Visible());
  EXPECT_FALSE(Form6->Timer1->Enabled());
}

TEST_F(Welcome, TheCoverHidesTheToolButtonsItLiesOver) {
  // The control a click at a control's centre reaches: the cover, while it lies over it.
  auto reached = [](const TControl *c) {
    QWidget *client = Form6->clientWidget();
    // `childAt` returns the deepest widget under the point; the loop climbs to the client's direct
    // child, so any part of the cover counts as the cover.
    QWidget *w = client->childAt(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
    while (w && w->parentWidget() != client)
      w = w->parentWidget();
    return w;
  };
  // The window is shown before hit-testing.
  Form6->Show();
  for (TBitBtn *b : {Form6->BitBtn1, Form6->BitBtn4, Form6->BitBtn5, Form6->BitBtn6})
    EXPECT_EQ(reached(b), Form6->Panel1->widget()) << b->Name().toStdString();
  // These controls lie outside the cover's span, so they are reachable from the start.
  for (TControl *c :
       std::initializer_list<TControl *>{Form6->BitBtn3, Form6->ButtonClose, Form6->ImagePemdal})
    EXPECT_NE(reached(c), Form6->Panel1->widget()) << c->Name().toStdString();
  ticks(30); // the cover's left edge at 392: the Sholl button is free, the others are not
  EXPECT_EQ(reached(Form6->BitBtn1), Form6->BitBtn1->widget());
  EXPECT_EQ(reached(Form6->BitBtn4), Form6->Panel1->widget());
}

TEST_F(Welcome, ALaunchDuringTheCurtainFreezesItWhereItStands) {
  // Thirty ticks put the left edge at 92 + 300 = 392.
  ticks(30);
  // A launch stops the timer, and the cover stays visible where it stood.
  Form6->BitBtn4->Click();
  EXPECT_FALSE(Form6->Timer1->Enabled());
  EXPECT_TRUE(Form6->Panel1->Visible());
  EXPECT_EQ(Form6->Panel1->Left(), 392);
  EXPECT_EQ(Form6->Panel1->Width(), 874);
  ASSERT_NE(Form7, nullptr);
  EXPECT_TRUE(Form7->Visible());
}

TEST_F(Welcome, ALaunchAfterTheCurtainKeepsTheCoverHidden) {
  // The curtain has finished; the launch must not bring the cover back.
  ticks(119);
  Form6->BitBtn5->Click();
  EXPECT_FALSE(Form6->Panel1->Visible());
  EXPECT_FALSE(Form6->Timer1->Enabled());
}

TEST_F(Welcome, CalibrationStopsTheCurtainAndLeavesTheActiveTool) {
  Form6->BitBtn4->Click();
  // Opening calibration does not change which tool's radio button is checked.
  Form6->BitBtn3->Click();
  EXPECT_FALSE(Form6->Timer1->Enabled());
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(Form6->RBCounter->Checked());
}

TEST_F(Welcome, EachLaunchMakesANewWindowAndTheGlobalNamesTheNewest) {
  Form6->BitBtn4->Click();
  // The first counter window is kept so it can be compared with the next one.
  TForm7 *first = Form7;
  Form6->BitBtn4->Click();
  EXPECT_NE(Form7, first);
  // Both windows stay owned by `Application`, so the relaunch does not destroy the older one.
  EXPECT_EQ(Form7->Owner(), Application);
  EXPECT_EQ(first->Owner(), Application) << "the older window stays alive";
  // The Sholl launch creates and shows both Form1 and Form4.
  Form6->BitBtn1->Click();
  EXPECT_NE(Form1, nullptr);
  EXPECT_NE(Form4, nullptr);
  EXPECT_TRUE(Form1->Visible() && Form4->Visible());
}

TEST_F(Welcome, OnlyTheLastLaunchedToolIsActive) {
  struct Case {
    TBitBtn *button;
    TRadioButton *active;
  };
  // The last case repeats the counter, checking that a relaunch after the area tool switches the
  // active radio button back.
  for (const Case &c : {Case{Form6->BitBtn1, Form6->RBSholl}, Case{Form6->BitBtn4, Form6->RBCounter},
                        Case{Form6->BitBtn5, Form6->RBGrid}, Case{Form6->BitBtn6, Form6->RBArea},
                        Case{Form6->BitBtn4, Form6->RBCounter}}) {
    c.button->Click();
    for (TRadioButton *rb : {Form6->RBSholl, Form6->RBCounter, Form6->RBGrid, Form6->RBArea})
      EXPECT_EQ(rb->Checked(), rb == c.active) << rb->Name().toStdString();
  }
}

TEST_F(Welcome, CalibrationDoneIsAPlainMessageTitledMorvane) {
  Form6->BtnMessage->Click();
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_EQ(fake->messages.shown[0].text, "Calibration done");
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  // Only the low four bits, which hold the button set, are compared, so icon or other flags do not
  // matter.
  EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_OK);
}

TEST_F(Welcome, CloseClosesTheImageWindowsAndEndsTheProgram) {
  // Both image windows are shown first, so that closing them can be observed.
  Form2->Show();
  Form3->Show();
  Form6->ButtonClose->Click();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
}

class WelcomeWithArgument : public AppFixture {
protected:
  void SetUp() override {
    // Set before the base `SetUp`, so that no windows exist until the test calls `startProgram`
    // itself.
    startWindows = false;
    AppFixture::SetUp();
  }
};

TEST_F(WelcomeWithArgument, AMissingFileGivesOneErrorNoFittingAndTheCoverAtItsDesignPlace) {
  fake->screen.screen = QSize(1024, 768); // would scale the window if it were fitted
  // A path in the temporary directory that is never created.
  setCommandLine({"morvane", tempPath("no-such-file.mvq")});
  startProgram();
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_TRUE(fake->messages.shown[0].text.contains("no-such-file.mvq"));
  EXPECT_EQ(Form6->ClientWidth(), 1036) << "not fitted";
  // With an argument the cover starts at 90 and is 874 wide, not at the plain start's 92 and 1178.
  EXPECT_EQ(Form6->Panel1->Left(), 90);
  EXPECT_EQ(Form6->Panel1->Width(), 874);
  EXPECT_TRUE(Form6->Timer1->Enabled());
  EXPECT_EQ(Form6->ListBox1->Items().Count(), 0);
  EXPECT_EQ(Form7, nullptr);
  EXPECT_EQ(Form1, nullptr);
}

TEST_F(WelcomeWithArgument, AReadableFileFillsTheHandOffList) {
  // The lines end in CRLF; the list receives the five lines without their endings.
  QString path = fileWith("handed.mvq", "COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n");
  setCommandLine({"morvane", path});
  startProgram();
  EXPECT_EQ(Form6->Edit1->Text(), path);
  EXPECT_EQ(Form6->ListBox1->Items().lines(),
            QStringList({"COUNTER", "Slide A", "Data 1", "12", "img01.tif"}));
  EXPECT_TRUE(fake->messages.shown.empty());
}

namespace {
// A tool window whose user answers the save question as scripted.
class ScriptedToolWindow : public ToolWindow {
public:
  // `keepRunning` true scripts a Cancel answer.
  explicit ScriptedToolWindow(bool keepRunning) : keepRunning_(keepRunning) {}
  bool queryEndProgram() override {
    ++asked;
    // Each ask is counted; returning false keeps the program running.
    return !keepRunning_;
  }
  int asked = 0;

private:
  bool keepRunning_;
};
} // namespace

TEST_F(Welcome, EndingAsksEveryToolWindowFirstAndCancelKeepsTheProgramRunning) {
  // One window agrees and one cancels; each is asked once per attempt to end.
  ScriptedToolWindow agrees(false), cancels(true);
  Form2->Show();
  Form6->ButtonClose->Click();
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(Form2->Visible()) << "nothing closes before every window agreed";
  EXPECT_EQ(agrees.asked, 1);
  EXPECT_EQ(cancels.asked, 1);
  Form6->Close(); // the title bar asks the same
  EXPECT_FALSE(Application->Terminated());
  // The second attempt asks the cancelling window again, and it refuses again.
  EXPECT_EQ(cancels.asked, 2);
}

// The real event loop: the end of the program asks each window with unsaved data once, and the
// loop ends with it; Cancel keeps the loop and the welcome window.
class WelcomeRunning : public Welcome {
protected:
  // Runs the program's loop until it ends; false when it was still running after a few seconds.
  bool runUntilEnd() {
    bool timedOut = false;
    // If the loop has not ended after 5000 ms, the watchdog marks a timeout and ends the loop with
    // code 1, so a hung ending fails the test instead of blocking it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      timedOut = true;
      QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    // Blocks until the loop exits; the result is true only when the program ended by itself.
    Application->Run();
    return !timedOut;
  }
  // Launches a counter and marks its data unsaved, so that ending the program asks to save it.
  void countedCounter() {
    Form6->BitBtn4->Click();
    Form7->RBsaved->setChecked(false); // as after a count
  }
};

TEST_F(WelcomeRunning, NoAsksTheCounterOnceAndTheProgramEnds) {
  countedCounter();
  // The answers are consumed in order; No declines saving and lets the ending proceed.
  fake->messages.answers = {IDNO};
  // The click is queued with a zero delay so that it runs inside the loop started by
  // `runUntilEnd`.
  QTimer::singleShot(0, [] { Form6->ButtonClose->Click(); });
  EXPECT_TRUE(runUntilEnd());
  EXPECT_EQ(fake->messages.texts(), QStringList({"Data changed. Do you want to save?"}));
}

TEST_F(WelcomeRunning, TheTitleBarCloseAsksOnceAndTheProgramEnds) {
  countedCounter();
  fake->messages.answers = {IDNO};
  // Closes the top-level Qt window directly, the way the title bar's close button does.
  QTimer::singleShot(0, [] { Form6->clientWidget()->window()->close(); });
  EXPECT_TRUE(runUntilEnd());
  EXPECT_EQ(fake->messages.shown.size(), 1u);
}

TEST_F(WelcomeRunning, CancelKeepsTheWelcomeWindowAndALaterEndStillEnds) {
  countedCounter();
  // Cancel answers the first ending; No answers the counter's own close.
  fake->messages.answers = {IDCANCEL, IDNO};
  bool shownAfterCancel = false;
  QTimer::singleShot(0, [&] {
    Form6->ButtonClose->Click();
    // Read inside the loop after Cancel; both the form and its Qt window must still be visible.
    shownAfterCancel = Form6->Visible() && Form6->clientWidget()->window()->isVisible();
    // The counter is closed next (answered No), then the program ends with nothing to ask.
    Form7->Close();
    Form6->ButtonClose->Click();
  });
  EXPECT_TRUE(runUntilEnd());
  EXPECT_TRUE(shownAfterCancel);
  // Two questions in all, Cancel's and No's; the final click finds nothing unsaved to ask about.
  EXPECT_EQ(fake->messages.shown.size(), 2u);
}
