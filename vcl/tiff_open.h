#pragma once
// Opening a TIFF through libtiff with the error handling both TIFF readers share, and the check of
// a page's header against its file before anything of the size it claims is allocated.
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

// Empty when the current page's header is sound for a picture of outputBitsPerPixel a pixel: its
// samples and size within what a picture may take, its strips or tiles inside the file, and, when
// uncompressed, enough bytes in them for every pixel. Otherwise why not, for the user.
QString tiffLayoutProblem(TIFF *tif, unsigned outputBitsPerPixel);
