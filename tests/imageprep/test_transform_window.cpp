// The transform palette and the brightness and contrast window, driven from simple counters as a
// user drives them.
#include "counting/simple_counter_fixture.h"
#include "frame/window_chrome.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include "imageprep/image_operations.h"
#include "imageprep/tool_image.h"
#include "support/app_fixture.h"
#include <QWidget>

namespace {

// A small picture whose pixels all differ, so that mirrors and mix-ups show.
QImage pattern(int w = 6, int h = 4, int shift = 0) {
  QImage image(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixelColor(
          x, y, QColor((20 + 30 * x + shift) % 256, (10 + 50 * y) % 256, (200 + 236 * x + 246 * y) % 256));
  return image;
}

QString savePicture(const QString &name, const QImage &image) {
  const QString path = tempPath(name);
  QDir().mkpath(path.section('/', 0, -2));
  EXPECT_TRUE(image.save(path)) << path.toStdString();
  return path;
}

QRgb rgbAt(const QImage &image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

// The picture's colours, whatever its pixel format.
QImage colours(const TImage *image) {
  return image->Picture().image().convertToFormat(QImage::Format_RGB32);
}

// Where the picture shows on the screen.
QRect onScreen(const TImage *image) {
  return QRect(image->Parent()->ClientToScreen(QPoint(image->Left(), image->Top())),
               QSize(image->Width(), image->Height()));
}

} // namespace

class TransformPalette : public SimpleCounter {
protected:
  void openPicture(const QString &name, const QImage &image = pattern()) {
    openImage(savePicture(name, image));
  }
  void openPalette(TForm7 *window) {
    user([&] { window->OpenTransformForm->Click(); });
  }
  void click(TButton *button) {
    user([&] { button->Click(); });
  }
  void setBars(int brightness, int contrast) {
    user([&] {
      Form2->ScrollBar1->setPosition(brightness);
      Form2->ScrollBar2->setPosition(contrast);
    });
  }
  QImage shown() const { return colours(f->Image2); }
};

TEST_F(TransformPalette, OpensBesideThePictureOfTheWindowThatAskedAndClosesWithIt) {
  EXPECT_EQ(Form3->Caption(), "Transform");
  EXPECT_EQ(Form3->ClientWidth(), 150);
  EXPECT_EQ(Form3->ClientHeight(), 349);
  EXPECT_EQ(Form3->widget()->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
            Qt::CustomizeWindowHint)
      << "no close box";
  const QStringList captions{Form3->FlipH->Caption(),   Form3->FlipV->Caption(),   Form3->Button1->Caption(),
                             Form3->Button4->Caption(), Form3->Button6->Caption(), Form3->Button3->Caption(),
                             Form3->Button2->Caption()};
  EXPECT_EQ(captions, (QStringList{"Flip Horizontal", "Flip Vertical", "Brillo/Contraste", "Negative",
                                   "Gray escale", "Sobel", "Close"}));
  EXPECT_FALSE(Form3->Image24->Picture().image().isNull()) << "the restore sign";

  openPicture("cells.bmp");
  EXPECT_TRUE(f->PanelTransform->Visible());
  openPalette(f);
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(Form3->Left(), f->Image2->Left() + f->Image2->Width());
  EXPECT_EQ(Form3->Top(), f->Image2->Top());
  openPalette(f);
  EXPECT_TRUE(Form3->Visible()) << "a second click only places it again";

  click(Form3->Button1);
  EXPECT_TRUE(Form2->Visible());
  user([&] { f->ButtonClose->Click(); });
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(Form2->snapshot(), nullptr);
}

TEST_F(TransformPalette, EachOperationChangesThePictureAndRestoreBringsTheFileBack) {
  openPicture("ops.bmp");
  openPalette(f);
  const QImage file = shown();

  click(Form3->FlipH);
  EXPECT_EQ(rgbAt(shown(), 5, 0), rgbAt(file, 0, 0)) << "the left pixel is at the right, its colour kept";
  click(Form3->FlipV);
  EXPECT_EQ(rgbAt(shown(), 5, 3), rgbAt(file, 0, 0));
  click(Form3->FlipV);
  click(Form3->FlipH);
  EXPECT_EQ(shown(), file);

  click(Form3->Button4);
  EXPECT_EQ(rgbAt(shown(), 2, 1), ~rgbAt(file, 2, 1) & 0xFFFFFF);
  click(Form3->Button4);
  EXPECT_EQ(shown(), file);

  click(Form3->Button6);
  TBitmap &gray = f->Image2->Picture().Bitmap();
  EXPECT_EQ(gray.PixelFormat(), pf8bit);
  const QColor c = file.pixelColor(3, 2);
  EXPECT_EQ(gray.ScanLine(2)[3], grayLevel(c.blue(), c.green(), c.red()));
  EXPECT_EQ(gray.image().color(77), qRgb(77, 77, 77));

  // Sobel on the gray picture goes through its colours; it stays a picture of the same size.
  click(Form3->Button3);
  EXPECT_EQ(f->Image2->Picture().Bitmap().PixelFormat(), pf24bit);
  EXPECT_EQ(f->Image2->Picture().Width(), 6);

  user([&] { Form3->Image24->Click(); });
  EXPECT_EQ(shown(), file);
  EXPECT_EQ(colours(f->Image25), file) << "the file's copy is never changed";
  EXPECT_TRUE(fake->messages.shown.empty());
}

TEST_F(TransformPalette, ActsOnThePictureOfTheWindowThatOpenedIt) {
  openPicture("older.bmp", pattern(6, 4, 0));
  TForm7 *older = f;
  const QImage olderFile = colours(older->Image2);
  user([&] { Form6->BitBtn4->Click(); });
  TForm7 *newer = Form7;
  ASSERT_NE(newer, older);
  f = newer;
  openPicture("newer.bmp", pattern(6, 4, 5));
  const QImage newerFile = colours(newer->Image2);

  openPalette(older);
  click(Form3->Button4);
  EXPECT_EQ(rgbAt(colours(older->Image2), 1, 1), ~rgbAt(olderFile, 1, 1) & 0xFFFFFF);
  EXPECT_EQ(colours(newer->Image2), newerFile) << "the newest window is left alone";

  click(Form3->Button1);
  // Right of the palette it would lie on the older window's buttons and picture: it hides none of them.
  EXPECT_FALSE(windowFrame(*Form2).intersects(onScreen(older->Image2)));
  setBars(30, 400);
  EXPECT_EQ(colours(newer->Image2), newerFile);
  click(Form2->Button2); // Cancel: the older window's file
  EXPECT_EQ(colours(older->Image2), olderFile);

  // The window that opened the palette closed: nothing is changed any more, unseen or not.
  openPalette(older);
  user([&] { older->ButtonClose->Click(); });
  user([&] { Form3->FlipH->Click(); });
  EXPECT_EQ(colours(older->Image2), olderFile);
  EXPECT_EQ(colours(newer->Image2), newerFile);
}

TEST_F(TransformPalette, PicturesOfOtherKindsAreNeverBlanked) {
  for (const char *name : {"kinds.tif", "kinds.png", "kinds.jpg"}) {
    openPicture(name, pattern(16, 8));
    const QImage file = shown();
    openPalette(f);
    click(Form3->FlipH);
    EXPECT_EQ(f->Image2->Picture().Width(), 16) << name;
    EXPECT_EQ(rgbAt(shown(), 15, 0), rgbAt(file, 0, 0)) << name;
    click(Form3->Button1);
    setBars(10, 400);
    EXPECT_EQ(qRed(rgbAt(shown(), 15, 0)), std::min(255, qRed(rgbAt(file, 0, 0)) + 10)) << name;
    click(Form2->Button1);
    user([&] { Form3->Image24->Click(); });
    EXPECT_EQ(shown(), file) << name;
    EXPECT_NE(f->Image2->Picture().graphicKind(), TPicture::BitmapKind)
        << name << " comes back in its own kind";
  }
}

TEST_F(TransformPalette, PaletteAndBrightnessWindowStayAboveTheProgramWithoutACloseBox) {
  for (TForm *w : {static_cast<TForm *>(Form3), static_cast<TForm *>(Form2)}) {
    SCOPED_TRACE(w->Name().toStdString());
    const Qt::WindowFlags flags = w->widget()->windowFlags();
    // A tool window that the window manager keeps on top.
    EXPECT_EQ(w->widget()->windowType(), Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  }
  // Still a working palette: opened from the tool, its Close hides it.
  openPicture("keys.bmp");
  openPalette(f);
  EXPECT_TRUE(Form3->Visible());
  click(Form3->Button2);
  EXPECT_FALSE(Form3->Visible());
}

TEST_F(TransformPalette, BarsAdjustFromThePictureAsItWasAtShow) {
  EXPECT_EQ(Form2->Caption(), "Bright & contrast");
  EXPECT_EQ(Form2->ClientWidth(), 413);
  EXPECT_EQ(Form2->ClientHeight(), 112);
  EXPECT_EQ(std::pair(Form2->ScrollBar1->Min(), Form2->ScrollBar1->Max()), std::pair(-255, 255));
  EXPECT_EQ(std::pair(Form2->ScrollBar2->Min(), Form2->ScrollBar2->Max()), std::pair(0, 800));

  openPicture("bars.bmp");
  openPalette(f);
  click(Form3->Button1);
  // Right of the palette it would pass the right edge of the 1280 pixels wide screen, and moved in
  // it would lie on the counter's buttons and picture; above the picture it would hide the
  // counter's edits and logos: it goes into the empty room below the picture.
  EXPECT_GT(windowFrame(*Form3).right() + windowFrame(*Form2).width(), 1280);
  EXPECT_GT(windowFrame(*Form2).top(), onScreen(f->Image2).bottom());
  EXPECT_FALSE(windowFrame(*Form2).intersects(windowFrame(*Form3)));
  const QImage atShow = shown();

  setBars(10, 400);
  EXPECT_EQ(qGreen(rgbAt(shown(), 0, 3)), std::min(255, qGreen(rgbAt(atShow, 0, 3)) + 10));
  setBars(10, 0);
  EXPECT_EQ(shown().pixelColor(2, 2), QColor(10, 10, 10)) << "contrast 0: only the brightness is left";
  setBars(-255, 400);
  EXPECT_EQ(shown().pixelColor(4, 1), QColor(0, 0, 0));
  setBars(0, 400);
  EXPECT_EQ(shown(), atShow) << "away and back: the picture at show, byte for byte";

  // OK keeps the adjustment; the next showing starts from it with the bars at rest.
  setBars(100, 300);
  const QImage adjusted = shown();
  click(Form2->Button1);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(Form2->snapshot(), nullptr);
  click(Form3->Button1);
  EXPECT_EQ(Form2->ScrollBar1->Position(), 0);
  EXPECT_EQ(Form2->ScrollBar2->Position(), 400);
  EXPECT_EQ(shown(), adjusted);

  // Cancel after a flip and a brightness change: the picture of the file, unflipped.
  click(Form3->FlipH);
  setBars(40, 400);
  click(Form2->Button2);
  EXPECT_EQ(shown(), colours(f->Image25));
  EXPECT_FALSE(Form2->Visible());
}

TEST_F(TransformPalette, AnotherPictureUnderTheWindowGetsASnapshotOfItsOwn) {
  openPicture("first.bmp", pattern(6, 4, 0));
  openPalette(f);
  click(Form3->Button1);
  setBars(5, 400);

  // Another image opened while the window is up: the bars act on it, never on the old picture.
  openPicture("second.bmp", pattern(9, 5, 3));
  const QImage second = shown();
  setBars(6, 400);
  ASSERT_EQ(f->Image2->Picture().Width(), 9);
  for (int x = 0; x < 9; ++x)
    EXPECT_EQ(qBlue(rgbAt(shown(), x, 4)), std::min(255, qBlue(rgbAt(second, x, 4)) + 6)) << x;
  setBars(0, 400);
  EXPECT_EQ(shown(), second);

  // A gray scale made while the window is up: the adjustment goes on from the gray picture.
  click(Form3->Button6);
  const int gray = f->Image2->Picture().Bitmap().ScanLine(1)[2];
  setBars(1, 400);
  EXPECT_EQ(f->Image2->Picture().Bitmap().PixelFormat(), pf8bit);
  EXPECT_EQ(f->Image2->Picture().Bitmap().ScanLine(1)[2], gray + 1);

  // A flip made while it is up is overwritten by the next adjustment.
  click(Form3->FlipV);
  setBars(0, 400);
  EXPECT_EQ(f->Image2->Picture().Bitmap().ScanLine(1)[2], gray);
}

TEST_F(TransformPalette, MemoryThatCannotBeHadIsReportedAndTheProgramGoesOn) {
  openPicture("memory.bmp");
  openPalette(f);
  const QImage file = shown();
  fake->memory.refuseFrom = 1;
  click(Form3->Button1);
  EXPECT_EQ(fake->messages.texts(), QStringList{"Error: Could not create auxiliar image"});
  EXPECT_EQ(Form2->snapshot(), nullptr);
  setBars(50, 600);
  EXPECT_EQ(shown(), file) << "the adjustment was given up";
  EXPECT_EQ(fake->messages.shown.size(), 1u) << "not reported again at every step of a drag";
  EXPECT_TRUE(f->Visible());

  // Once memory is there again, the next showing works.
  fake->memory.refuseFrom = size_t(-1);
  click(Form2->Button1);
  click(Form3->Button1);
  setBars(10, 400);
  EXPECT_NE(shown(), file);

  // A copy that no close step freed: reported, given up, and the program goes on.
  user([&] { Form2->FormShow(Form2); });
  EXPECT_EQ(fake->messages.texts().last(), "Internal Error");
  EXPECT_EQ(Form2->snapshot(), nullptr);
  EXPECT_TRUE(Form2->Visible());
  EXPECT_TRUE(f->Visible());
}

TEST_F(TransformPalette, WithoutAPictureToActOnNothingHappens) {
  // The palette shown by code, no tool window opened it.
  Form3->Show();
  click(Form3->FlipH);
  click(Form3->Button1);
  setBars(20, 500);
  click(Form2->Button2);
  EXPECT_TRUE(fake->messages.shown.empty());
  // A window that opened it with no picture yet.
  openPalette(f);
  for (TButton *b : {Form3->FlipH, Form3->FlipV, Form3->Button4, Form3->Button6, Form3->Button3})
    click(b);
  click(Form3->Button1);
  setBars(20, 500);
  EXPECT_FALSE(f->Image2->Picture().HasGraphic());
  EXPECT_TRUE(fake->messages.shown.empty());
}
