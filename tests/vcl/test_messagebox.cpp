// The real message box: modal to the program while timers go on ticking, and its whole text shown.
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/os/seams.h"
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Returns the first visible top-level QDialog named "MessageBox", or nullptr while none is up.
QDialog *openBox() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *box = qobject_cast<QDialog *>(w); box && box->isVisible() && box->objectName() == "MessageBox")
      return box;
  return nullptr;
}

// Once the box is up (and `ready` holds), `look` sees it, then the button labelled `label` is pressed.
void pressWhenShown(const QString &label, std::function<bool()> ready, std::function<void(QDialog *)> look) {
  // Reschedules itself every 5 ms until the box is up and `ready` holds; because show() blocks in
  // the box's own loop, these timers fire inside that loop.
  QTimer::singleShot(5, [=] {
    QDialog *box = openBox();
    if (!box || !ready()) {
      pressWhenShown(label, ready, look);
      return;
    }
    look(box);
    // Mnemonic '&' markers are stripped before comparing, and every button whose label matches is
    // clicked.
    for (QPushButton *b : box->findChildren<QPushButton *>())
      if (b->text().remove('&') == label)
        b->click();
  });
}

} // namespace

TEST(RealMessageBox, IsModalToTheProgramWhileTimersGoOnTicking) {
  TApplication app;
  TTimer timer(&app);
  int ticks = 0;
  // A 1 ms timer, with `ready` waiting for three ticks, shows that timers keep firing while the
  // box is open.
  timer.setInterval(1);
  timer.OnTimer = [&](TComponent *) { ++ticks; };
  QStringList seen;
  pressWhenShown(
      "No", [&] { return ticks >= 3; },
      [&](QDialog *box) {
        seen << box->windowTitle() << box->findChild<QLabel *>("text")->text();
        seen << (QApplication::activeModalWidget() == box ? "modal" : "not modal");
      });
  // show() blocks until a button is pressed, so the press must be scheduled before this call.
  int answer = messageBoxes().show("Data changed. Do you want to save?", "Morvane", MB_YESNOCANCEL);
  // Pressing "No" must give IDNO.
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(seen, QStringList({"Morvane", "Data changed. Do you want to save?", "modal"}));
  EXPECT_GE(ticks, 3);
}

TEST(RealMessageBox, ShowsItsWholeTextWrappedAndTheTextNextToTheIcon) {
  TApplication app;
  struct Case {
    QString text;
    int flags;
  };
  const Case cases[] = {
      {"Calibration done", MB_OK},
      {"This will delete the Data 3 values. Do you want to keep them in the Data list?", MB_YESNOCANCEL},
      {"Opening a new image finalizes the values of Data 12. Do you want to continue?", MB_YESNO},
      {"That file was produced with the Sholl application. To open, close this application and click "
       "Sholl in the main form",
       MB_OK},
      {"Cannot open file \"/home/user/a very long folder name/another folder/slide.mvq\". No such file "
       "or directory",
       MB_OK | MB_ICONERROR},
      {"Line one\nLine two", MB_OK | MB_ICONWARNING},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The low four bits pick the button set: MB_OK boxes get "OK", and the others, here Yes/No and
    // Yes/No/Cancel, get "No".
    pressWhenShown((c.flags & 0xF) == MB_OK ? "OK" : "No", [] { return true; },
                   [&](QDialog *box) {
                     auto *label = box->findChild<QLabel *>("text");
                     ASSERT_NE(label, nullptr);
                     EXPECT_EQ(label->text(), c.text);
                     // The label's height for its current width is what the wrapped text needs, so
                     // a smaller label would clip a line.
                     const int needed = label->heightForWidth(label->width());
                     EXPECT_GE(label->height(), needed) << "no line is clipped";
                     EXPECT_LE(label->geometry().right(), box->width()) << "the text lies inside the box";
                     EXPECT_LE(box->width(), 560) << "a long text wraps instead of widening the box";
                     // Texts over 80 characters must take at least two lines, showing they
                     // wrapped.
                     if (c.text.size() > 80) {
                       EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing())
                           << "a long text wraps";
                     }
                     // The gap is checked only for boxes that have an icon.
                     if (auto *icon = box->findChild<QLabel *>("icon")) {
                       EXPECT_LE(label->x() - icon->geometry().right(), 20) << "no gap after the icon";
                     }
                   });
    messageBoxes().show(c.text, "Morvane", c.flags);
  }
}
