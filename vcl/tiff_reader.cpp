#include "vcl/tiff_reader.h"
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

// The kinds read here; everything else goes to Qt's reader as before.
bool isDeep(const Layout &l) {
  const bool notUnsigned = l.format != SAMPLEFORMAT_UINT;
  if (isGray(l))
    return l.bits > 8 || notUnsigned;
  if (l.photometric == PHOTOMETRIC_SEPARATED)
    return l.inkSet == INKSET_CMYK && l.samples >= 4;
  if (l.photometric == PHOTOMETRIC_RGB)
    return l.samples >= 3 && (l.bits > 16 || notUnsigned);
  return false;
}

bool supportedSampleSize(const Layout &l) {
  if (l.format == SAMPLEFORMAT_IEEEFP)
    return l.bits == 32 || l.bits == 64;
  if (l.format != SAMPLEFORMAT_UINT && l.format != SAMPLEFORMAT_INT)
    return false;
  return l.bits == 1 || l.bits == 2 || l.bits == 4 || l.bits == 8 || l.bits == 16 || l.bits == 32;
}

// The raw rows of every plane: planes[p] holds height rows of rowBytes() each.
bool readPlanes(TIFF *tif, const Layout &l, std::vector<std::vector<uint8_t>> &planes) {
  const size_t rowBytes = l.rowBytes();
  planes.assign(size_t(l.planes()), std::vector<uint8_t>(rowBytes * l.height));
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
          const size_t offset = size_t(x) * l.samplesInPlane() * l.bits / 8;
          const size_t bytes = std::min(size_t(tileRow), rowBytes - offset);
          for (uint32_t r = 0; r < tileH && y + r < l.height; ++r)
            std::memcpy(&planes[p][(y + r) * rowBytes + offset], &tile[r * size_t(tileRow)], bytes);
        }
    return true;
  }
  const tmsize_t scanline = TIFFScanlineSize(tif);
  if (scanline <= 0)
    return false;
  std::vector<uint8_t> line(std::max(size_t(scanline), rowBytes));
  for (int p = 0; p < l.planes(); ++p)
    for (uint32_t y = 0; y < l.height; ++y) {
      if (TIFFReadScanline(tif, line.data(), y, uint16_t(p)) < 0)
        return false;
      std::memcpy(&planes[p][y * rowBytes], line.data(), rowBytes);
    }
  return true;
}

// Sample i of a row, as the number it stands for (libtiff gives multi-byte samples in the
// machine's byte order).
double sampleAt(const uint8_t *row, size_t i, const Layout &l) {
  switch (l.bits) {
  case 1:
  case 2:
  case 4: {
    const size_t bit = i * l.bits;
    return (row[bit / 8] >> (8 - l.bits - bit % 8)) & ((1 << l.bits) - 1);
  }
  case 8:
    return l.format == SAMPLEFORMAT_INT ? double(int8_t(row[i])) : double(row[i]);
  case 16: {
    uint16_t v;
    std::memcpy(&v, row + 2 * i, 2);
    return l.format == SAMPLEFORMAT_INT ? double(int16_t(v)) : double(v);
  }
  case 32: {
    uint32_t v;
    std::memcpy(&v, row + 4 * i, 4);
    if (l.format == SAMPLEFORMAT_IEEEFP) {
      float f;
      std::memcpy(&f, &v, 4);
      return f;
    }
    return l.format == SAMPLEFORMAT_INT ? double(int32_t(v)) : double(v);
  }
  case 64: {
    double d;
    std::memcpy(&d, row + 8 * i, 8);
    return d;
  }
  }
  return 0;
}

// Channel c of pixel x in row y.
double channel(const std::vector<std::vector<uint8_t>> &planes, const Layout &l, uint32_t x, uint32_t y,
               int c) {
  const size_t rowBytes = l.rowBytes();
  if (l.planar == PLANARCONFIG_SEPARATE)
    return sampleAt(&planes[size_t(c)][y * rowBytes], x, l);
  return sampleAt(&planes[0][y * rowBytes], size_t(x) * l.samples + size_t(c), l);
}

// The largest value of an unsigned integer sample, or 0 for samples that are stretched instead.
double fullScale(const Layout &l) {
  if (l.format != SAMPLEFORMAT_UINT || l.bits > 16)
    return 0;
  return double((1u << l.bits) - 1);
}

QImage colourImage(const std::vector<std::vector<uint8_t>> &planes, const Layout &l) {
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
  if (l.width == 0 || l.height == 0 || !supportedSampleSize(l)) {
    reading.error =
        QStringLiteral("unsupported TIFF sample layout (%1 bits, format %2)").arg(l.bits).arg(l.format);
    return reading;
  }
  std::vector<std::vector<uint8_t>> planes;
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
  // Gray: the picture's own minimum to maximum over 0 to 255 (a 12-bit camera picture is not
  // nearly black); values that are not numbers, and a picture of one value, show black.
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (uint32_t y = 0; y < l.height; ++y)
    for (uint32_t x = 0; x < l.width; ++x)
      if (const double v = channel(planes, l, x, y, 0); std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
      }
  const double range = high - low;
  const bool invert = l.photometric == PHOTOMETRIC_MINISWHITE;
  // One byte a pixel under a gray palette, in pooled memory: the bitmap takes it as it is.
  QImage image = pooledImage(int(l.width), int(l.height), QImage::Format_Indexed8);
  if (image.isNull()) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  for (uint32_t y = 0; y < l.height; ++y) {
    uchar *out = image.scanLine(int(y));
    for (uint32_t x = 0; x < l.width; ++x) {
      const double v = channel(planes, l, x, y, 0);
      const int gray =
          std::isfinite(v) && range > 0 ? std::clamp(int(std::lround((v - low) * 255.0 / range)), 0, 255) : 0;
      out[x] = uchar(invert ? 255 - gray : gray);
    }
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
  if (!tif)
    return failed(QStringLiteral("not a TIFF file"));
  const Layout l = layoutOf(tif.get());
  char message[1024] = {};
  if (!TIFFRGBAImageOK(tif.get(), message))
    return failed(QString::fromLocal8Bit(message));
  if (l.width == 0 || l.height == 0)
    return failed(QStringLiteral("the picture has no pixels"));
  QImage image(int(l.width), int(l.height), QImage::Format_ARGB32);
  if (image.isNull())
    return failed(QStringLiteral("the picture is too large"));
  std::vector<uint32_t> raster;
  try {
    raster.resize(size_t(l.width) * l.height);
  } catch (const std::bad_alloc &) {
    return failed(QStringLiteral("the picture is too large"));
  }
  if (!TIFFReadRGBAImageOriented(tif.get(), l.width, l.height, raster.data(), ORIENTATION_TOPLEFT, 0))
    return failed(QStringLiteral("the picture data is damaged"));
  for (uint32_t y = 0; y < l.height; ++y) {
    auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
    for (uint32_t x = 0; x < l.width; ++x) {
      const uint32_t p = raster[size_t(y) * l.width + x];
      out[x] = qRgba(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
    }
  }
  TiffReading reading;
  reading.handled = true;
  reading.image = image;
  return reading;
}
