// How the program ends: each save question in front of the window it means, a failed start with a
// non-zero exit code, and every window freed without its handlers running, whatever had the focus.
#include "app/Inicio_Form6.h"
#include "app/startup.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"
#include "support/files.h"
#include "vcl/stdctrls.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sys/resource.h>

namespace {

class ProgramEnd : public AppFixture {};

TEST_F(ProgramEnd, EachSaveQuestionComesWithItsWindowInFront) {
  Form6->BitBtn1->Click(); // Sholl
  TForm1 *sholl = Form1;
  Form6->BitBtn4->Click(); // simple counter
  TForm7 *counter = Form7;
  Form6->BitBtn5->Click(); // grid counter, with nothing to save
  Form4->RBsaved->setChecked(false);
  counter->RBsaved->setChecked(false);
  // The welcome window is in front when the user ends the program.
  Form6->Show();
  processEvents();
  ASSERT_TRUE(QApplication::activeWindow()) << "none";
  ASSERT_EQ(QApplication::activeWindow()->windowTitle().toStdString(), Form6->Caption().toStdString());

  QStringList inFront;
  fake->messages.whileShown = [&](const ShownMessage &) {
    processEvents();
    QWidget *active = QApplication::activeWindow();
    inFront << (active ? active->windowTitle() : QString("none"));
  };
  fake->messages.answers = {IDNO, IDNO};
  Form6->ButtonClose->Click();
  EXPECT_EQ(fake->messages.texts(),
            QStringList({"Data changed. Do you want to save?", "Data changed. Do you want to save?"}));
  EXPECT_EQ(inFront, QStringList({sholl->Caption(), counter->Caption()}));
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(ProgramEnd, AMinimisedWindowIsRestoredForItsQuestion) {
  Form6->BitBtn4->Click();
  Form7->RBsaved->setChecked(false);
  Form7->widget()->showMinimized();
  processEvents();
  bool minimisedWhileAsked = true;
  fake->messages.whileShown = [&](const ShownMessage &) {
    minimisedWhileAsked = Form7->widget()->isMinimized();
  };
  fake->messages.answers = {IDCANCEL};
  Form6->ButtonClose->Click();
  EXPECT_FALSE(minimisedWhileAsked);
  EXPECT_FALSE(Application->Terminated());
}

// A file-size limit put on the running program (ulimit -f, prlimit --fsize) ends no window's data:
// after the program's start, a save beyond the limit is reported and everything stays. The save
// runs in a child process whose signal action is the system's default until the start code runs,
// so that without that code the child is killed by the limit's signal.
TEST_F(ProgramEnd, AFileSizeLimitIsReportedAsAWriteErrorAndEndsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Form6->BitBtn4->Click();
  TForm7 *counter = Form7;
  counter->StringGrid1->setRowCount(401);
  for (int r = 1; r <= 400; ++r) {
    counter->StringGrid1->setCells(0, r, QStringLiteral("Data %1").arg(r));
    counter->StringGrid1->setCells(1, r, QString::number(r % 9));
    counter->StringGrid1->setCells(2, r, "slide.tif");
  }
  counter->RBsaved->setChecked(false); // as counting leaves it
  const QString path = tempPath("limited.mvq");
  fake->dialogs.saveAnswers.push_back(path);
  vclGuard([&] { counter->BtnSalvarLista->Click(); });
  const QByteArray old = bytesOf(path);
  ASSERT_GT(old.size(), 4096);
  counter->EditTitle->setText("Changed title");
  ASSERT_FALSE(counter->RBsaved->Checked());

  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        reportFileSizeLimitAsWriteError();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        fake->dialogs.saveAnswers.push_back(path);
        vclGuard([&] { counter->BtnSalvarLista->Click(); });
        const bool kept = bytesOf(path) == old && !counter->RBsaved->Checked() &&
                          counter->EditTitle->Text() == "Changed title" && counter->Visible();
        std::fprintf(stderr, "%s\n%s\n", qPrintable(fake->messages.texts().join("\n")),
                     kept ? "everything kept" : "something lost");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "Cannot write file .*limited.mvq.*File too large\n+everything kept");
}

class ProgramStart : public AppFixture {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
  }
};

TEST_F(ProgramStart, AStartThatFailsShowsTheErrorAndEndsWithANonZeroCode) {
  const int code = runMorvane([] {
    createStartupWindows();
    // A window whose form resource cannot be read.
    new TForm(Application, "NoSuchForm");
  });
  EXPECT_NE(code, 0);
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(fake->messages.shown[0].text.contains("NoSuchForm"))
      << fake->messages.shown[0].text.toStdString();
}

TEST_F(ProgramStart, ANormalEndIsCodeZero) {
  const int code = runMorvane([] {
    createStartupWindows();
    QTimer::singleShot(0, [] { Form6->ButtonClose->Click(); });
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fake->messages.shown.empty());
}

// Each window in turn is the active one with one of its edits focused when every window is freed:
// hiding it takes the focus from the edit, and no handler of a window being freed may run.
struct FocusedEdit {
  const char *window;
  std::function<TForm *()> open;
  const char *edit;
};

void PrintTo(const FocusedEdit &e, std::ostream *os) {
  *os << e.window << "." << e.edit;
}

class FreedWithAnEditFocused : public AppFixture, public ::testing::WithParamInterface<FocusedEdit> {};

TEST_P(FreedWithAnEditFocused, RunsNoHandlerOfAFreedWindow) {
  TForm *window = GetParam().open();
  ASSERT_NE(window, nullptr);
  auto *edit = window->findComponent<TEdit>(GetParam().edit);
  window->Show();
  edit->Show();
  window->widget()->activateWindow();
  processEvents();
  edit->SetFocus();
  ASSERT_EQ(window->ActiveControl(), edit);
  // Typed into, so that leaving it runs its exit handler.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(edit->widget(), &key);
  const size_t before = fake->messages.shown.size();
  app.reset();
  processEvents();
  EXPECT_EQ(fake->messages.shown.size(), before) << "no question or error from a window being freed";
}

const FocusedEdit focusedEdits[] = {
    {"Sholl", [] { return Form6->BitBtn1->Click(), static_cast<TForm *>(Form1); }, "CircleNum"},
    {"ShollData", [] { return Form6->BitBtn1->Click(), static_cast<TForm *>(Form4); }, "EditTitle"},
    {"SimpleCounter", [] { return Form6->BitBtn4->Click(), static_cast<TForm *>(Form7); }, "EditTitle"},
    {"Grid", [] { return Form6->BitBtn5->Click(), static_cast<TForm *>(Form8); }, "EditTitle"},
    {"Area", [] { return Form6->BitBtn6->Click(), static_cast<TForm *>(Form9); }, "EditTitle"},
    {"Calibration", [] { return static_cast<TForm *>(Form5); }, "Edit1"},
    {"Welcome", [] { return static_cast<TForm *>(Form6); }, "Edit1"},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, FreedWithAnEditFocused, ::testing::ValuesIn(focusedEdits),
                         [](const auto &info) { return std::string(info.param.window); });

} // namespace
