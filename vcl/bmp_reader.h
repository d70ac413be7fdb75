#pragma once
// 24-bit BMP pictures read straight into the bitmap's own memory (pooled, see image_buffers.h):
// the file's rows are already the bitmap's rows (blue, green, red, padded to four bytes), so they
// are read into place and nothing else is made on the way.
#include <QImage>
#include <QString>

struct BmpReading {
  QImage image;  // null when the file could not be read
  QString error; // why, then
  // False when the file is another kind of BMP (palette, 16 or 32 bits, compressed), or no BMP.
  bool handled = false;
};

BmpReading readTrueColourBmp(const QString &path);
