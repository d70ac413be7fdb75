#include "vcl/bmp_reader.h"
#include "vcl/image_buffers.h"
#include "vcl/picture_limits.h"
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

uint32_t u32(const unsigned char *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t u16(const unsigned char *p) {
  return uint16_t(p[0] | p[1] << 8);
}

struct File {
  explicit File(const QString &path)
      : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
  ~File() {
    if (fd >= 0)
      ::close(fd);
  }
  int fd;
};

} // namespace

BmpReading readTrueColourBmp(const QString &path) {
  BmpReading reading;
  File file(path);
  struct stat info = {};
  if (file.fd < 0 || fstat(file.fd, &info) != 0)
    return reading;
  // The file header (14 bytes) and the start of the info header, all versions of which begin with
  // the 40 bytes of the first.
  unsigned char header[54];
  if (pread(file.fd, header, sizeof header, 0) != ssize_t(sizeof header) || header[0] != 'B' ||
      header[1] != 'M')
    return reading;
  const uint32_t pixelsAt = u32(header + 10), infoSize = u32(header + 14);
  const int32_t width = int32_t(u32(header + 18)), signedHeight = int32_t(u32(header + 22));
  const uint16_t planes = u16(header + 26), bits = u16(header + 28);
  const uint32_t compression = u32(header + 30);
  if (infoSize < 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || signedHeight == 0 ||
      signedHeight == INT32_MIN)
    return reading;
  const bool bottomUp = signedHeight > 0;
  const int height = bottomUp ? signedHeight : -signedHeight;
  if (QString problem = pictureSizeProblem(uint64_t(width), uint64_t(height), 24); !problem.isEmpty()) {
    reading.handled = true;
    reading.error = problem;
    return reading;
  }
  // Within what a picture may take, so these products fit.
  const uint64_t rowBytes = (uint64_t(width) * 3 + 3) / 4 * 4;
  // A file cut short goes to the general reader, which says what it makes of it.
  if (uint64_t(pixelsAt) + rowBytes * uint64_t(height) > uint64_t(info.st_size))
    return reading;
  reading.handled = true;
  QImage image = pooledImage(width, height, QImage::Format_BGR888);
  if (image.isNull()) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  if (uint64_t(image.bytesPerLine()) < rowBytes) {
    reading.error = QStringLiteral("the picture is too large");
    return reading;
  }
  // Rows are read into their places, up to IOV_MAX of them and some megabytes a call; bottom-up
  // files from the last row of the picture.
  const int batch = int(std::clamp<uint64_t>((uint64_t(16) << 20) / rowBytes, 1, 1024));
  std::vector<iovec> rows;
  for (int done = 0; done < height;) {
    const int n = std::min(height - done, batch);
    rows.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
      const int fileRow = done + i;
      rows[size_t(i)] = {image.scanLine(bottomUp ? height - 1 - fileRow : fileRow), size_t(rowBytes)};
    }
    const ssize_t want = ssize_t(uint64_t(n) * rowBytes);
    if (preadv(file.fd, rows.data(), n, off_t(pixelsAt + uint64_t(done) * rowBytes)) != want) {
      reading.error = QStringLiteral("the picture data could not be read");
      return reading;
    }
    done += n;
  }
  reading.image = image;
  return reading;
}
