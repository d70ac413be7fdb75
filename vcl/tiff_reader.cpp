#include "vcl/tiff_reader.h"
#include "vcl/gray_stretch.h"
#include "vcl/image_buffers.h"
#include "vcl/tiff_open.h"
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <tiffio.h>
#include <vector>

namespace {

// libtiff reports through handlers; the last error of the current read is kept for the message.
QString lastTiffError;

TiffFile openTiff(const QString &path) {
  lastTiffError.clear();
  return openTiffFile(path, "r", &lastTiffError);
}

TiffReading failed(const QString &fallback) {
  TiffReading reading;
  reading.handled = true;
  reading.error = lastTiffError.isEmpty() ? fallback : lastTiffError;
  return reading;
}

// One page's layout as its tags give it.
struct Layout {
  uint32_t width = 0, height = 0;
  uint16_t samples = 1, bits = 1, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_MINISBLACK;
  uint16_t planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
  int planes() const { return planar == PLANARCONFIG_SEPARATE ? samples : 1; }
  int samplesInPlane() const { return planar == PLANARCONFIG_SEPARATE ? 1 : samples; }
  size_t rowBytes() const { return (size_t(width) * samplesInPlane() * bits + 7) / 8; }
};

Layout layoutOf(TIFF *tif) {
  Layout l;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &l.format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &l.inkSet);
  if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric))
    l.photometric = l.samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
  return l;
}

bool isGray(const Layout &l) {
  return l.photometric == PHOTOMETRIC_MINISBLACK || l.photometric == PHOTOMETRIC_MINISWHITE;
}

// Whole-byte samples other than 8 bits a sample, and packed samples other than 1, 2 or 4 bits.
bool unusualDepth(const Layout &l) {
  return l.bits != 1 && l.bits != 2 && l.bits != 4 && l.bits != 8;
}

// The kinds read here; everything else goes to Qt's reader as before.
bool isDeep(const Layout &l) {
  const bool notUnsigned = l.format != SAMPLEFORMAT_UINT;
  if (isGray(l))
    return unusualDepth(l) || notUnsigned;
  if (l.photometric == PHOTOMETRIC_SEPARATED)
    return l.inkSet == INKSET_CMYK && l.samples >= 4;
  if (l.photometric == PHOTOMETRIC_RGB)
    return l.samples >= 3 && ((l.bits != 8 && l.bits != 16) || notUnsigned);
  return false;
}

bool supportedSampleSize(const Layout &l) {
  if (l.format == SAMPLEFORMAT_IEEEFP)
    return l.bits == 32 || l.bits == 64;
  if (l.format != SAMPLEFORMAT_UINT && l.format != SAMPLEFORMAT_INT)
    return false;
  return l.bits >= 1 && l.bits <= 32;
}

// The raw rows of every plane, one after the other: plane p holds height rows of rowBytes()
// each from p * height * rowBytes(). Read in place; nothing is filled beforehand.
using Planes = std::unique_ptr<uint8_t[]>;

bool readPlanes(TIFF *tif, const Layout &l, Planes &planes) {
  const size_t rowBytes = l.rowBytes(), planeBytes = rowBytes * l.height;
  planes.reset(new uint8_t[planeBytes * size_t(l.planes())]);
  if (TIFFIsTiled(tif)) {
    uint32_t tileW = 0, tileH = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileW);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileH);
    const tmsize_t tileSize = TIFFTileSize(tif);
    const tmsize_t tileRow = TIFFTileRowSize(tif);
    if (tileW == 0 || tileH == 0 || tileSize <= 0 || tileRow <= 0)
      return false;
    std::vector<uint8_t> tile(static_cast<size_t>(tileSize));
    for (int p = 0; p < l.planes(); ++p)
      for (uint32_t y = 0; y < l.height; y += tileH)
        for (uint32_t x = 0; x < l.width; x += tileW) {
          if (TIFFReadTile(tif, tile.data(), x, y, 0, uint16_t(p)) < 0)
            return false;
          // Packed samples of a tile that does not start on a whole byte cannot be placed here.
          const uint64_t offsetBits = uint64_t(x) * l.samplesInPlane() * l.bits;
          if (offsetBits % 8 != 0)
            return false;
          const size_t offset = size_t(offsetBits / 8);
          const size_t bytes = std::min(size_t(tileRow), rowBytes - offset);
          for (uint32_t r = 0; r < tileH && y + r < l.height; ++r)
            std::memcpy(&planes[p * planeBytes + (y + r) * rowBytes + offset], &tile[r * size_t(tileRow)],
                        bytes);
        }
    return true;
  }
  const tmsize_t scanline = TIFFScanlineSize(tif);
  if (scanline <= 0)
    return false;
  // Rows go straight into place when libtiff's rows are ours; otherwise through one row.
  const bool direct = size_t(scanline) == rowBytes;
  std::vector<uint8_t> line(direct ? 0 : std::max(size_t(scanline), rowBytes));
  for (int p = 0; p < l.planes(); ++p)
    for (uint32_t y = 0; y < l.height; ++y) {
      uint8_t *row = &planes[p * planeBytes + y * rowBytes];
      if (TIFFReadScanline(tif, direct ? row : line.data(), y, uint16_t(p)) < 0)
        return false;
      if (!direct)
        std::memcpy(row, line.data(), rowBytes);
    }
  return true;
}

