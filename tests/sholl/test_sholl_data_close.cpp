// The data window's Close closes the window as soon as the pointer enters it; the click the user was
// making there then lands nowhere, not on the Sholl window's Close or logo that the window uncovered.
#include "frame/web_pages.h"
#include "sholl/Data_Form4.h"
#include "sholl_window_fixture.h"
#include <QWindow>

namespace {

class ShollDataClose : public ShollWindow {
protected:
  void SetUp() override {
    ShollWindow::SetUp();
    openImage(picture("close/neuron.tif", 600, 500));
    f->Show();
    // As large as on the screen it was laid out for, which the offscreen platform's screen is not:
    // the Close and the logos lie inside the window, where the platform's clicks reach them.
    f->widget()->showNormal();
    f->widget()->setGeometry(QRect(QPoint(0, 0), fake->screen.screen));
    f->widget()->activateWindow();
    QApplication::processEvents();
    // One counted click, not yet saved: the Sholl window's Close would ask.
    f->BtnFix->Click();
    clickFromCentre(100, 0);
    user([&] { f->BtnData->Click(); });
    data = Form4;
    ASSERT_TRUE(data->Visible());
    ASSERT_FALSE(data->saved());
  }

  static QRect onScreen(const TControl *control) {
    const QWidget *w = control->widget();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }

  // Moves the data window so that the right part of its Close lies over the left part of the
  // control beneath; returns a point in both.
  QPoint closeOver(const TControl *beneath) {
    const QRect target = onScreen(beneath), close = onScreen(data->ButtonClose);
    const QPoint shift = QPoint(target.left() + 30 - close.right(), target.center().y() - close.center().y());
    data->SetBounds(data->Left() + shift.x(), data->Top() + shift.y(), data->Width(), data->Height());
    QApplication::processEvents();
    const QRect both = onScreen(data->ButtonClose) & target;
    EXPECT_FALSE(both.isEmpty());
    EXPECT_LT(both.right(), target.right()) << "part of the control beneath stays uncovered";
    return both.center();
  }

  // The pointer enters the data window's Close.
  void enterClose() {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(data->ButtonClose->widget(), &enter);
  }

  // Mouse events as the platform delivers them: to the Sholl window, which hands them to the widget
  // under the pointer.
  void send(QEvent::Type type, QPoint global, Qt::MouseButtons buttons = Qt::NoButton) {
    QWindow *window = f->widget()->windowHandle();
    const QPointF local = window->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, local, QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &e);
  }
  void clickAt(QPoint global) {
    send(QEvent::MouseButtonPress, global, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, global);
  }
  void doubleClickAt(QPoint global) {
    clickAt(global);
    send(QEvent::MouseButtonDblClick, global, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, global);
  }

  TForm4 *data = nullptr;
};

TEST_F(ShollDataClose, AClickOnCloseClosesTheDataWindowAndDoesNothingElseToTheShollWindow) {
  const QPoint aim = closeOver(f->ButtonClose);
  enterClose();
  ASSERT_FALSE(data->Visible()) << "closed on mere entry";
  send(QEvent::MouseMove, aim);
  doubleClickAt(aim);
  EXPECT_TRUE(fake->messages.shown.empty()) << "no save question for the Sholl window";
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(data->saved()) << "the data set is still there, unsaved";

  // Once the pointer has left the Close's place, a click there is the Sholl window's again.
  send(QEvent::MouseMove, onScreen(f->ButtonClose).topRight() + QPoint(-2, 2));
  send(QEvent::MouseMove, aim);
  fake->messages.answers = {IDCANCEL};
  clickAt(aim);
  ASSERT_EQ(fake->messages.texts(), QStringList{"Data changed. Do you want to save?"});
  EXPECT_TRUE(f->Visible());
}

TEST_F(ShollDataClose, AClickOnCloseOverTheLogoOpensNoWebPage) {
  const QPoint aim = closeOver(f->Image22);
  enterClose();
  ASSERT_FALSE(data->Visible());
  clickAt(aim);
  EXPECT_TRUE(fake->browser.opened.isEmpty());

  send(QEvent::MouseMove, onScreen(f->Image22).bottomRight() - QPoint(2, 2));
  clickAt(aim);
  EXPECT_EQ(fake->browser.opened, QStringList{WebPage::University});
}

} // namespace
