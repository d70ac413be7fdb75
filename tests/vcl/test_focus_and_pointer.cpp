// Where the keyboard focus goes when its control hides or is disabled, where a press without a move
// before it is taken to be, where the click goes after a window closed on the pointer's entry, and what
// a window's handlers do while it is destroyed.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/entry_close.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TTestForm : public TForm {
  VCL_CLASS(TTestForm)
public:
  explicit TTestForm(const QString &text, TComponent *owner = nullptr) : TForm(owner, QString()) {
    loadFormText(this, text, "test");
  }
};

const char *kForm = R"(object FormF: TTestForm
  ClientHeight = 200
  ClientWidth = 300
  object EditName: TEdit
    Left = 0
    Top = 0
    Width = 100
    Height = 21
  end
  object PanelFix: TPanel
    Left = 0
    Top = 30
    Width = 120
    Height = 40
    object BtnFix: TButton
      Left = 4
      Top = 4
      Width = 100
      Height = 30
    end
  end
  object BtnNext: TButton
    Left = 130
    Top = 30
    Width = 100
    Height = 30
  end
  object EditNumber: TEdit
    Left = 0
    Top = 80
    Width = 100
    Height = 21
  end
  object Overlay: TImage
    Left = 100
    Top = 110
    Width = 150
    Height = 80
  end
end
)";

class InputLayer : public ::testing::Test {
protected:
  FakeSystem fake;
  TApplication app;
};

void activate(TForm &form) {
  form.Show();
  form.widget()->activateWindow();
  QApplication::processEvents();
}

TEST_F(InputLayer, AFocusedButtonThatHidesOrIsDisabledLeavesTheFocusToItsWindow) {
  struct Case {
    const char *what;
    std::function<void(TTestForm &)> leave;
  } cases[] = {
      {"the button hides", [](TTestForm &f) { f.findComponent<TButton>("BtnFix")->Hide(); }},
      {"its panel hides", [](TTestForm &f) { f.findComponent<TPanel>("PanelFix")->Hide(); }},
      {"the button is disabled", [](TTestForm &f) { f.findComponent<TButton>("BtnFix")->setEnabled(false); }},
      {"its panel is disabled", [](TTestForm &f) { f.findComponent<TPanel>("PanelFix")->setEnabled(false); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TTestForm form(kForm);
    activate(form);
    auto *fix = form.findComponent<TButton>("BtnFix");
    fix->SetFocus();
    ASSERT_EQ(form.ActiveControl(), fix);
    c.leave(form);
    EXPECT_EQ(form.ActiveControl(), nullptr) << "the window holds the focus, no control";
    EXPECT_FALSE(form.textEntryFocused());
    // A key typed now replaces no edit's text.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : form.widget(), &key);
    EXPECT_EQ(form.findComponent<TEdit>("EditName")->Text(), "");
    EXPECT_EQ(form.findComponent<TEdit>("EditNumber")->Text(), "");
  }
}

TEST_F(InputLayer, AControlWithoutTheFocusHidesWithoutMovingIt) {
  TTestForm form(kForm);
  activate(form);
  auto *number = form.findComponent<TEdit>("EditNumber");
  number->SetFocus();
  form.findComponent<TButton>("BtnFix")->Hide();
  form.findComponent<TButton>("BtnNext")->setEnabled(false);
  EXPECT_EQ(form.ActiveControl(), number) << "an edit the user clicked keeps the focus";
  // The focused edit itself hiding leaves the focus to the window too.
  number->Hide();
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_FALSE(form.textEntryFocused());
}

// Presses as the platform delivers them: through the application, to the widget under the pointer.
void press(TControl *control, QPoint at) {
  QWidget *w = control->widget();
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

void moveTo(TControl *control, QPoint at) {
  QWidget *w = control->widget();
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

TEST_F(InputLayer, APressWithoutAMoveBeforeItFirstMovesThePointerThere) {
  TTestForm form(kForm);
  activate(form);
  auto *overlay = form.findComponent<TImage>("Overlay");
  QStringList seen;
  overlay->OnMouseMove = [&](TComponent *, TShiftState shift, int x, int y) {
    seen << QString("move %1,%2%3").arg(x).arg(y).arg(shift & ssLeft ? " left" : "");
  };
  overlay->OnMouseDown = [&](TComponent *, TMouseButton, TShiftState, int x, int y) {
    seen << QString("down %1,%2").arg(x).arg(y);
  };
  overlay->OnClick = [&](TComponent *) { seen << "click"; };
  app.OnMessage = [&](TMsg &msg, bool &) {
    if (msg.hwnd == &form)
      seen << "message";
  };
  // The first press ever, then one after the pointer was last seen elsewhere (a window that came up
  // under a resting pointer), then one where the last move was.
  press(overlay, {80, 60});
  moveTo(overlay, {10, 10});
  press(overlay, {120, 20});
  press(overlay, {120, 20});
  EXPECT_EQ(seen, QStringList({"move 80,60", "message", "down 80,60", "click", "move 10,10", "move 120,20",
                               "message", "down 120,20", "click", "message", "down 120,20", "click"}))
      << "the move comes before anything handles the press, without the button down";
}

TEST_F(InputLayer, APressAfterThePointerLeftMovesItAgainAndTheFormGetsOnlyItsOwnBackground) {
  TTestForm form(kForm);
  activate(form);
  auto *overlay = form.findComponent<TImage>("Overlay");
  QStringList seen;
  overlay->OnMouseMove = [&](TComponent *, TShiftState, int x, int y) {
    seen << QString("overlay %1,%2").arg(x).arg(y);
  };
  form.OnMouseMove = [&](TComponent *, TShiftState, int x, int y) {
    seen << QString("form %1,%2").arg(x).arg(y);
  };
  moveTo(overlay, {5, 5});
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(overlay->widget(), &leave);
  press(overlay, {5, 5});
  // A press on the form's background moves the form's pointer; one over a control is that control's.
  press(&form, {280, 10});
  press(&form, {110, 120});
  EXPECT_EQ(seen, QStringList({"overlay 5,5", "overlay 5,5", "form 280,10"}));
}

// Presses as the platform delivers them to a window, which hands them to the widget under the pointer.
void clickThroughWindow(TForm &form, QPoint global) {
  QWindow *window = form.widget()->windowHandle();
  const QPointF local = window->mapFromGlobal(QPointF(global));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, local, local, QPointF(global), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &e);
  }
}

TEST_F(InputLayer, AWindowClosedOnEntryHoldsBackTheClickAtItsControlUntilItShowsAgainOrGoes) {
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "the closed window is destroyed" : "the closed window shows again");
    TTestForm under(kForm);
    under.SetBounds(100, 100, 300, 200);
    activate(under);
    auto *over = new TTestForm(kForm);
    over->SetBounds(100, 100, 300, 200);
    activate(*over);
    int underClicks = 0, overClicks = 0;
    under.findComponent<TButton>("BtnNext")->OnClick = [&](TComponent *) { ++underClicks; };
    auto *closing = over->findComponent<TButton>("BtnNext");
    closing->OnClick = [&](TComponent *) { ++overClicks; };
    closing->OnMouseEnter = [&](TComponent *) { closeOnPointerEntry(*closing, [&] { over->Close(); }); };
    const QPoint aim = closing->widget()->mapToGlobal(QPoint(50, 15));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(closing->widget(), &enter);
    ASSERT_FALSE(over->Visible());
    clickThroughWindow(under, aim);
    ASSERT_EQ(underClicks, 0) << "held back";
    if (destroyed) {
      delete over;
      clickThroughWindow(under, aim);
      EXPECT_EQ(underClicks, 1);
    } else {
      closing->OnMouseEnter = nullptr;
      over->Show();
      clickThroughWindow(*over, aim);
      EXPECT_EQ(overClicks, 1);
      EXPECT_EQ(underClicks, 0);
      delete over;
    }
  }
}

