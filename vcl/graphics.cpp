/*
 * TBitmap keeps its pixels in a QImage together with a TPixelFormat, and each change of the pixels
 * passes through changed(), which records the touched area and calls onChanged. TPicture owns one
 * TBitmap and forwards that bitmap's onChanged as its own. It also gives each new graphic a fresh
 * serial through replaced(). LoadFromFile picks a kind by extension, then tries the direct TIFF
 * and BMP readers, then Qt's reader, then libtiff's RGBA reading for TIFF. Whatever is read is
 * turned into a bitmap format by toBitmapImage.
 */
#include "vcl/graphics.h"
#include "vcl/bmp_reader.h"
#include "vcl/exception.h"
#include "vcl/image_buffers.h"
#include "vcl/sysutils.h"
#include "vcl/tiff_plain.h"
#include "vcl/tiff_reader.h"
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstring>

// ---- TBitmap ----

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;
// Only the pixels and the format are copied: the copy starts with no onChanged, no canvas and an
// empty changed area.
TBitmap::TBitmap(const TBitmap &other) : image_(other.image_), format_(other.format_) {}

// Goes through Assign, so this bitmap keeps its own onChanged and canvas, and its onChanged runs.
TBitmap &TBitmap::operator=(const TBitmap &other) {
  Assign(other);
  return *this;
}

// pf4bit is held as 8-bit indexed; pf24bit, pfDevice and anything else fall to the default, 24-bit
// BGR.
static QImage::Format qtFormat(TPixelFormat f) {
  switch (f) {
  case pf1bit:
    return QImage::Format_Mono;
  case pf4bit:
  case pf8bit:
    return QImage::Format_Indexed8;
  case pf15bit:
    return QImage::Format_RGB555;
  case pf16bit:
    return QImage::Format_RGB16;
  case pf32bit:
    return QImage::Format_RGB32;
  default:
    return QImage::Format_BGR888;
  }
}

// Formats the bitmap can hold are kept as they are; the others are mapped or converted, and format
// reports the result. An invalid image gives a null image marked pf24bit.
QImage toBitmapImage(const QImage &image, TPixelFormat &format) {
  switch (image.format()) {
  case QImage::Format_Invalid:
    format = pf24bit;
    return {};
  case QImage::Format_Indexed8:
    format = pf8bit;
    return image;
  case QImage::Format_BGR888:
    format = pf24bit;
    return image;
  case QImage::Format_Grayscale8:
    // Gray stays one byte a pixel: an 8-bit bitmap with a gray palette.
    {
      QImage indexed = pooledImage(image.width(), image.height(), QImage::Format_Indexed8);
      // Without an indexed image this falls out of the switch to the 24-bit conversion at the end.
      if (indexed.isNull())
        break;
      for (int y = 0; y < image.height(); ++y)
        std::memcpy(indexed.scanLine(y), image.constScanLine(y), size_t(image.width()));
      QVector<QRgb> gray(256);
      for (int i = 0; i < 256; ++i)
        gray[i] = qRgb(i, i, i);
      indexed.setColorTable(gray);
      format = pf8bit;
      return indexed;
    }
  case QImage::Format_Mono:
  case QImage::Format_MonoLSB:
    format = pf1bit;
    // LSB-first monochrome is turned into the MSB-first kind, so that pf1bit rows always have the
    // same bit order.
    return image.convertToFormat(QImage::Format_Mono);
  case QImage::Format_RGB16:
    format = pf16bit;
    return image;
  case QImage::Format_RGB555:
    format = pf15bit;
    return image;
  case QImage::Format_RGB32:
    format = pf32bit;
    return image;
  case QImage::Format_ARGB32:
  case QImage::Format_ARGB32_Premultiplied:
    // Transparency has no meaning on a measured picture: flatten over white.
    {
      QImage flat(image.size(), QImage::Format_RGB32);
      flat.fill(Qt::white);
      QPainter p(&flat);
      // Draws with source-over blending, so a fully transparent pixel ends white and an opaque one
      // keeps its colour.
      p.drawImage(0, 0, image);
      format = pf32bit;
      return flat;
    }
  default:
    break;
  }
  format = pf24bit;
  return image.convertToFormat(QImage::Format_BGR888);
}

