#include "vcl/tiff_open.h"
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

} // namespace

TiffFile openTiffFile(const QString &path, const char *mode, QString *error) {
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, keepError, error);
  TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, nullptr);
  TiffFile tif(TIFFOpenExt(QFile::encodeName(path).constData(), mode, options));
  TIFFOpenOptionsFree(options);
  return tif;
}
