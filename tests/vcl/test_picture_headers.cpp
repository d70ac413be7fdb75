// Picture headers are not trusted: a small file whose header claims a huge picture, strips beyond
// the file, absurd samples or no pixels is refused at once with a clear message, before anything
// of the claimed size is allocated; the picture shown before stays.
#include "vcl/exception.h"
#include "vcl/graphics.h"
#include "vcl/image_buffers.h"
#include "vcl/picture_limits.h"
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Tag {
  uint16_t tag;
  uint16_t type; // 3 short, 4 long
  std::vector<uint32_t> values;
};

// A little-endian TIFF with one directory of the given tags (arrays after it), then `pixels`
// bytes of 0x55.
QByteArray tiffBytes(std::vector<Tag> tags, uint32_t pixels) {
  QByteArray b("II*\0", 4);
  auto u16 = [&](uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(uint16_t(v & 0xFFFF)), u16(uint16_t(v >> 16)); };
  u32(8);
  std::sort(tags.begin(), tags.end(), [](const Tag &a, const Tag &b) { return a.tag < b.tag; });
  uint32_t arraysAt = 8 + 2 + uint32_t(tags.size()) * 12 + 4;
  u16(uint16_t(tags.size()));
  QByteArray arrays;
  for (const Tag &t : tags) {
    u16(t.tag), u16(t.type), u32(uint32_t(t.values.size()));
    const uint32_t size = t.type == 3 ? 2 : 4;
    if (t.values.size() * size <= 4) {
      for (uint32_t v : t.values)
        size == 2 ? u16(uint16_t(v)) : u32(v);
      if (t.values.size() * size < 4)
        u16(0);
      continue;
    }
    u32(arraysAt + uint32_t(arrays.size()));
    for (uint32_t v : t.values)
      for (uint32_t i = 0; i < size; ++i)
        arrays.append(char((v >> (8 * i)) & 0xFF));
  }
  u32(0);
  b.append(arrays);
  b.append(QByteArray(qsizetype(pixels), char(0x55)));
  return b;
}

// Where the pixels of tiffBytes start, for tags whose arrays take `arrayBytes`.
uint32_t pixelsAt(size_t tags, uint32_t arrayBytes) {
  return 8 + 2 + uint32_t(tags) * 12 + 4 + arrayBytes;
}

// An uncompressed gray page of width x height in one strip at `offset` of `count` bytes.
std::vector<Tag> grayPage(uint32_t width, uint32_t height, uint16_t bits, uint32_t offset, uint32_t count) {
  return {{256, 4, {width}},  {257, 4, {height}}, {258, 3, {bits}},   {259, 3, {1}},    {262, 3, {1}},
          {273, 4, {offset}}, {277, 3, {1}},      {278, 4, {height}}, {279, 4, {count}}};
}

