// Pictures: the graphic kind follows the extension, Bitmap replaces another graphic, Assign copies.
#include "vcl/exception.h"
#include "vcl/graphics.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Pictures, KindFollowsTheExtensionAndBitmapReplacesOtherGraphics) {
  QTemporaryDir dir;
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(qRgb(10, 20, 30));
  QString png = dir.filePath("a.png");
  ASSERT_TRUE(img.save(png));
  TPicture picture;
  picture.LoadFromFile(png);
  EXPECT_EQ(picture.graphicKind(), TPicture::Png);
  EXPECT_EQ(picture.Width(), 4);
  TBitmap &bmp = picture.Bitmap();
  EXPECT_EQ(picture.graphicKind(), TPicture::BitmapKind);
  EXPECT_TRUE(bmp.Empty());
}

TEST(Pictures, AssignCopiesAndScanLineGivesBlueGreenRedRows) {
  TPicture a, b;
  a.Bitmap().SetSize(2, 2);
  a.Bitmap().Canvas().setPixel(1, 0, clRed);
  b.Assign(a);
  a.Bitmap().Canvas().setPixel(1, 0, clBlue);
  const unsigned char *row = b.Bitmap().ScanLine(0);
  EXPECT_EQ(b.Bitmap().PixelFormat(), pf24bit);
  EXPECT_EQ(row[3], 0);   // blue
  EXPECT_EQ(row[4], 0);   // green
  EXPECT_EQ(row[5], 255); // red
  EXPECT_THROW(b.Bitmap().ScanLine(2), EInvalidGraphicOperation);
}

TEST(Pictures, AnUnreadableFileRaisesAndKeepsThePicture) {
  QTemporaryDir dir;
  QString fake = dir.filePath("notes.tif");
  QFile f(fake);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("this is not a picture");
  f.close();
  TPicture picture;
  picture.Bitmap().SetSize(5, 5);
  EXPECT_THROW(picture.LoadFromFile(fake), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(dir.filePath("missing.png")), EFOpenError);
  EXPECT_THROW(picture.LoadFromFile(dir.filePath("x.abc")), EInvalidGraphic);
  EXPECT_EQ(picture.Width(), 5);
}
