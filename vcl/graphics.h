#pragma once
// TBitmap and TPicture: pictures as bitmaps with reachable rows. Includes the canvas that draws
// on them.
#include "vcl/canvas.h"
#include "vcl/colors.h"
#include "vcl/font.h"
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };
class TBitmap {
public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap &other);
  TBitmap &operator=(const TBitmap &other);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  void setWidth(int w) { SetSize(w, Height()); }
  void setHeight(int h) { SetSize(Width(), h); }
  // New pixels are white; existing ones keep their place.
  void SetSize(int w, int h);
  bool Empty() const { return image_.isNull() || Width() == 0 || Height() == 0; }
  TPixelFormat PixelFormat() const { return format_; }
  void setPixelFormat(TPixelFormat format);
  // pf24bit rows are blue, green, red bytes; pf8bit rows are palette indices; row 0 at the top.
  unsigned char *ScanLine(int row);
  const unsigned char *ScanLine(int row) const;
  TCanvas &Canvas();
  void Assign(const TBitmap &other);
  void LoadFromFile(const QString &path);
  void SaveToFile(const QString &path) const;

  const QImage &image() const { return image_; }
  void setImage(const QImage &image);
  // Called after every change of the pixels.
  std::function<void()> onChanged;
  // A change of the whole picture.
  void changed();
  // A change of the pixels inside `area` only (a mark drawn on an overlay): a view redraws just
  // that part.
  void changed(const QRect &area);
  // The part of the picture the last change touched, within the picture's bounds.
  QRect changedArea() const { return changedArea_; }

private:
  QImage image_;
  QRect changedArea_;
  TPixelFormat format_ = pf24bit;
  std::unique_ptr<TCanvas> canvas_;
};

// Converts any loaded image to the bitmap formats the windows work on.
QImage toBitmapImage(const QImage &image, TPixelFormat &format);

class TPicture {
public:
  enum Kind { None, BitmapKind, Jpeg, Png, Tiff, Other };
  TPicture();
  // Picks the graphic kind by extension; raises on an unreadable file and keeps the old picture.
  void LoadFromFile(const QString &path);
  // A picture that holds another kind of graphic (or none) becomes an empty bitmap.
  TBitmap &Bitmap();
  bool HasGraphic() const { return kind_ != None; }
  Kind graphicKind() const { return kind_; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  void Assign(const TPicture &other);
  void Clear();
  // The picture as drawn, whatever its kind.
  const QImage &image() const { return bitmap_.image(); }
  // The picture turned into a bitmap with the pixels it shows, whatever kind it was loaded as.
  TBitmap &bitmapWithPixels();
  // The part of the picture its last change touched.
  QRect changedArea() const { return bitmap_.changedArea(); }
  // Changes whenever the picture gets another graphic (loaded, assigned, cleared, or emptied by
  // Bitmap()), and not when its pixels are edited: tells a picture from the one it replaced.
  unsigned long long serial() const { return serial_; }
  std::function<void()> onChanged;

private:
  void changed();
  void replaced();
  Kind kind_ = None;
  TBitmap bitmap_;
  unsigned long long serial_ = 0;
};
