#include "vcl/tiff_open.h"
#include "vcl/picture_limits.h"
#include <QFile>
#include <cstdarg>
#include <cstdio>

namespace {

int keepError(TIFF *, void *user, const char *, const char *fmt, va_list ap) {
  char text[512];
  std::vsnprintf(text, sizeof text, fmt, ap);
  *static_cast<QString *>(user) = QString::fromLocal8Bit(text);
  return 1;
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list) {
  return 1;
}

// The bytes the pixels take in the file when uncompressed, or nothing when that overflows.
std::optional<uint64_t> uncompressedBytes(TIFF *tif, uint32_t parts, uint32_t height, uint16_t planes) {
  if (TIFFIsTiled(tif))
    return checkedProduct(uint64_t(parts), TIFFTileSize64(tif));
  // A plane's rows, subsampled colour included, as libtiff reckons them.
  const uint64_t plane = TIFFVStripSize64(tif, height);
  return checkedProduct(plane, planes);
}

} // namespace

TiffFile openTiffFile(const QString &path, const char *mode, QString *error) {
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, keepError, error);
  TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, nullptr);
  // libtiff's own buffers (strip tables, decoding) stay within what a picture may take.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMostPictureBytes));
  TiffFile tif(TIFFOpenExt(QFile::encodeName(path).constData(), mode, options));
  TIFFOpenOptionsFree(options);
  return tif;
}

QString tiffLayoutProblem(TIFF *tif, unsigned outputBitsPerPixel) {
  uint32_t width = 0, height = 0;
  uint16_t samples = 1, bits = 1, planar = PLANARCONFIG_CONTIG, compression = COMPRESSION_NONE;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
  if (bits == 0 || bits > 64 || samples == 0)
    return QStringLiteral("the picture's header is damaged (%1 bits a sample, %2 samples a pixel)")
        .arg(bits)
        .arg(samples);
  // What the samples take as read, and what the picture takes as shown.
  for (const uint64_t bitsPerPixel : {uint64_t(samples) * bits, uint64_t(outputBitsPerPixel)})
    if (QString problem = pictureSizeProblem(width, height, bitsPerPixel); !problem.isEmpty())
      return problem;
  const bool tiled = TIFFIsTiled(tif);
  if (tiled && uint64_t(TIFFTileSize64(tif)) > kMostPictureBytes)
    return QStringLiteral("the picture's header is damaged (tiles of more than %1 MB)")
        .arg(kPictureAllocationLimitMb);
  const QString cutShort = pictureCutShortMessage(width, height);
  // Every strip or tile lies inside the file, and together they take no more than the file.
  const uint64_t fileSize = uint64_t(TIFFGetSizeProc(tif)(TIFFClientdata(tif)));
  const uint32_t parts = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
  if (parts == 0 || parts > fileSize)
    return cutShort;
  uint64_t total = 0;
  for (uint32_t i = 0; i < parts; ++i) {
    const uint64_t at = TIFFGetStrileOffset(tif, i), bytes = TIFFGetStrileByteCount(tif, i);
    if (at > fileSize || bytes > fileSize - at)
      return cutShort;
    total += bytes;
    if (total > fileSize)
      return cutShort;
  }
  if (compression != COMPRESSION_NONE)
    return {};
  const std::optional<uint64_t> needed =
      uncompressedBytes(tif, parts, height, planar == PLANARCONFIG_SEPARATE ? samples : 1);
  if (!needed || *needed > total)
    return cutShort;
  return {};
}
