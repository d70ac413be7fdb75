// Pictures: the graphic kind follows the extension, Bitmap replaces another graphic, Assign copies.
#include "vcl/exception.h"
#include "vcl/graphics.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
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

// A 24-bit BMP of a test pattern, rows bottom-up or top-down as the height's sign says; its path.
// Sample c (blue, green, red) of pixel (x, y) is x * 31 + y * 17 + c * 70.
static QString trueColourBmp(const QTemporaryDir &dir, const QString &name, int width, int height,
                             bool bottomUp, int cutBytes = 0) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  QByteArray b(54 + rowBytes * height, '\0');
  auto put = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B', b[1] = 'M';
  put(2, uint32_t(b.size()));
  put(10, 54);
  put(14, 40);
  put(18, uint32_t(width));
  put(22, uint32_t(bottomUp ? height : -height));
  b[26] = 1, b[28] = 24;
  for (int y = 0; y < height; ++y) {
    const int fileRow = bottomUp ? height - 1 - y : y;
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        b[54 + fileRow * rowBytes + 3 * x + c] = char((x * 31 + y * 17 + c * 70) & 0xFF);
  }
  b.chop(cutBytes);
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
  return path;
}

TEST(Pictures, TrueColourBmpRowsAreReadIntoPlaceBottomUpOrTopDown) {
  QTemporaryDir dir;
  for (const bool bottomUp : {true, false}) {
    SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
    TPicture picture;
    // Rows of 15 bytes padded to 16 in the file and in the bitmap.
    picture.LoadFromFile(trueColourBmp(dir, "pattern.bmp", 5, 3, bottomUp));
    EXPECT_EQ(picture.graphicKind(), TPicture::BitmapKind);
    EXPECT_EQ(picture.image().format(), QImage::Format_BGR888);
    EXPECT_EQ(picture.Bitmap().PixelFormat(), pf24bit);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const int blue = (x * 31 + y * 17) & 0xFF, green = (blue + 70) & 0xFF, red = (blue + 140) & 0xFF;
        EXPECT_EQ(picture.image().pixel(x, y), qRgb(red, green, blue)) << x << ", " << y;
      }
  }
  // A file cut short is left to the general reader; the picture is kept when it cannot be read.
  TPicture picture;
  picture.Bitmap().SetSize(7, 7);
  try {
    picture.LoadFromFile(trueColourBmp(dir, "cut.bmp", 5, 3, true, 40));
    EXPECT_EQ(picture.Width(), 5);
  } catch (const EInvalidGraphic &) {
    EXPECT_EQ(picture.Width(), 7);
  }
}
