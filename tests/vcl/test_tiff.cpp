// TIFF pictures as microscopes write them: deep and floating-point gray stretched over 0 to 255,
// 16-bit CMYK, the first page of a stack, and a damaged file refused with its message.
#include "vcl/exception.h"
#include "vcl/graphics.h"
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <tiffio.h>
#include <vector>

namespace {

struct Page {
  uint32_t width = 4, height = 2;
  uint16_t samples = 1, bits = 16, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_MINISBLACK;
  uint16_t compression = COMPRESSION_NONE;
  uint32_t rowsPerStrip = 0; // 0: the whole picture in one strip
  std::vector<uint8_t> data; // rows of samples in the machine's byte order
};

template <class T> std::vector<uint8_t> bytesOf(const std::vector<T> &values) {
  std::vector<uint8_t> bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// Writes the pages as one file (a stack when there are several); its path.
QString writeTiff(const QTemporaryDir &dir, const QString &name, const std::vector<Page> &pages) {
  const QString path = dir.filePath(name);
  TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
  EXPECT_NE(tif, nullptr);
  for (const Page &p : pages) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, p.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, p.height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, p.samples);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, p.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, p.format);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, p.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, p.rowsPerStrip ? p.rowsPerStrip : p.height);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, p.compression);
    if (p.photometric == PHOTOMETRIC_SEPARATED)
      TIFFSetField(tif, TIFFTAG_INKSET, INKSET_CMYK);
    const size_t rowBytes = p.data.size() / p.height;
    for (uint32_t y = 0; y < p.height; ++y)
      TIFFWriteScanline(tif, const_cast<uint8_t *>(&p.data[y * rowBytes]), y, 0);
    TIFFWriteDirectory(tif);
  }
  TIFFClose(tif);
  return path;
}

QList<int> grayRow(const TPicture &picture, int y) {
  QList<int> row;
  for (int x = 0; x < picture.Width(); ++x)
    row << qGray(picture.image().pixel(x, y));
  return row;
}

} // namespace

TEST(TiffPictures, DeepGrayIsStretchedFromItsOwnMinimumToMaximum) {
  QTemporaryDir dir;
  struct Case {
    const char *name;
    Page page;
  };
  Page twelveBit; // a 12-bit camera in 16-bit samples
  twelveBit.data = bytesOf(std::vector<uint16_t>{100, 1100, 2100, 4095, 100, 100, 100, 100});
  Page float32;
  float32.bits = 32;
  float32.format = SAMPLEFORMAT_IEEEFP;
  float32.data = bytesOf(std::vector<float>{-1.5f, -0.5f, 0.5f, 2.5f, -1.5f, -1.5f, -1.5f, -1.5f});
  Page int32;
  int32.bits = 32;
  int32.format = SAMPLEFORMAT_INT;
  int32.data = bytesOf(std::vector<int32_t>{-70000, -40000, -10000, 50000, -70000, -70000, -70000, -70000});
  Page whiteIsZero = twelveBit;
  whiteIsZero.photometric = PHOTOMETRIC_MINISWHITE;
  const Case cases[] = {{"camera12.tif", twelveBit}, {"float.tif", float32}, {"int32.tif", int32}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TPicture picture;
    picture.LoadFromFile(writeTiff(dir, c.name, {c.page}));
    EXPECT_EQ(picture.graphicKind(), TPicture::Tiff);
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(grayRow(picture, 0), (QList<int>{0, 64, 128, 255}));
    EXPECT_EQ(grayRow(picture, 1), (QList<int>{0, 0, 0, 0}));
  }
  TPicture inverted;
  inverted.LoadFromFile(writeTiff(dir, "white.tif", {whiteIsZero}));
  EXPECT_EQ(grayRow(inverted, 0), (QList<int>{255, 191, 127, 0}));
}