// `bits` bits from bit `first` of a row, the first bit the highest (packed samples as the file
// holds them).
uint32_t packedBits(const uint8_t *row, size_t first, int bits) {
  const size_t byte = first / 8;
  const int span = int(first % 8) + bits, bytes = (span + 7) / 8;
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v = v << 8 | row[byte + size_t(i)];
  return uint32_t((v >> (8 * bytes - span)) & ((uint64_t(1) << bits) - 1));
}

// Sample i of a row, as the number it stands for (libtiff gives samples of 16, 24, 32 and 64 bits
// in the machine's byte order, and the others packed as in the file).
double sampleAt(const uint8_t *row, size_t i, const Layout &l) {
  const bool isSigned = l.format == SAMPLEFORMAT_INT;
  switch (l.bits) {
  case 8:
    return isSigned ? double(int8_t(row[i])) : double(row[i]);
  case 16: {
    uint16_t v;
    std::memcpy(&v, row + 2 * i, 2);
    return isSigned ? double(int16_t(v)) : double(v);
  }
  case 32: {
    uint32_t v;
    std::memcpy(&v, row + 4 * i, 4);
    if (l.format == SAMPLEFORMAT_IEEEFP) {
      float f;
      std::memcpy(&f, &v, 4);
      return f;
    }
    return isSigned ? double(int32_t(v)) : double(v);
  }
  case 64: {
    double d;
    std::memcpy(&d, row + 8 * i, 8);
    return d;
  }
  }
  uint32_t v;
  if (l.bits == 24) {
    const uint8_t *p = row + 3 * i;
    v = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16
                                        : uint32_t(p[2]) | uint32_t(p[1]) << 8 | uint32_t(p[0]) << 16;
  } else {
    v = packedBits(row, i * l.bits, l.bits);
  }
  const uint32_t sign = uint32_t(1) << (l.bits - 1);
  return isSigned && (v & sign) ? double(int64_t(v) - (int64_t(1) << l.bits)) : double(v);
}

// Channel c of pixel x in row y.
double channel(const Planes &planes, const Layout &l, uint32_t x, uint32_t y, int c) {
  const size_t rowBytes = l.rowBytes();
  if (l.planar == PLANARCONFIG_SEPARATE)
    return sampleAt(&planes[(size_t(c) * l.height + y) * rowBytes], x, l);
  return sampleAt(&planes[y * rowBytes], size_t(x) * l.samples + size_t(c), l);
}

// The largest value of an unsigned integer sample, or 0 for samples that are stretched instead.
double fullScale(const Layout &l) {
  if (l.format != SAMPLEFORMAT_UINT || l.bits > 16)
    return 0;
  return double((1u << l.bits) - 1);
}

QImage colourImage(const Planes &planes, const Layout &l) {
  QImage image(int(l.width), int(l.height), QImage::Format_RGB32);
  if (image.isNull())
    return image;
  const bool cmyk = l.photometric == PHOTOMETRIC_SEPARATED;
  const int channels = cmyk ? 4 : 3;
  double low = 0, high = fullScale(l);
  if (high == 0) {
    // Deep or floating-point colour: the picture's own range over 0 to 255.
    low = HUGE_VAL;
    high = -HUGE_VAL;
    for (uint32_t y = 0; y < l.height; ++y)
      for (uint32_t x = 0; x < l.width; ++x)
        for (int c = 0; c < channels; ++c) {
          const double v = channel(planes, l, x, y, c);
          if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
          }
        }
  }
  const double range = high > low ? high - low : 1;
  auto unit = [&](double v) { return std::isfinite(v) ? std::clamp((v - low) / range, 0.0, 1.0) : 0.0; };
  for (uint32_t y = 0; y < l.height; ++y) {
    auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
    for (uint32_t x = 0; x < l.width; ++x) {
      double v[4];
      for (int c = 0; c < channels; ++c)
        v[c] = unit(channel(planes, l, x, y, c));
      if (cmyk) {
        const double k = 1 - v[3];
        out[x] = qRgb(int(std::lround(255 * (1 - v[0]) * k)), int(std::lround(255 * (1 - v[1]) * k)),
                      int(std::lround(255 * (1 - v[2]) * k)));
      } else {
        out[x] =
            qRgb(int(std::lround(255 * v[0])), int(std::lround(255 * v[1])), int(std::lround(255 * v[2])));
      }
    }
  }
  return image;
}

} // namespace

