// Pixel memory kept from one picture to the next: a freed picture's memory goes to the next one of
// about its size, never while a picture (or a copy of it) still shows it.
#include "vcl/graphics.h"
#include "vcl/image_buffers.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiffio.h>
#include <vector>

namespace {

class ImageBuffers : public ::testing::Test {
protected:
  void SetUp() override { releaseKeptImageBuffers(); }
  void TearDown() override { releaseKeptImageBuffers(); }
};

TEST_F(ImageBuffers, AFreedPictureIsReusedForTheNextOfAboutItsSizeAndAShownOneNever) {
  QImage first = pooledImage(1000, 1000, QImage::Format_BGR888);
  ASSERT_FALSE(first.isNull());
  const uchar *firstMemory = first.constBits();
  QImage shown = pooledImage(1000, 1000, QImage::Format_BGR888);
  shown.fill(QColor(1, 2, 3));
  EXPECT_NE(shown.constBits(), firstMemory);

  // A copy keeps the memory of the picture it copies.
  QImage copy = first;
  first = QImage();
  EXPECT_EQ(imageBufferUse().keptBuffers, 0);
  copy = QImage();
  EXPECT_EQ(imageBufferUse().keptBuffers, 1);

  // A picture a little smaller takes the kept memory, rows laid out for its own width.
  QImage next = pooledImage(990, 1000, QImage::Format_BGR888);
  EXPECT_EQ(next.constBits(), firstMemory);
  EXPECT_EQ(next.bytesPerLine(), 2972);
  next.fill(QColor(9, 9, 9));
  EXPECT_EQ(shown.pixel(999, 999), qRgb(1, 2, 3)) << "the picture shown is untouched";
  EXPECT_EQ(imageBufferUse().keptBuffers, 0);

  // A change of one of two sharing pictures goes to memory of its own.
  QImage edited = next;
  edited.setPixel(0, 0, qRgb(200, 0, 0));
  EXPECT_NE(edited.constBits(), firstMemory);
  EXPECT_EQ(next.pixel(0, 0), qRgb(9, 9, 9));

  // Much larger or much smaller pictures do not take it; small ones come from the usual heap.
  next = QImage();
  edited = QImage();
  QImage larger = pooledImage(2000, 1000, QImage::Format_BGR888);
  EXPECT_NE(larger.constBits(), firstMemory);
  QImage smaller = pooledImage(1000, 500, QImage::Format_Indexed8);
  EXPECT_NE(smaller.constBits(), firstMemory);
  EXPECT_EQ(imageBufferUse().keptBuffers, 1);
  EXPECT_TRUE(pooledImage(0, 10, QImage::Format_BGR888).isNull());
  EXPECT_TRUE(pooledImage(1 << 30, 1 << 30, QImage::Format_BGR888).isNull()) << "no memory for it";
}

// A plain RGB TIFF of one colour; its path.
QString rgbTiff(const QTemporaryDir &dir, const QString &name, uint32_t width, uint32_t height, QColor c) {
  const QString path = dir.filePath(name);
  TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
  std::vector<uint8_t> row(size_t(width) * 3);
  for (uint32_t x = 0; x < width; ++x)
    row[3 * x] = uint8_t(c.red()), row[3 * x + 1] = uint8_t(c.green()), row[3 * x + 2] = uint8_t(c.blue());
  for (uint32_t y = 0; y < height; ++y)
    TIFFWriteScanline(tif, row.data(), y, 0);
  TIFFClose(tif);
  return path;
}

TEST_F(ImageBuffers, PicturesOpenedOneAfterAnotherKeepTheirOwnPixels) {
  QTemporaryDir dir;
  TPicture shown, restoreCopy;
  shown.LoadFromFile(rgbTiff(dir, "a.tif", 700, 600, QColor(10, 20, 30)));
  restoreCopy.Assign(shown);
  const uchar *aMemory = shown.image().constBits();
  // The next picture, of another size, is read while the first is still shown.
  TPicture loaded;
  loaded.LoadFromFile(rgbTiff(dir, "b.tif", 690, 610, QColor(40, 50, 60)));
  EXPECT_NE(loaded.image().constBits(), aMemory);
  EXPECT_EQ(shown.image().pixel(699, 599), qRgb(10, 20, 30));
  shown.Assign(loaded);
  EXPECT_EQ(imageBufferUse().keptBuffers, 0) << "the restore copy still holds the first picture";
  restoreCopy.Assign(loaded);
  loaded.Clear();
  EXPECT_EQ(imageBufferUse().keptBuffers, 1);

  // A third picture goes into the first one's memory; the one shown stays as it is.
  TPicture third;
  third.LoadFromFile(rgbTiff(dir, "c.tif", 705, 595, QColor(70, 80, 90)));
  EXPECT_EQ(third.image().constBits(), aMemory);
  EXPECT_EQ(third.image().pixel(704, 594), qRgb(70, 80, 90));
  EXPECT_EQ(third.image().pixel(0, 0), qRgb(70, 80, 90));
  EXPECT_EQ(shown.image().pixel(689, 609), qRgb(40, 50, 60));
  EXPECT_EQ(shown.Width(), 690);
}

} // namespace