// Rows of samples of `bits` bits packed as a file holds them, the first bit the highest.
std::vector<uint8_t> packed(const std::vector<std::vector<uint32_t>> &rows, int bits) {
  std::vector<uint8_t> bytes;
  for (const auto &row : rows) {
    std::vector<uint8_t> line((row.size() * size_t(bits) + 7) / 8);
    size_t at = 0;
    for (uint32_t v : row)
      for (int b = bits - 1; b >= 0; --b, ++at)
        if (v >> b & 1)
          line[at / 8] |= uint8_t(0x80 >> at % 8);
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  return bytes;
}

TEST(TiffPictures, GrayOfAnyDepthUpTo32BitsOpensStretched) {
  QTemporaryDir dir;
  for (const int bits : {10, 12, 13, 14, 24, 31}) {
    SCOPED_TRACE(bits);
    const uint32_t top = uint32_t((uint64_t(1) << bits) - 2);
    Page page;
    page.bits = uint16_t(bits);
    // 24-bit samples are little-endian here, as the file is; the others packed.
    page.data = bits == 24
                    ? std::vector<uint8_t>{0, 0, 0, 0xFF, 0xFF, 0x3F, 0xFF, 0xFF, 0x7F, 0xFE, 0xFF, 0xFF,
                                           0, 0, 0, 0,    0,    0,    0,    0,    0,    0,    0,    0}
                    : packed({{0, top / 4, top / 2, top}, {0, 0, 0, 0}}, bits);
    TPicture picture;
    picture.LoadFromFile(writeTiff(dir, QString("gray%1.tif").arg(bits), {page}));
    EXPECT_EQ(grayRow(picture, 0), (QList<int>{0, 64, 128, 255}));
    EXPECT_EQ(grayRow(picture, 1), (QList<int>{0, 0, 0, 0}));
  }
}

// 8-bit samples of a test pattern: value of sample c of pixel (x, y).
uint8_t patternSample(uint32_t x, uint32_t y, int c) {
  return uint8_t((x * 37 + y * 11 + uint32_t(c) * 101) & 0xFF);
}

Page eightBitPage(uint16_t samples, uint16_t photometric, uint32_t width = 5) {
  Page p;
  p.width = width;
  p.height = 3;
  p.bits = 8;
  p.samples = samples;
  p.photometric = photometric;
  for (uint32_t y = 0; y < p.height; ++y)
    for (uint32_t x = 0; x < p.width; ++x)
      for (int c = 0; c < samples; ++c)
        p.data.push_back(patternSample(x, y, c));
  return p;
}

TEST(TiffPictures, EightBitGrayAndRgbAreReadExactlyWhateverTheirStripsAndCompression) {
  QTemporaryDir dir;
  int n = 0;
  for (const uint16_t compression : {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE})
    for (const uint32_t rowsPerStrip : {1u, 2u, 3u})
      for (const uint16_t photometric : {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_MINISWHITE, PHOTOMETRIC_RGB})
        // Rows of 5 pixels are padded in the bitmap and not in the file; rows of 37 RGB pixels are
        // turned into blue, green, red sixteen pixels at a time and the rest one by one.
        for (const uint32_t width : {5u, 37u}) {
          const bool rgb = photometric == PHOTOMETRIC_RGB;
          Page page = eightBitPage(rgb ? 3 : 1, photometric, width);
          page.compression = compression;
          page.rowsPerStrip = rowsPerStrip;
          SCOPED_TRACE(testing::Message()
                       << "compression " << compression << ", " << rowsPerStrip
                       << " rows a strip, photometric " << photometric << ", width " << width);
          TPicture picture;
          picture.LoadFromFile(writeTiff(dir, QString("plain%1.tif").arg(n++), {page}));
          const QImage &image = picture.image();
          // Gray stays one byte a pixel under a gray palette; RGB becomes blue, green, red rows.
          EXPECT_EQ(image.format(), rgb ? QImage::Format_BGR888 : QImage::Format_Indexed8);
          for (uint32_t y = 0; y < page.height; ++y)
            for (uint32_t x = 0; x < page.width; ++x) {
              const int v = patternSample(x, y, 0);
              const QRgb expected = rgb ? qRgb(v, patternSample(x, y, 1), patternSample(x, y, 2))
                                    : photometric == PHOTOMETRIC_MINISWHITE ? qRgb(255 - v, 255 - v, 255 - v)
                                                                            : qRgb(v, v, v);
              EXPECT_EQ(image.pixel(int(x), int(y)), expected) << x << ", " << y;
            }
          if (!rgb) {
            EXPECT_EQ(image.color(200), qRgb(200, 200, 200));
          }
          EXPECT_EQ(picture.bitmapWithPixels().PixelFormat(), rgb ? pf24bit : pf8bit);
        }
}

// An 8-bit gray TIFF written byte by byte, its directory first: its one strip claims width x
// height bytes at the end of the file, of which only `present` are there.
QString cutGrayTiff(const QTemporaryDir &dir, const QString &name, uint32_t width, uint32_t height,
                    uint32_t present) {
  QByteArray b("II*\0", 4);
  auto u16 = [&](uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(uint16_t(v & 0xFFFF)), u16(uint16_t(v >> 16)); };
  u32(8);
  const uint16_t entries = 9;
  const uint32_t dataAt = 8 + 2 + entries * 12 + 4;
  u16(entries);
  auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
    u16(tag), u16(type), u32(1);
    type == 3 ? (u16(uint16_t(value)), u16(0)) : u32(value);
  };
  entry(256, 4, width);
  entry(257, 4, height);
  entry(258, 3, 8);
  entry(259, 3, 1);
  entry(262, 3, 1);
  entry(273, 4, dataAt);
  entry(277, 3, 1);
  entry(278, 4, height);
  entry(279, 4, width * height);
  u32(0);
  b.append(QByteArray(int(present), char(0x55)));
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(b);
  return path;
}