void TBitmap::SetSize(int w, int h) {
  // Negative sizes count as 0. The same size with an existing image returns early and reports no
  // change.
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == Width() && h == Height() && !image_.isNull())
    return;
  QImage fresh(w, h, qtFormat(format_));
  // Qt refuses a size whose bytes overflow or exceed what it may allocate.
  if (fresh.isNull() && w > 0 && h > 0)
    throw EInvalidGraphicOperation(QString("Out of system resources"));
  // Indexed bitmaps keep their old palette, or else get a gray ramp. They are filled with the last
  // palette index, which is white (255) in the ramp.
  if (format_ == pf8bit || format_ == pf4bit) {
    if (image_.colorCount() > 0)
      fresh.setColorTable(image_.colorTable());
    else {
      QVector<QRgb> gray(256);
      for (int i = 0; i < 256; ++i)
        gray[i] = qRgb(i, i, i);
      fresh.setColorTable(gray);
    }
    fresh.fill(fresh.colorCount() - 1);
  } else {
    fresh.fill(Qt::white);
  }
  if (!image_.isNull()) {
    int rows = std::min(h, Height());
    int bytes = std::min(fresh.bytesPerLine(), image_.bytesPerLine());
    // Only the bytes of the narrower width are copied. Example: pf24bit going from 10 to 6 pixels
    // wide copies 6 × 24 / 8 = 18 bytes a row.
    int used = std::min(w, Width()) * fresh.depth() / 8;
    for (int y = 0; y < rows; ++y)
      std::memcpy(fresh.scanLine(y), image_.constScanLine(y), size_t(std::min(bytes, std::max(used, 0))));
  }
  image_ = fresh;
  changed();
}

void TBitmap::setPixelFormat(TPixelFormat format) {
  if (format == format_)
    return;
  // The format is stored even when there are no pixels, so the next SetSize builds its image in
  // it.
  format_ = format;
  if (!image_.isNull()) {
    if (format == pf8bit && image_.format() != QImage::Format_Indexed8)
      image_ = image_.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    else
      image_ = image_.convertToFormat(qtFormat(format));
  }
  changed();
}

unsigned char *TBitmap::ScanLine(int row) {
  // An empty bitmap rejects every row. Writes through the returned pointer report nothing on their
  // own; changed() must follow them for onChanged to run.
  if (row < 0 || row >= Height())
    throw EInvalidGraphicOperation(QString("Scan line index out of range"));
  return image_.scanLine(row);
}

const unsigned char *TBitmap::ScanLine(int row) const {
  if (row < 0 || row >= Height())
    throw EInvalidGraphicOperation(QString("Scan line index out of range"));
  return image_.constScanLine(row);
}

TCanvas &TBitmap::Canvas() {
  // Made on first use and kept for the bitmap's life; neither copying nor Assign carries it over.
  if (!canvas_)
    canvas_ = std::make_unique<TCanvas>(this);
  return *canvas_;
}

void TBitmap::Assign(const TBitmap &other) {
  // Assigning to itself returns before changed(), so onChanged does not run.
  if (&other == this)
    return;
  image_ = other.image_;
  format_ = other.format_;
  changed();
}

void TBitmap::setImage(const QImage &image) {
  // toBitmapImage sets format_ to match the converted image.
  image_ = toBitmapImage(image, format_);
  changed();
}

void TBitmap::LoadFromFile(const QString &path) {
  // The BMP reader is forced, whatever the file's extension.
  QImageReader reader(path, "bmp");
  QImage loaded = reader.read();
  if (loaded.isNull())
    throw EInvalidGraphic(QString("Bitmap image is not valid: %1").arg(path));
  setImage(loaded);
}

void TBitmap::SaveToFile(const QString &path) const {
  if (!image_.save(path, "BMP"))
    throw EFCreateError(QString("Cannot create file \"%1\"").arg(path));
}

void TBitmap::changed() {
  changed(image_.rect());
}

void TBitmap::changed(const QRect &area) {
  // Cut to the picture. Example: area (-5, -5, 20×20) on a 100×100 bitmap gives (0, 0, 15×15).
  changedArea_ = area & image_.rect();
  if (onChanged)
    onChanged();
}

// ---- TPicture ----

TPicture::TPicture() {
  bitmap_.onChanged = [this] { changed(); };
}

void TPicture::changed() {
  if (onChanged)
    onChanged();
}