TiffReading readDeepTiff(const QString &path) {
  TiffFile tif = openTiff(path);
  if (!tif)
    return {}; // Qt's reader reports it

  const Layout l = layoutOf(tif.get());
  TiffReading reading;
  if (!isDeep(l))
    return reading;
  reading.handled = true;
  if (QString problem = tiffLayoutProblem(tif.get(), isGray(l) ? 8 : 32); !problem.isEmpty()) {
    reading.error = problem;
    return reading;
  }
  if (!supportedSampleSize(l)) {
    reading.error =
        QStringLiteral("unsupported TIFF sample layout (%1 bits, format %2)").arg(l.bits).arg(l.format);
    return reading;
  }
  Planes planes;
  try {
    if (!readPlanes(tif.get(), l, planes))
      return failed(QStringLiteral("the picture data is damaged"));
  } catch (const std::bad_alloc &) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  if (!isGray(l)) {
    reading.image = colourImage(planes, l);
    if (reading.image.isNull())
      reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  // Gray: the picture's own minimum to maximum over 0 to 255, except that packed samples of fewer
  // than 8 bits keep their full scale.
  double low = HUGE_VAL, high = -HUGE_VAL;
  if (l.bits < 8 && l.format == SAMPLEFORMAT_UINT) {
    low = 0;
    high = fullScale(l);
  } else {
    for (uint32_t y = 0; y < l.height; ++y)
      for (uint32_t x = 0; x < l.width; ++x)
        if (const double v = channel(planes, l, x, y, 0); std::isfinite(v)) {
          low = std::min(low, v);
          high = std::max(high, v);
        }
  }
  const bool invert = l.photometric == PHOTOMETRIC_MINISWHITE;
  // One byte a pixel under a gray palette, in pooled memory: the bitmap takes it as it is.
  QImage image = pooledImage(int(l.width), int(l.height), QImage::Format_Indexed8);
  if (image.isNull()) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  for (uint32_t y = 0; y < l.height; ++y) {
    uchar *out = image.scanLine(int(y));
    for (uint32_t x = 0; x < l.width; ++x)
      out[x] = stretchedGray(channel(planes, l, x, y, 0), low, high, invert);
  }
  QVector<QRgb> palette(256);
  for (int i = 0; i < 256; ++i)
    palette[i] = qRgb(i, i, i);
  image.setColorTable(palette);
  reading.image = image;
  return reading;
}

TiffReading readTiffAsRgba(const QString &path) {
  TiffFile tif = openTiff(path);
  if (!tif) {
    TiffReading reading;
    reading.handled = true;
    reading.error = lastTiffError.isEmpty()
                        ? QStringLiteral("not a TIFF file, or its header is damaged")
                        : QStringLiteral("the picture's header is damaged (%1)").arg(lastTiffError);
    return reading;
  }
  const Layout l = layoutOf(tif.get());
  char message[1024] = {};
  if (!TIFFRGBAImageOK(tif.get(), message))
    return failed(QString::fromLocal8Bit(message));
  if (QString problem = tiffLayoutProblem(tif.get(), 32); !problem.isEmpty()) {
    TiffReading reading;
    reading.handled = true;
    reading.error = problem;
    return reading;
  }
  // libtiff's raster is read into the bitmap's own rows (four bytes a pixel, no padding) and its
  // pixels turned into the bitmap's order in place.
  QImage image(int(l.width), int(l.height), QImage::Format_ARGB32);
  if (image.isNull() || image.bytesPerLine() != qsizetype(l.width) * 4)
    return failed(QStringLiteral("the picture is too large"));
  auto *raster = reinterpret_cast<uint32_t *>(image.bits());
  // Stopping at the first damaged strip: a picture claimed far larger than its data is refused
  // without going through every row.
  if (!TIFFReadRGBAImageOriented(tif.get(), l.width, l.height, raster, ORIENTATION_TOPLEFT, 1))
    return failed(QStringLiteral("the picture data is damaged"));
  const size_t pixels = size_t(l.width) * l.height;
  for (size_t i = 0; i < pixels; ++i) {
    const uint32_t p = raster[i];
    raster[i] = qRgba(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
  }
  TiffReading reading;
  reading.handled = true;
  reading.image = image;
  return reading;
}
