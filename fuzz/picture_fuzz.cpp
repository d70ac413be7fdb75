// Fuzzes the picture readers that read files themselves: the plain and the deep TIFF readers,
// libtiff's general one and the 24-bit BMP reader. Whatever a header claims, a reader either
// gives a picture of the size its file holds or refuses it with a message, and never takes more
// memory than a picture may (the run's memory limit catches that).
#include "vcl/bmp_reader.h"
#include "vcl/image_buffers.h"
#include "vcl/picture_limits.h"
#include "vcl/tiff_plain.h"
#include "vcl/tiff_reader.h"
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "picture readers: %s\n", what);
    std::abort();
  }
}

void check(const QImage &image, const QString &error, bool handled) {
  if (!handled)
    return;
  if (image.isNull()) {
    require(!error.isEmpty(), "a refusal without a message");
    return;
  }
  require(image.width() > 0 && image.height() > 0, "a picture without pixels");
  require(pictureSizeProblem(uint64_t(image.width()), uint64_t(image.height()), uint64_t(image.depth()))
              .isEmpty(),
          "a picture beyond the limit");
  // Every row can be read to its end.
  volatile uchar sum = 0;
  for (int y = 0; y < image.height(); y += std::max(1, image.height() / 8))
    sum = uchar(sum + image.constScanLine(y)[image.bytesPerLine() - 1]);
}

// The input as a file: an in-memory one, opened by its name under /proc.
const QString &inputPath() {
  static const QString path = [] {
    const int fd = memfd_create("picture", MFD_CLOEXEC);
    require(fd >= 0, "no in-memory file");
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
  }();
  return path;
}

void writeInput(const uint8_t *data, size_t size) {
  const int fd = inputPath().mid(int(std::strlen("/proc/self/fd/"))).toInt();
  require(ftruncate(fd, 0) == 0, "cannot empty the input file");
  require(pwrite(fd, data, size, 0) == ssize_t(size), "cannot write the input file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeInput(data, size);
  const QString &path = inputPath();
  const TiffReading plain = readPlainTiff(path);
  check(plain.image, plain.error, plain.handled);
  const TiffReading deep = readDeepTiff(path);
  check(deep.image, deep.error, deep.handled);
  const TiffReading rgba = readTiffAsRgba(path);
  check(rgba.image, rgba.error, rgba.handled);
  const BmpReading bmp = readTrueColourBmp(path);
  check(bmp.image, bmp.error, bmp.handled);
  // The pictures' memory is kept for the next run only as the program keeps it.
  releaseKeptImageBuffers();
  return 0;
}
