#pragma once
// The grid counter and the area tool launched from the welcome window, driven as a user would.
#include "app/Inicio_Form6.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "imageprep/Calibration_Form5.h"
#include "support/app_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QAbstractButton>

class GridAreaWindows : public AppFixture {
protected:
  template <class Action> static void user(Action action) { vclGuard(action); }

  TForm8 *openGrid() {
    Form6->BitBtn5->Click();
    return Form8;
  }
  TForm9 *openArea() {
    Form6->BitBtn6->Click();
    return Form9;
  }
  // A press and release on a button as the user makes it (a speed button then goes down).
  static void press(TControl *button) {
    user([&] { static_cast<QAbstractButton *>(button->widget())->click(); });
  }
  static void calibrate(const char *realLength, const char *pixelLength, const char *unit = "um") {
    Form5->findComponent<TEdit>("Edit1")->setText(realLength);
    Form5->findComponent<TEdit>("EditHipotenuse")->setText(pixelLength);
    Form5->findComponent<TComboBox>("ComboBox1")->setText(unit);
  }
  // The pointer moves to each point in turn with the button down from the first to the last.
  static void drag(TImage *overlay, const QList<QPoint> &path) {
    user([&] {
      overlay->mouseMove(0, path.front().x(), path.front().y());
      overlay->mouseDown(mbLeft, 0, path.front().x(), path.front().y());
      for (const QPoint &p : path.mid(1))
        overlay->mouseMove(0, p.x(), p.y());
      overlay->mouseUp(mbLeft, 0, path.back().x(), path.back().y());
    });
  }
  static void clickAt(TImage *overlay, int x, int y) {
    user([&] {
      overlay->mouseMove(0, x, y);
      overlay->mouseDown(mbLeft, 0, x, y);
      overlay->mouseUp(mbLeft, 0, x, y);
    });
  }
  static QRgb pixel(TImage *overlay, int x, int y) {
    return overlay->Picture().image().pixel(x, y) & 0xFFFFFF;
  }
  static QRgb rgb(TColor c) { return toQColor(c).rgb() & 0xFFFFFF; }
  // Pixels of the overlay inside r that are not white.
  static int coloured(TImage *overlay, const QRect &r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += pixel(overlay, x, y) != 0xFFFFFF;
    return n;
  }
};
