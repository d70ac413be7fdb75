#include "vcl/tiff_plain.h"
#include "vcl/gray_stretch.h"
#include "vcl/image_buffers.h"
#include "vcl/tiff_open.h"
#include <QFile>
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/uio.h>
#include <tiffio.h>
#include <unistd.h>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

struct FileCloser {
  explicit FileCloser(int fd) : fd(fd) {}
  ~FileCloser() {
    if (fd >= 0)
      ::close(fd);
  }
  int fd;
};

enum class Kind { Other, Gray, InvertedGray, Rgb, Gray16, InvertedGray16 };

Kind kindOf(TIFF *tif) {
  uint16_t samples = 1, bits = 1, format = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG, photometric = 0;
  uint16_t extra = 0, *extraTypes = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
  if (TIFFIsTiled(tif) || (bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT || extra != 0 ||
      !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
    return Kind::Other;
  if (bits == 16)
    return samples != 1                            ? Kind::Other
           : photometric == PHOTOMETRIC_MINISBLACK ? Kind::Gray16
           : photometric == PHOTOMETRIC_MINISWHITE ? Kind::InvertedGray16
                                                   : Kind::Other;
  if (samples == 1 && photometric == PHOTOMETRIC_MINISBLACK)
    return Kind::Gray;
  if (samples == 1 && photometric == PHOTOMETRIC_MINISWHITE)
    return Kind::InvertedGray;
  if (samples == 3 && photometric == PHOTOMETRIC_RGB && planar == PLANARCONFIG_CONTIG)
    return Kind::Rgb;
  return Kind::Other;
}

// Turns rows first..first + count - 1 as read into the bitmap's layout, while they are still in
// the cache.
using RowFinish = std::function<void(QImage &image, int first, int count, size_t rowBytes)>;

// Red and blue of each pixel trade places.
void swapRedBlue(uchar *p, size_t bytes) {
  for (size_t x = 0; x + 2 < bytes; x += 3)
    std::swap(p[x], p[x + 2]);
}

#if defined(__x86_64__)
// For a block of 48 bytes (16 pixels) held in three registers: the byte shuffles that make output
// register j from input register r (a byte that comes from another register is zero).
struct ShuffleMasks {
  alignas(16) std::int8_t mask[3][3][16];
};

constexpr ShuffleMasks makeShuffleMasks() {
  ShuffleMasks m{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 16; ++i) {
      const int at = 16 * j + i, source = at - at % 3 + 2 - at % 3;
      for (int r = 0; r < 3; ++r)
        m.mask[j][r][i] = source / 16 == r ? std::int8_t(source % 16) : std::int8_t(-128);
    }
  return m;
}

// Sixteen pixels a step with byte shuffles, where the processor has them.
__attribute__((target("ssse3"))) void swapRedBlueShuffled(uchar *p, size_t bytes) {
  static constexpr ShuffleMasks m = makeShuffleMasks();
  auto mask = [](int j, int r) { return _mm_load_si128(reinterpret_cast<const __m128i *>(m.mask[j][r])); };
  size_t x = 0;
  for (; x + 48 <= bytes; x += 48) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + x + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + x + 32));
    const __m128i out0 = _mm_or_si128(_mm_shuffle_epi8(a, mask(0, 0)), _mm_shuffle_epi8(b, mask(0, 1)));
    const __m128i out1 =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, mask(1, 0)), _mm_shuffle_epi8(b, mask(1, 1))),
                     _mm_shuffle_epi8(c, mask(1, 2)));
    const __m128i out2 = _mm_or_si128(_mm_shuffle_epi8(b, mask(2, 1)), _mm_shuffle_epi8(c, mask(2, 2)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p + x), out0);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p + x + 16), out1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p + x + 32), out2);
  }
  swapRedBlue(p + x, bytes - x);
}
#endif

void rgbToBgr(QImage &image, int first, int count, size_t rowBytes) {
#if defined(__x86_64__)
  static const bool shuffle = __builtin_cpu_supports("ssse3");
#else
  constexpr bool shuffle = false;
#endif
  for (int y = first; y < first + count; ++y) {
    uchar *p = image.scanLine(y);
#if defined(__x86_64__)
    if (shuffle) {
      swapRedBlueShuffled(p, rowBytes);
      continue;
    }
#endif
    swapRedBlue(p, rowBytes);
  }
}