void TPicture::LoadFromFile(const QString &path) {
  QString ext = ExtractFileExt(path).toLower();
  Kind kind;
  QByteArray format;
  // .gif, .ico, .wdp and .webp leave format empty, so Qt's reader picks the format from the file's
  // contents.
  if (ext == ".bmp" || ext == ".dib") {
    kind = BitmapKind;
    format = "bmp";
  } else if (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe" || ext == ".jfif") {
    kind = Jpeg;
    format = "jpeg";
  } else if (ext == ".png") {
    kind = Png;
    format = "png";
  } else if (ext == ".tif" || ext == ".tiff") {
    kind = Tiff;
    format = "tiff";
  } else if (ext == ".gif" || ext == ".ico" || ext == ".wdp" || ext == ".webp") {
    kind = Other;
  } else {
    throw EInvalidGraphic(QString("Unknown picture file extension (%1)").arg(ext));
  }
  // Checked before any reader, so a missing file raises an open error rather than a read error.
  if (!QFileInfo(path).isFile())
    throw EFOpenError(QString("Cannot open file \"%1\". No such file or directory").arg(path));
  auto cannotRead = [&](const QString &why) {
    return EInvalidGraphic(QString("Cannot read the picture \"%1\": %2").arg(ExtractFileName(path), why));
  };
  // The common kinds of TIFF and BMP are read straight into the bitmap's memory; deep gray, CMYK
  // and deep colour come through libtiff, as Qt's reader refuses them or cuts 16-bit gray to its
  // high byte. The rest goes to Qt's reader.
  if (kind == Tiff || kind == BitmapKind) {
    bool handled = false;
    QImage direct;
    QString error;
    if (kind == Tiff) {
      TiffReading tiff = readPlainTiff(path);
      // A reader that handles the file but gives no image raises its own error at once; Qt's
      // reader is not tried.
      if (!tiff.handled)
        tiff = readDeepTiff(path);
      handled = tiff.handled, direct = tiff.image, error = tiff.error;
    } else {
      BmpReading bmp = readTrueColourBmp(path);
      handled = bmp.handled, direct = bmp.image, error = bmp.error;
    }
    if (handled) {
      if (direct.isNull())
        throw cannotRead(error);
      // The kind and the serial change before setImage, so listeners of onChanged already see the
      // new graphic. Every failure throws before this point, so the old picture stays.
      kind_ = kind;
      replaced();
      bitmap_.setImage(direct);
      return;
    }
  }
  QImageReader reader(path, format);
  // The file's orientation tag is not applied: the pixels stay as stored.
  reader.setAutoTransform(false);
  QImage loaded = reader.read();
  QString why = reader.errorString();
  if (loaded.isNull() && kind == Tiff) {
    // Whatever else libtiff can read still opens; what it finds wrong is the clearer message.
    TiffReading rgba = readTiffAsRgba(path);
    loaded = rgba.image;
    if (rgba.handled && !rgba.error.isEmpty())
      why = rgba.error;
  }
  if (loaded.isNull())
    throw cannotRead(why);
  kind_ = kind;
  replaced();
  bitmap_.setImage(loaded);
}

void TPicture::replaced() {
  // One counter for every picture, starting at 1, so a serial of 0 means the picture never had a
  // graphic.
  static unsigned long long next = 0;
  serial_ = ++next;
}

TBitmap &TPicture::bitmapWithPixels() {
  // Pixels and serial stay; only the kind is relabelled. A picture with no graphic stays None.
  if (kind_ != BitmapKind && kind_ != None)
    kind_ = BitmapKind;
  return bitmap_;
}

TBitmap &TPicture::Bitmap() {
  // Unlike bitmapWithPixels, this empties the picture. Example: after a PNG is loaded, Bitmap()
  // gives an empty bitmap with a new serial.
  if (kind_ != BitmapKind) {
    kind_ = BitmapKind;
    replaced();
    bitmap_.setImage(QImage());
  }
  return bitmap_;
}

void TPicture::Assign(const TPicture &other) {
  if (&other == this)
    return;
  kind_ = other.kind_;
  // The picture gets a new serial of its own rather than the other picture's serial.
  replaced();
  bitmap_.Assign(other.bitmap_);
}

void TPicture::Clear() {
  kind_ = None;
  replaced();
  bitmap_.setImage(QImage());
}