TEST(TiffPictures, ACutEightBitPictureIsRefusedAndThePictureKept) {
  QTemporaryDir dir;
  TPicture whole;
  whole.LoadFromFile(cutGrayTiff(dir, "whole.tif", 5, 4, 20));
  ASSERT_EQ(whole.image().pixel(4, 3), qRgb(0x55, 0x55, 0x55)) << "the hand-made file reads when whole";
  TPicture picture;
  picture.Bitmap().SetSize(5, 5);
  EXPECT_THROW(picture.LoadFromFile(cutGrayTiff(dir, "cut.tif", 5, 4, 10)), EInvalidGraphic);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.graphicKind(), TPicture::BitmapKind);
}

TEST(TiffPictures, SixteenBitCmykOpensInItsColours) {
  QTemporaryDir dir;
  Page cmyk;
  cmyk.width = 3;
  cmyk.height = 1;
  cmyk.samples = 4;
  cmyk.photometric = PHOTOMETRIC_SEPARATED;
  // Cyan, nothing (white), full black.
  cmyk.data = bytesOf(std::vector<uint16_t>{65535, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535});
  TPicture picture;
  picture.LoadFromFile(writeTiff(dir, "cmyk16.tif", {cmyk}));
  EXPECT_EQ(picture.image().pixel(0, 0), qRgb(0, 255, 255));
  EXPECT_EQ(picture.image().pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(picture.image().pixel(2, 0), qRgb(0, 0, 0));
}

TEST(TiffPictures, AStackOpensAtItsFirstPage) {
  QTemporaryDir dir;
  Page first, second;
  first.data = bytesOf(std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 3000});
  second.width = 8;
  second.data = bytesOf(std::vector<uint16_t>(16, 9));
  TPicture picture;
  picture.LoadFromFile(writeTiff(dir, "stack.tif", {first, second}));
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(grayRow(picture, 1), (QList<int>{0, 0, 0, 255}));
}

TEST(TiffPictures, ADamagedDeepPictureIsRefusedAndThePictureKept) {
  QTemporaryDir dir;
  Page page;
  page.data = bytesOf(std::vector<uint16_t>(8, 1000));
  const QString path = writeTiff(dir, "cut.tif", {page});
  // Keep the header and the directory but make the strip point past the end of the file.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  const QByteArray pixels =
      QByteArray(reinterpret_cast<const char *>(page.data.data()), qsizetype(page.data.size()));
  const qsizetype at = bytes.indexOf(pixels);
  ASSERT_GE(at, 0);
  bytes.remove(at, pixels.size());
  file.resize(0);
  file.seek(0);
  file.write(bytes);
  file.close();
  TPicture picture;
  picture.Bitmap().SetSize(5, 5);
  try {
    picture.LoadFromFile(path);
    ADD_FAILURE() << "a damaged picture opened";
  } catch (const EInvalidGraphic &e) {
    EXPECT_TRUE(e.Message.startsWith("Cannot read the picture \"cut.tif\": ")) << e.Message.toStdString();
  }
  EXPECT_EQ(picture.Width(), 5);
}
