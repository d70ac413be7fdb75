#pragma once
// A simple counter launched from the welcome window, driven as a user would: pictures made on
// the fly, clicks on the overlay at given points, scripted answers.
#include "app/Inicio_Form6.h"
#include "counting/SimpleCounter_Form7.h"
#include "support/app_fixture.h"
#include "support/mark_pixels.h"
#include "vcl/forms.h"
#include <QDir>
#include <QImage>

class SimpleCounter : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    Form6->BitBtn4->Click();
    ASSERT_NE(Form7, nullptr);
    f = Form7;
  }

  // Runs a user action as the event loop would: an error is shown, not thrown.
  template <class Action> static void user(Action action) { vclGuard(action); }

  // A picture file of that size, one colour, in a temporary folder (sub-folders made as needed).
  static QString picture(const QString &name, int w = 40, int h = 30, QColor colour = QColor(10, 120, 30)) {
    const QString path = tempPath(name);
    QDir().mkpath(path.section('/', 0, -2));
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
  }

  void openImage(const QString &path) {
    fake->dialogs.openAnswers.push_back(path);
    user([&] { f->BtnAbrir->Click(); });
  }

  // The pointer moves to (x, y) and the left button goes down and up there.
  void clickAt(int x, int y) {
    user([&] {
      f->ImageCirculos->mouseMove(0, x, y);
      f->ImageCirculos->mouseDown(mbLeft, 0, x, y);
      f->ImageCirculos->mouseUp(mbLeft, 0, x, y);
    });
  }

  QString cell(int col, int row) const { return f->StringGrid1->Cells(col, row); }
  QStringList marksX() const { return f->ListBox2->Items().lines(); }
  QStringList marksY() const { return f->ListBox3->Items().lines(); }

  QRgb overlayPixel(int x, int y) const { return f->ImageCirculos->Picture().image().pixel(x, y) & 0xFFFFFF; }
  static QRgb rgb(TColor c) { return toQColor(c).rgb() & 0xFFFFFF; }

  // Pixels of the box that are not of the colour, and pixels of the one-pixel ring just around it
  // that are not white.
  struct BoxCheck {
    int wrongInside = 0;
    int touchedOutside = 0;
  };
  BoxCheck checkBox(const MarkRect &box, TColor colour) const {
    BoxCheck result;
    for (int y = int(box.top) - 1; y <= int(box.bottom) + 1; ++y)
      for (int x = int(box.left) - 1; x <= int(box.right) + 1; ++x) {
        const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
        const QRgb p = overlayPixel(x, y);
        if (inside && p != rgb(colour))
          ++result.wrongInside;
        if (!inside && p != rgb(clWhite))
          ++result.touchedOutside;
      }
    return result;
  }
  // A filled rectangle mark of size s at the click (x, y), with nothing of it outside its pixels.
  void expectRectangleMark(int x, int y, int s, TColor colour) const {
    const BoxCheck c = checkBox(markPixels(x, y, s), colour);
    EXPECT_EQ(c.wrongInside, 0) << "mark at (" << x << ", " << y << ") size " << s;
    EXPECT_EQ(c.touchedOutside, 0) << "mark at (" << x << ", " << y << ") size " << s;
  }
  // No mark at all around the click (x, y) for a mark of size s.
  void expectNoMark(int x, int y, int s) const {
    const MarkRect box = markPixels(x, y, s);
    int coloured = 0;
    for (int py = int(box.top); py <= int(box.bottom); ++py)
      for (int px = int(box.left); px <= int(box.right); ++px)
        coloured += overlayPixel(px, py) != rgb(clWhite);
    EXPECT_EQ(coloured, 0) << "mark at (" << x << ", " << y << ")";
  }
  int colouredOverlayPixels() const {
    const QImage &img = f->ImageCirculos->Picture().image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }

  TForm7 *f = nullptr;
};
