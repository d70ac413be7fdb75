// The Sholl window as the keyboard and the pointer reach it: after a mode button the keys go to the
// window, not to an edit; a press counts where it happened, also with no move before it.
#include "sholl/Data_Form4.h"
#include "sholl_window_fixture.h"
#include "vcl/grids.h"

namespace {

class ShollInput : public ShollWindow {
protected:
  void SetUp() override {
    ShollWindow::SetUp();
    openImage(picture("input/neuron.tif", 600, 500));
    f->Show();
    f->widget()->activateWindow();
    QApplication::processEvents();
  }
  // A click on a button as the user makes it: the button takes the focus, then runs.
  void clickButton(TButton *button) {
    button->SetFocus();
    ASSERT_EQ(f->ActiveControl(), button);
    user([&] { button->Click(); });
  }
  // A key typed on the keyboard: it goes to whatever holds the focus.
  void type(Qt::Key key, const QString &text) {
    QWidget *target = f->widget()->focusWidget() ? f->widget()->focusWidget() : f->widget();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &e);
  }
  // A press and release of the left button on the overlay, with no pointer move before it.
  void pressAt(QPoint at) {
    QWidget *w = f->ImageCirculos->widget();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
  }
  QPoint centre() const {
    const OverlayCentre c = overlayCentre(f->ImageCirculos->Width(), f->ImageCirculos->Height());
    return {c.x, c.y};
  }
};

TEST_F(ShollInput, AfterEachModeButtonTheKeysGoToTheWindowNotToAnEdit) {
  struct Step {
    const char *caption;
    TBitBtn *TForm1::*button;
  } steps[] = {{"Fix and Data", &TForm1::BtnFix},
               {"End data set and move circles", &TForm1::BtnCircles},
               {"Fix and Data", &TForm1::BtnFix}};
  for (const Step &step : steps) {
    TButton *button = f->*step.button;
    SCOPED_TRACE(step.caption);
    ASSERT_EQ(button->Caption(), step.caption);
    ASSERT_TRUE(button->Visible());
    clickButton(button);
    EXPECT_FALSE(button->Visible() && button->Parent()->Visible()) << "the button went out of sight";
    EXPECT_EQ(f->ActiveControl(), nullptr) << "the window holds the focus";
    EXPECT_FALSE(f->textEntryFocused());
  }
}

TEST_F(ShollInput, TypingAfterFixAndDataLeavesThePicturesNameAndTheNudgeKeysWorkAfterEndDataSet) {
  const QString name = f->EditImageFile->Text();
  ASSERT_EQ(name, "neuron.tif");
  clickButton(f->BtnFix);
  for (auto [key, text] : {std::pair{Qt::Key_D, "d"}, {Qt::Key_U, "u"}, {Qt::Key_P, "p"}})
    type(key, text);
  EXPECT_EQ(f->EditImageFile->Text(), name);
  // The next count writes the picture's name into the Image column.
  pressAt(centre() + QPoint(60, 0));
  EXPECT_EQ(Form4->StringGrid1->Cells(9, 1), name);

  fake->messages.answers = {IDYES};
  clickButton(f->BtnCircles);
  ASSERT_TRUE(f->RBSholl->Checked()) << "back in placement mode";
  const int top = f->ImageCirculos->Top(), left = f->ImageCirculos->Left();
  const QString circles = f->CircleNum->Text();
  type(Qt::Key_D, "d");
  type(Qt::Key_D, "d");
  type(Qt::Key_P, "p");
  EXPECT_EQ(f->ImageCirculos->Top(), top + 2);
  EXPECT_EQ(f->ImageCirculos->Left(), left + 1);
  EXPECT_EQ(f->CircleNum->Text(), circles) << "the number of circles was not typed over";
}

TEST_F(ShollInput, APressWithNoMoveBeforeItCountsInTheBandOfItsOwnPlace) {
  f->BtnFix->Click();
  // The pointer was last seen 45 px out (in the first band); the window then came up again
  // under a pointer resting 200 px out, and X11 sent no move.
  f->ImageCirculos->mouseMove(0, centre().x() + 45, centre().y());
  pressAt(centre() + QPoint(200, 0));
  EXPECT_EQ(history().size(), 1);
  const int expected = bandOfClick(centre().x(), centre().y(), centre().x() + 200, centre().y());
  ASSERT_GT(expected, 1);
  EXPECT_EQ(counters()[expected - 1], "1") << "counted 200 px out";
  EXPECT_EQ(counters()[0], "0") << "not in the first band";
  EXPECT_EQ(f->ListBox2->Items().lines(), QStringList({QString::number(centre().x() + 200)}));
}

TEST_F(ShollInput, AFirstPressInAFreshWindowCountsAtItsOwnPlace) {
  // No move has ever reached the overlay: the labels still say 0, 0.
  f->BtnFix->Click();
  pressAt(centre() + QPoint(80, 0));
  const int expected = bandOfClick(centre().x(), centre().y(), centre().x() + 80, centre().y());
  ASSERT_EQ(expected, 2);
  EXPECT_EQ(counters(), QStringList({"0", "1", "0", "0", "0", "0", "0"}))
      << "in its band, not in \"Circle 7 or longer\" as a click at the corner would be";
  EXPECT_EQ(f->LabelX->Caption(), QString::number(centre().x() + 80));
}

} // namespace