void invertGray(QImage &image, int first, int count, size_t rowBytes) {
  for (int y = first; y < first + count; ++y) {
    uchar *p = image.scanLine(y);
    for (size_t x = 0; x < rowBytes; ++x)
      p[x] = uchar(255 - p[x]);
  }
}

// Where row y of an uncompressed picture lies in the file; false when its strip is too short.
class RowPlaces {
public:
  RowPlaces(TIFF *tif, uint32_t rowsPerStrip, size_t rowBytes, int height)
      : tif_(tif), rowsPerStrip_(rowsPerStrip), rowBytes_(rowBytes), height_(height) {}
  bool offset(int y, uint64_t &at) {
    const uint32_t s = uint32_t(y) / rowsPerStrip_;
    if (s != checked_) {
      const uint32_t first = s * rowsPerStrip_;
      const uint64_t rows = std::min<uint64_t>(rowsPerStrip_, uint64_t(height_) - first);
      if (TIFFGetStrileByteCount(tif_, s) < rows * rowBytes_)
        return false;
      stripAt_ = TIFFGetStrileOffset(tif_, s);
      checked_ = s;
    }
    at = stripAt_ + uint64_t(uint32_t(y) % rowsPerStrip_) * rowBytes_;
    return true;
  }

private:
  TIFF *tif_;
  uint32_t rowsPerStrip_;
  size_t rowBytes_;
  int height_;
  uint32_t checked_ = UINT32_MAX;
  uint64_t stripAt_ = 0;
};

// Uncompressed strips are read from the file straight into the rows. Rows that follow each other
// in the file (strips are written one after the other) are read together, a few hundred kilobytes
// a call, and finished while they are in the cache.
bool readUncompressed(TIFF *tif, int fd, QImage &image, size_t rowBytes, const RowFinish &finish) {
  const uint32_t strips = TIFFNumberOfStrips(tif);
  uint32_t rowsPerStrip = 0;
  TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  const int height = image.height();
  rowsPerStrip = std::min<uint32_t>(std::max<uint32_t>(rowsPerStrip, 1), uint32_t(height));
  if (strips < (uint32_t(height) + rowsPerStrip - 1) / rowsPerStrip)
    return false;
  RowPlaces places(tif, rowsPerStrip, rowBytes, height);
  // At most IOV_MAX rows a call.
  // Rows kept as read go in calls of up to 16 MB; rows to be finished in a few hundred kilobytes.
  const size_t batchBytes = finish ? size_t(256) << 10 : size_t(16) << 20;
  const int batch = int(std::clamp<size_t>(batchBytes / rowBytes, 1, 1024));
  std::vector<iovec> rows(static_cast<size_t>(batch));
  for (int y = 0; y < height;) {
    uint64_t start = 0, next = 0;
    if (!places.offset(y, start))
      return false;
    int n = 0;
    do {
      rows[size_t(n)] = {image.scanLine(y + n), rowBytes};
      ++n;
    } while (n < batch && y + n < height && places.offset(y + n, next) &&
             next == start + uint64_t(n) * rowBytes);
    if (preadv(fd, rows.data(), n, off_t(start)) != ssize_t(size_t(n) * rowBytes))
      return false;
    if (finish)
      finish(image, y, n, rowBytes);
    y += n;
  }
  return true;
}

bool readDecoded(TIFF *tif, QImage &image, size_t rowBytes, const RowFinish &finish) {
  if (TIFFScanlineSize(tif) != tmsize_t(rowBytes))
    return false;
  for (int y = 0; y < image.height(); ++y) {
    if (TIFFReadScanline(tif, image.scanLine(y), uint32_t(y), 0) < 0)
      return false;
    if (finish)
      finish(image, y, 1, rowBytes);
  }
  return true;
}