// A digit typed into the edit: an edit that was typed into runs its exit handler when left.
void typeInto(TEdit *edit) {
  edit->SetFocus();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(edit->widget(), &key);
}

// A window whose edit's exit handler reads the window's own data.
class TExitForm : public TTestForm {
public:
  explicit TExitForm(TComponent *owner) : TTestForm(kForm, owner), data(std::make_unique<int>(7)) {
    findComponent<TEdit>("EditNumber")->OnExit = [this](TComponent *) {
      ++exits;
      seenData = *data;
    };
    findComponent<TButton>("BtnNext")->OnClick = [this](TComponent *) { ++exits; };
  }
  std::unique_ptr<int> data;
  static inline int exits = 0;
  static inline int seenData = 0;
};

TEST_F(InputLayer, AWindowBeingDestroyedRunsNoneOfItsHandlers) {
  for (bool throughOwner : {false, true}) {
    SCOPED_TRACE(throughOwner ? "with its owner" : "on its own");
    TExitForm::exits = 0;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto *form = new TExitForm(throughOwner ? owner.get() : nullptr);
    activate(*form);
    typeInto(form->findComponent<TEdit>("EditNumber"));
    // Leaving the edit while the window lives runs the handler.
    form->findComponent<TButton>("BtnNext")->SetFocus();
    ASSERT_EQ(TExitForm::exits, 1);
    ASSERT_EQ(TExitForm::seenData, 7);
    typeInto(form->findComponent<TEdit>("EditNumber"));
    TExitForm::exits = 0;
    if (throughOwner)
      owner.reset(); // as the application object frees every window
    else
      delete form;
    EXPECT_EQ(TExitForm::exits, 0) << "hiding the window took the edit's focus, but no handler ran";
  }
}

} // namespace
