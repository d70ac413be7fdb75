// The counters as the keyboard, the pointer and a screen reader reach them: after a mode button the
// keys go to the window, a press counts where it happened, the hatch buttons are announced by their
// patterns.
#include "grid_area_fixture.h"
#include "simple_counter_fixture.h"
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

namespace {

// A press and release of the left button on a control, with no pointer move before it.
void pressAt(TControl *control, QPoint at) {
  QWidget *w = control->widget();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

TEST_F(SimpleCounter, APressWithNoMoveBeforeItCountsAndMarksAtItsOwnPlace) {
  openImage(picture("input/cells.png", 400, 300));
  // The pointer was last seen at (100, 50); a dialog closed over the picture and the pointer rests
  // at (250, 120), where X11 sent no move.
  f->ImageCirculos->mouseMove(0, 100, 50);
  pressAt(f->ImageCirculos, {250, 120});
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_EQ(marksX(), QStringList({"250"}));
  EXPECT_EQ(marksY(), QStringList({"120"}));
  expectRectangleMark(250, 120, 3, clRed);
  expectNoMark(100, 50, 3);
}

class AreaInput : public GridAreaWindows {
protected:
  void SetUp() override {
    GridAreaWindows::SetUp();
    a = openArea();
    ASSERT_NE(a, nullptr);
    a->Show();
    a->widget()->activateWindow();
    QApplication::processEvents();
  }
  TForm9 *a = nullptr;
};

TEST_F(AreaInput, AfterEachModeButtonTheKeysGoToTheWindowNotToAnEdit) {
  struct Step {
    const char *caption;
    TBitBtn *TForm9::*button;
  } steps[] = {
      {"Click Data", &TForm9::BtnFix}, {"Draw areas", &TForm9::BtnCircles}, {"Click Data", &TForm9::BtnFix}};
  for (const Step &step : steps) {
    TButton *button = a->*step.button;
    SCOPED_TRACE(step.caption);
    ASSERT_EQ(button->Caption(), step.caption);
    button->SetFocus();
    ASSERT_EQ(a->ActiveControl(), button);
    user([&] { button->Click(); });
    EXPECT_FALSE(button->Visible() && button->Parent()->Visible()) << "the button went out of sight";
    EXPECT_EQ(a->ActiveControl(), nullptr) << "the window holds the focus";
    EXPECT_FALSE(a->textEntryFocused());
  }
  // The nudge keys move the overlay.
  const int top = a->ImageCirculos->Top();
  QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
  QApplication::sendEvent(a->widget()->focusWidget() ? a->widget()->focusWidget() : a->widget(), &d);
  EXPECT_EQ(a->ImageCirculos->Top(), top + 1);
}

TEST_F(AreaInput, TheHatchButtonsAreAnnouncedByTheirPatterns) {
  struct Case {
    TSpeedButton *TForm9::*button;
    const char *name;
  } cases[] = {{&TForm9::ClearBrush, "Outline only"},
               {&TForm9::CrossBrush, "Cross hatch"},
               {&TForm9::BDiagonalBrush, "Diagonal hatch"},
               // Each is named after the lines it draws, not after its component.
               {&TForm9::VerticalBrush, "Horizontal hatch"},
               {&TForm9::HorizontalBrush, "Vertical hatch"},
               {&TForm9::ClearR, "Clear"}};
  for (const Case &c : cases) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface((a->*c.button)->widget());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), c.name);
  }
}

} // namespace
