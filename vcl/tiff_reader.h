#pragma once
// TIFF pictures through libtiff, for the kinds Qt's reader refuses or shows badly: gray deeper
// than 8 bits (integer or floating point), CMYK of any depth, RGB deeper than 16 bits. Only the
// first page of a stack is read.
#include <QImage>
#include <QString>

struct TiffReading {
  QImage image;  // null when the file could not be read
  QString error; // what libtiff reported then
  // False when the picture is of a kind Qt's reader shows as it is (8-bit gray, RGB, palette).
  bool handled = false;
};

// Reads the first page when it is one of the kinds above; otherwise (or when the file is not a
// TIFF at all) leaves `handled` false.
TiffReading readDeepTiff(const QString &path);
// Any TIFF libtiff can turn into RGBA (the last resort when Qt's reader fails).
TiffReading readTiffAsRgba(const QString &path);