// 16-bit samples shown as 8-bit gray, their own minimum to maximum over 0 to 255, through a
// table of every sample value: one look-up a pixel. The gray rows are written over the samples'
// own memory, each gray byte where the samples already read lay, so that no second picture is
// made; that memory goes back to the pool with the gray picture.
QImage stretchedToGray(QImage samples, SampleRange range, bool invert) {
  const int width = samples.width(), height = samples.height();
  uchar *memory = samples.bits();
  const qsizetype inLine = samples.bytesPerLine(), outLine = (qsizetype(width) + 3) / 4 * 4;
  const auto table = std::make_unique<GrayTable>();
  fillGrayTable(*table, range.low, range.high, invert);
  // A few hundred pixels at a time through a small buffer: each stretch of gray is stored after
  // its samples are read, and the look-ups do not wait on stores to the same memory.
  constexpr int kRun = 256;
  uchar run[kRun];
  for (int y = 0; y < height; ++y) {
    const auto *in = reinterpret_cast<const uint16_t *>(memory + y * inLine);
    uchar *out = memory + y * outLine;
    for (int x = 0; x < width; x += kRun) {
      const int n = std::min(kRun, width - x);
      for (int i = 0; i < n; ++i)
        run[i] = (*table)[in[x + i]];
      std::memcpy(out + x, run, size_t(n));
    }
  }
  auto *owner = new QImage(std::move(samples));
  return QImage(
      memory, width, height, outLine, QImage::Format_Indexed8,
      [](void *image) { delete static_cast<QImage *>(image); }, owner);
}

} // namespace

TiffReading readPlainTiff(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  QString error;
  // Not mapped: a mapped file would count the whole file among the program's memory.
  TiffFile tif = openTiffFile(path, "rm", &error);
  TiffReading reading;
  if (!tif)
    return reading; // the other readers report it
  const Kind kind = kindOf(tif.get());
  if (kind == Kind::Other)
    return reading;
  reading.handled = true;
  const bool rgb = kind == Kind::Rgb, deep = kind == Kind::Gray16 || kind == Kind::InvertedGray16;
  if (QString problem = tiffLayoutProblem(tif.get(), rgb ? 24 : 8); !problem.isEmpty()) {
    reading.error = problem;
    return reading;
  }
  // Within what a picture may take, so the sizes below fit.
  uint32_t width = 0, height = 0;
  TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
  // 16-bit samples are read as they are and then shown through a table (see below).
  const QImage::Format format = rgb    ? QImage::Format_BGR888
                                : deep ? QImage::Format_Grayscale16
                                       : QImage::Format_Indexed8;
  QImage image = pooledImage(int(width), int(height), format);
  if (image.isNull()) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  const size_t rowBytes = size_t(width) * (rgb ? 3 : deep ? 2 : 1);
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
  // The file's red, green, blue become the bitmap's blue, green, red; white-is-zero gray is turned
  // around, so that the palette is the usual gray one. 16-bit samples get their range found while
  // they are in the cache; libtiff puts decoded samples in the machine's order, rows read straight
  // from the file are put so here.
  SampleRange range;
  auto widen = [&range](bool swap) -> RowFinish {
    return [&range, swap](QImage &im, int first, int count, size_t bytes) {
      for (int y = first; y < first + count; ++y)
        widenRange(reinterpret_cast<uint16_t *>(im.scanLine(y)), bytes / 2, swap, range);
    };
  };
  const RowFinish finish = rgb                          ? RowFinish(rgbToBgr)
                           : kind == Kind::InvertedGray ? RowFinish(invertGray)
                           : deep                       ? widen(TIFFIsByteSwapped(tif.get()))
                                                        : RowFinish();
  bool read = false;
  if (compression == COMPRESSION_NONE) {
    FileCloser file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    read = file.fd >= 0 && readUncompressed(tif.get(), file.fd, image, rowBytes, finish);
  }
  if (!read) {
    range = SampleRange();
    if (!readDecoded(tif.get(), image, rowBytes, deep ? widen(false) : finish)) {
      reading.error = error.isEmpty() ? QStringLiteral("the picture data is damaged") : error;
      return reading;
    }
  }
  if (deep) {
    image = stretchedToGray(std::move(image), range, kind == Kind::InvertedGray16);
    if (image.isNull()) {
      reading.error = QStringLiteral("the picture is too large");
      return reading;
    }
  }
  if (!rgb) {
    QVector<QRgb> gray(256);
    for (int i = 0; i < 256; ++i)
      gray[i] = qRgb(i, i, i);
    image.setColorTable(gray);
  }
  reading.image = image;
  return reading;
}