std::vector<Tag> with(std::vector<Tag> tags, const Tag &changed) {
  for (Tag &t : tags)
    if (t.tag == changed.tag) {
      t = changed;
      return tags;
    }
  tags.push_back(changed);
  return tags;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

long long statusKb(const char *field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// Loads the file into a picture holding a 5 x 5 bitmap: it must be refused with a message that
// matches `expected`, the bitmap kept, and no memory of the claimed size touched or taken.
void expectRefused(const QString &path, const QString &expected) {
  const QRegularExpression pattern(expected);
  QFile clear("/proc/self/clear_refs");
  const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
  clear.close();
  const long long before = statusKb("VmRSS:");
  releaseKeptImageBuffers();
  TPicture picture;
  picture.Bitmap().SetSize(5, 5);
  try {
    picture.LoadFromFile(path);
    ADD_FAILURE() << "the picture opened";
  } catch (const EInvalidGraphic &e) {
    EXPECT_TRUE(e.Message.contains(pattern)) << e.Message.toStdString();
    EXPECT_FALSE(e.Message.contains("4294967295")) << e.Message.toStdString();
  }
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(imageBufferUse().inUse, 0u);
  EXPECT_EQ(imageBufferUse().keptBuffers, 0);
  if (peakReset && before > 0) {
    EXPECT_LT(statusKb("VmHWM:") - before, 64 * 1024) << "kilobytes touched beyond the baseline";
  }
}

const QString kTooLarge = "the picture is too large to open";
const QString kCutShort = "the file is damaged: it holds less than";
// libtiff itself refuses some headers as it opens the file.
const QString kDamaged = "header is damaged";

} // namespace

TEST(PictureHeaders, ACraftedTiffIsRefusedAtOnceWithAClearMessage) {
  QTemporaryDir dir;
  const uint32_t at1 = pixelsAt(9, 0); // one strip, no arrays
  struct Case {
    const char *name;
    std::vector<Tag> tags;
    QString expected;
  };
  const uint32_t big = 100000, most = 0xFFFFFFFF;
  const Case cases[] = {
      {"huge 8-bit gray", grayPage(big, big, 8, at1, most), kTooLarge},
      {"huge 16-bit gray", grayPage(big, 60000, 16, at1, most), kTooLarge},
      {"huge 32-bit float gray", with(grayPage(20000, 20000, 32, at1, most), {339, 3, {3}}), kTooLarge},
      {"huge RGB", with(with(grayPage(20000, 20000, 8, at1, most), {277, 3, {3}}), {262, 3, {2}}), kTooLarge},
      {"huge 16-bit CMYK",
       with(with(with(grayPage(16000, 16000, 16, at1, most), {277, 3, {4}}), {262, 3, {5}}), {332, 3, {1}}),
       kTooLarge},
      {"huge compressed", with(grayPage(big, big, 16, at1, 100), {259, 3, {5}}), kTooLarge},
      {"huge palette",
       with(with(grayPage(big, big, 8, at1, 100), {262, 3, {3}}), {320, 3, std::vector<uint32_t>(768, 0)}),
       kTooLarge},
      {"overflowing product", with(grayPage(most, most, 16, at1, 100), {277, 3, {4}}),
       kTooLarge + "|" + kDamaged},
      {"strip beyond the file", grayPage(9000, 9000, 8, at1, 9000u * 9000u), kCutShort},
      {"16-bit strip beyond the file", grayPage(9000, 9000, 16, at1, 2 * 9000u * 9000u), kCutShort},
      {"strip offset beyond the file", grayPage(4, 4, 16, 1u << 30, 32), kCutShort},
      {"strip too short for its pixels", grayPage(5000, 5000, 16, at1, 20), kCutShort},
      {"compressed strip beyond the file", with(grayPage(4000, 4000, 16, at1, 1u << 30), {259, 3, {5}}),
       kCutShort},
      {"many strips of one row", with(grayPage(1, 50000000, 8, at1, 1), {278, 4, {1}}),
       kCutShort + "|" + kDamaged},
      {"absurd bits a sample", grayPage(4, 4, 300, at1, 20), kDamaged},
      {"no width", grayPage(0, 4, 16, at1, 20), "the picture has no pixels|" + kDamaged},
      {"no height", grayPage(4, 0, 8, at1, 20), "the picture has no pixels|" + kDamaged},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(writeFile(dir, "crafted.tif", tiffBytes(c.tags, 20)), c.expected);
  }
}

TEST(PictureHeaders, HugeTilesAreRefused) {
  QTemporaryDir dir;
  std::vector<Tag> tags = {{256, 4, {64}},       {257, 4, {64}},       {258, 3, {16}},
                           {259, 3, {5}},        {262, 3, {1}},        {277, 3, {1}},
                           {322, 4, {1u << 20}}, {323, 4, {1u << 20}}, {324, 4, {pixelsAt(10, 0)}},
                           {325, 4, {20}}};
  expectRefused(writeFile(dir, "tiles.tif", tiffBytes(tags, 20)), kDamaged);
}

TEST(PictureHeaders, ASoundHandMadeTiffStillOpens) {
  // The builder above makes pictures that open, so the refusals are the header's doing.
  QTemporaryDir dir;
  TPicture picture;
  picture.LoadFromFile(writeFile(dir, "sound.tif", tiffBytes(grayPage(5, 2, 16, pixelsAt(9, 0), 20), 20)));
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 2);
}

namespace {

// A BMP file header and 40-byte info header, then `pixels` bytes.
QByteArray bmpBytes(int32_t width, int32_t height, uint16_t bits, uint32_t pixels) {
  QByteArray b(54, '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  b[26] = 1;
  b[28] = char(bits);
  return b + QByteArray(qsizetype(pixels), char(0x55));
}

} // namespace

TEST(PictureHeaders, ACraftedBmpIsRefusedAtOnce) {
  QTemporaryDir dir;
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  expectRefused(writeFile(dir, "huge24.bmp", bmpBytes(100000, 100000, 24, 96)), kTooLarge);
  expectRefused(writeFile(dir, "overflow24.bmp", bmpBytes(0x7FFFFFFF, -0x7FFFFFFF, 24, 96)), kTooLarge);
  // Other depths go to the general reader, which keeps to the same limit.
  expectRefused(writeFile(dir, "huge32.bmp", bmpBytes(100000, 100000, 32, 96)), ".");
  TPicture sound;
  sound.LoadFromFile(writeFile(dir, "sound.bmp", bmpBytes(4, 2, 24, 24)));
  EXPECT_EQ(sound.Width(), 4);
}

TEST(PictureHeaders, SizesAreReckonedWithoutOverflow) {
  EXPECT_EQ(pixelBytes(10000, 10000, 32), std::optional<uint64_t>(400000000));
  EXPECT_EQ(pixelBytes(5, 3, 13), std::optional<uint64_t>(27)); // 65 bits a row: 9 bytes
  EXPECT_EQ(pixelBytes(0xFFFFFFFF, 0xFFFFFFFF, 64 * 0xFFFF), std::nullopt);
  EXPECT_EQ(checkedProduct(uint64_t(1) << 32, uint64_t(1) << 32), std::nullopt);
  EXPECT_TRUE(pictureSizeProblem(10000, 10000, 32).isEmpty()) << "a 10000 x 10000 RGB picture opens";
  EXPECT_FALSE(pictureSizeProblem(10000, 10001, 32).isEmpty());
  // Qt's readers take the same limit in whole megabytes.
  EXPECT_GE(uint64_t(kPictureAllocationLimitMb) << 20, uint64_t(10000) * 10000 * 4);
}
