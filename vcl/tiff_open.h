#pragma once
// Opening a TIFF through libtiff with the error handling both TIFF readers share.
#include <QString>
#include <memory>
#include <tiffio.h>

struct TiffCloser {
  void operator()(TIFF *tif) const { TIFFClose(tif); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

// Opens path in libtiff's mode letters. While the file is open its errors are kept in *error, the
// last one winning, and its warnings are dropped; error must outlive the file.
TiffFile openTiffFile(const QString &path, const char *mode, QString *error);
