#pragma once
// A Sholl window pair launched from the welcome window, driven as a user would: presses and drags on
// the overlay through the program's own message handling and move loop, keys typed into the focused
// control, pictures made on the fly.
#include "app/Inicio_Form6.h"
#include "sholl/MainForm.h"
#include "sholl/bands.h"
#include "support/app_fixture.h"
#include "vcl/forms.h"
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

class ShollWindow : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    f = launch();
  }
  void TearDown() override {
    setMoveLoopObserver(nullptr);
    AppFixture::TearDown();
  }

  // A new Sholl window pair, as the welcome window's Sholl button makes it.
  TForm1 *launch() {
    Form6->BitBtn1->Click();
    EXPECT_NE(Form1, nullptr);
    return Form1;
  }

  // Runs a user action as the event loop would: an error is shown, not thrown.
  template <class Action> static void user(Action action) { vclGuard(action); }

  static QString picture(const QString &name, int w = 40, int h = 30) {
    const QString path = tempPath(name);
    QDir().mkpath(path.section('/', 0, -2));
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(QColor(10, 120, 30));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
  }

  void openImage(const QString &path) {
    fake->dialogs.openAnswers.push_back(path);
    user([&] { f->BtnAbrir->Click(); });
  }

  // A press of the left button on a control at a point of its own, delivered as the platform
  // delivers it: the program's message handling sees it first.
  static void press(TControl *control, QPoint at, TForm1 *window = nullptr) {
    QWidget *w = control->widget();
    const QPoint global = w->mapToGlobal(at);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    (void)window;
  }

  // The path the pointer takes once a move loop listens, relative to where it was grabbed, then the
  // release (or Esc) at its last point.
  void scriptDrag(std::vector<QPoint> path, bool escape = false) {
    setMoveLoopObserver([path, escape](TControl &moving) {
      QWidget *target = moving.widget();
      const QPoint grab = QCursor::pos();
      QPoint last = grab;
      for (const QPoint &step : path) {
        last = grab + step;
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseMove, QPointF(0, 0), QPointF(last),
                                                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
      }
      if (escape)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
      else
        QCoreApplication::postEvent(target,
                                    new QMouseEvent(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(last),
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });
  }

  // Notes whether a move loop started; a started one ends at once.
  void watchForDrag(bool &dragged) {
    dragged = false;
    setMoveLoopObserver([&dragged](TControl &moving) {
      dragged = true;
      QCoreApplication::postEvent(moving.widget(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(),
                                                                   QPointF(QCursor::pos()), Qt::LeftButton,
                                                                   Qt::NoButton, Qt::NoModifier));
    });
  }

  // Drags the circles by pressing on the overlay at `at` and moving the pointer by `by`.
  void dragOverlay(QPoint at, QPoint by) {
    scriptDrag({by / 2, by});
    press(f->ImageCirculos, at);
  }

  // A key typed with the given control focused; the form sees it first.
  static void typeKey(TWinControl *focused, Qt::Key key, const QString &text) {
    focused->SetFocus();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focused->widget(), &e);
  }

  // The pointer moves to (x, y) over the overlay and the left button goes down and up there.
  void clickAt(int x, int y) {
    user([&] {
      f->ImageCirculos->mouseMove(0, x, y);
      f->ImageCirculos->mouseDown(mbLeft, 0, x, y);
      f->ImageCirculos->mouseUp(mbLeft, 0, x, y);
    });
  }
  // A click at a distance (dx, dy) from the circles' centre.
  void clickFromCentre(int dx, int dy) {
    const OverlayCentre c = overlayCentre(f->ImageCirculos->Width(), f->ImageCirculos->Height());
    clickAt(c.x + dx, c.y + dy);
  }

  QRgb overlayPixel(int x, int y) const { return f->ImageCirculos->Picture().image().pixel(x, y) & 0xFFFFFF; }
  static QRgb rgb(TColor c) { return toQColor(c).rgb() & 0xFFFFFF; }
  QPoint overlayAt() const { return {f->ImageCirculos->Left(), f->ImageCirculos->Top()}; }
  QStringList history() const { return f->ListBox1->Items().lines(); }
  QStringList counters() const {
    QStringList texts;
    for (TEdit *e : f->BandCounters)
      texts << e->Text();
    return texts;
  }

  TForm1 *f = nullptr;
};
