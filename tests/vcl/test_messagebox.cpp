// The real message box: no owner window, the other windows stay usable, timers go on ticking.
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/os/seams.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

static QMessageBox *openBox() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
      return box;
  return nullptr;
}

static void pressWhenShown(const QString &label, int ticksWanted, const int &ticks, QStringList &seen) {
  QTimer::singleShot(5, [&, label, ticksWanted] {
    QMessageBox *box = openBox();
    if (!box || ticks < ticksWanted) {
      pressWhenShown(label, ticksWanted, ticks, seen);
      return;
    }
    seen << box->windowTitle() << box->text();
    seen << (QApplication::activeModalWidget() ? "modal" : "not modal");
    for (QAbstractButton *b : box->buttons())
      if (b->text().remove('&') == label)
        b->click();
  });
}

TEST(RealMessageBox, WaitsWithoutBlockingOtherWindowsOrTimers) {
  TApplication app;
  TTimer timer(&app);
  int ticks = 0;
  timer.setInterval(1);
  timer.OnTimer = [&](TComponent *) { ++ticks; };
  QStringList seen;
  pressWhenShown("No", 3, ticks, seen);
  int answer = messageBoxes().show("Data changed. Do you want to save?", "Morvane", MB_YESNOCANCEL);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(seen, QStringList({"Morvane", "Data changed. Do you want to save?", "not modal"}));
  EXPECT_GE(ticks, 3);
}
