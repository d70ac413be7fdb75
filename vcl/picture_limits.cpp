/*
 * Reckons how many bytes a picture's pixels take, using 64-bit products that report overflow
 * instead of wrapping, and turns a refused size into the end of an error message. pixelBytes
 * builds on checkedProduct, and pictureSizeProblem builds on pixelBytes.
 */
#include "vcl/picture_limits.h"

std::optional<std::uint64_t> checkedProduct(std::uint64_t a, std::uint64_t b) {
  std::uint64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product))
    return std::nullopt;
  return product;
}

std::optional<std::uint64_t> pixelBytes(std::uint64_t width, std::uint64_t rows, std::uint64_t bitsPerPixel) {
  const std::optional<std::uint64_t> rowBits = checkedProduct(width, bitsPerPixel);
  if (!rowBits)
    return std::nullopt;
  // Each row is rounded up to whole bytes before it is multiplied by the rows: 3 pixels of 1 bit
  // make 3 bits, so 1 byte a row. The division cannot overflow; only the final product can.
  return checkedProduct(*rowBits / 8 + (*rowBits % 8 != 0), rows);
}

QString pictureSizeProblem(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
  if (width == 0 || height == 0)
    return QStringLiteral("the picture has no pixels");
  const std::optional<std::uint64_t> bytes = pixelBytes(width, height, bitsPerPixel);
  // A size within the limit gives the empty text; an overflow and an excess both go on to a
  // message.
  if (bytes && *bytes <= kMostPictureBytes)
    return {};
  const QString size = QStringLiteral("%1 x %2 pixels").arg(width).arg(height);
  if (!bytes)
    return QStringLiteral("the picture is too large to open (%1)").arg(size);
  // The megabytes are rounded up, so one byte past a whole megabyte counts as one more.
  return QStringLiteral("the picture is too large to open (%1 need %2 MB, a picture may take %3 MB)")
      .arg(size)
      .arg((*bytes + (1 << 20) - 1) >> 20)
      .arg(kPictureAllocationLimitMb);
}

QString pictureCutShortMessage(std::uint64_t width, std::uint64_t height) {
  return QStringLiteral("the file is damaged: it holds less than the %1 x %2 pixels its header claims")
      .arg(width)
      .arg(height);
}
