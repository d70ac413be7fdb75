// Drawing on a bitmap's pixels directly: no antialiasing, and the classic coverage rules
// (right and bottom edges of a shape excluded, a line's last point not drawn).
#include "vcl/graphics.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

static inline unsigned char mix(unsigned char src, unsigned char dst, TPenMode mode) {
  switch (mode) {
  case pmNotXor:
    return (unsigned char)~(src ^ dst);
  case pmXor:
    return src ^ dst;
  case pmNot:
    return (unsigned char)~dst;
  default:
    return src;
  }
}

static int nearestIndex(const QImage &img, TColor color) {
  QRgb want = toQColor(color).rgb();
  int best = 0, bestDist = INT32_MAX;
  for (int i = 0; i < img.colorCount(); ++i) {
    QRgb c = img.color(i);
    int d = std::abs(qRed(c) - qRed(want)) + std::abs(qGreen(c) - qGreen(want)) + std::abs(qBlue(c) - qBlue(want));
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

void TCanvas::span(int y, int x0, int x1, TColor color, TPenMode mode) {
  if (!target_ || target_->Empty())
    return;
  QImage &img = const_cast<QImage &>(target_->image());
  if (y < 0 || y >= img.height())
    return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, img.width() - 1);
  if (x0 > x1)
    return;
  unsigned char r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  uchar *row = img.scanLine(y);
  switch (img.format()) {
  case QImage::Format_BGR888:
    for (int x = x0; x <= x1; ++x) {
      uchar *p = row + 3 * x;
      p[0] = mix(b, p[0], mode);
      p[1] = mix(g, p[1], mode);
      p[2] = mix(r, p[2], mode);
    }
    break;
  case QImage::Format_RGB32:
    for (int x = x0; x <= x1; ++x) {
      uchar *p = row + 4 * x;
      p[0] = mix(b, p[0], mode);
      p[1] = mix(g, p[1], mode);
      p[2] = mix(r, p[2], mode);
      p[3] = 0xFF;
    }
    break;
  case QImage::Format_Indexed8: {
    int index = nearestIndex(img, color);
    for (int x = x0; x <= x1; ++x)
      row[x] = mode == pmCopy ? uchar(index) : mix(uchar(index), row[x], mode);
    break;
  }
  default:
    for (int x = x0; x <= x1; ++x) {
      QColor d = img.pixelColor(x, y);
      img.setPixelColor(x, y, QColor(mix(r, d.red(), mode), mix(g, d.green(), mode), mix(b, d.blue(), mode)));
    }
  }
}

void TCanvas::stamp(int x, int y, TColor color, TPenMode mode) {
  int w = std::max(1, Pen.Width);
  int lo = -(w - 1) / 2, hi = w / 2;
  for (int dy = lo; dy <= hi; ++dy)
    span(y + dy, x + lo, x + hi, color, mode);
}

void TCanvas::LineTo(int x, int y) {
  if (Pen.Style != psClear) {
    // Bresenham from the pen position, the end point excluded.
    int x0 = penPos_.x(), y0 = penPos_.y();
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x && y0 == y)) {
      if (Pen.Width <= 1)
        plot(x0, y0, Pen.Color, Pen.Mode);
      else
        stamp(x0, y0, Pen.Color, Pen.Mode);
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  penPos_ = {x, y};
  if (target_)
    target_->changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  if (Brush.Style != bsClear)
    for (int y = y1; y < y2; ++y)
      span(y, x1, x2 - 1, Brush.Color, pmCopy);
  if (Pen.Style != psClear && x2 > x1 && y2 > y1) {
    int w = std::max(1, Pen.Width);
    if (w == 1) {
      span(y1, x1, x2 - 1, Pen.Color, Pen.Mode);
      if (y2 - 1 > y1)
        span(y2 - 1, x1, x2 - 1, Pen.Color, Pen.Mode);
      for (int y = y1 + 1; y < y2 - 1; ++y) {
        plot(x1, y, Pen.Color, Pen.Mode);
        if (x2 - 1 > x1)
          plot(x2 - 1, y, Pen.Color, Pen.Mode);
      }
    } else {
      // A wide pen is centred on the outline: each pixel is covered once.
      int lo = -(w - 1) / 2, hi = w / 2;
      int ox1 = x1 + lo, ox2 = x2 - 1 + hi, oy1 = y1 + lo, oy2 = y2 - 1 + hi;
      int ix1 = x1 + hi + 1, ix2 = x2 - 1 + lo - 1, iy1 = y1 + hi + 1, iy2 = y2 - 1 + lo - 1;
      for (int y = oy1; y <= oy2; ++y) {
        if (y < iy1 || y > iy2 || ix1 > ix2)
          span(y, ox1, ox2, Pen.Color, Pen.Mode);
        else {
          span(y, ox1, ix1 - 1, Pen.Color, Pen.Mode);
          span(y, ix2 + 1, ox2, Pen.Color, Pen.Mode);
        }
      }
    }
  }
  if (target_)
    target_->changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  // Rows of the ellipse inscribed in [x1, x2) x [y1, y2).
  double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
  double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
  auto halfWidth = [&](double y, double ryy, double rxx) {
    double t = 1.0 - ((y - cy) * (y - cy)) / (ryy * ryy);
    return t <= 0 ? -1.0 : rxx * std::sqrt(t);
  };
  if (rx <= 0 || ry <= 0)
    return;
  int w = Pen.Style == psClear ? 0 : std::max(1, Pen.Width);
  for (int y = y1; y < y2; ++y) {
    double hw = halfWidth(y, ry, rx);
    if (hw < 0)
      continue;
    int a = int(std::lround(cx - hw + 0.5)), b = int(std::lround(cx + hw - 0.5));
    if (a > b)
      a = b = int(std::lround(cx));
    double ihw = (rx - w > 0 && ry - w > 0) ? halfWidth(y, ry - w, rx - w) : -1.0;
    if (w == 0) {
      if (Brush.Style != bsClear)
        span(y, a, b, Brush.Color, pmCopy);
      continue;
    }
    if (ihw < 0) {
      span(y, a, b, Pen.Color, Pen.Mode);
    } else {
      int ia = int(std::lround(cx - ihw + 0.5)), ib = int(std::lround(cx + ihw - 0.5));
      span(y, a, ia - 1, Pen.Color, Pen.Mode);
      span(y, ib + 1, b, Pen.Color, Pen.Mode);
      if (Brush.Style != bsClear && ia <= ib)
        span(y, ia, ib, Brush.Color, pmCopy);
    }
  }
  if (target_)
    target_->changed();
}

void TCanvas::FillRect(const QRect &r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    span(y, r.left(), r.right(), Brush.Color, pmCopy);
  if (target_)
    target_->changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!target_ || x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height())
    return -1;
  return fromQColor(target_->image().pixelColor(x, y));
}

void TCanvas::setPixel(int x, int y, TColor color) {
  plot(x, y, color, pmCopy);
  if (target_)
    target_->changed();
}

static void paintOn(TBitmap *target, const std::function<void(QPainter &)> &draw) {
  if (!target || target->Empty())
    return;
  QImage &img = const_cast<QImage &>(target->image());
  if (img.format() == QImage::Format_Indexed8 || img.format() == QImage::Format_Mono) {
    QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    {
      QPainter p(&rgb);
      draw(p);
    }
    img = rgb.convertToFormat(img.format(), img.colorTable());
  } else {
    QPainter p(&img);
    draw(p);
  }
  target->changed();
}

void TCanvas::TextOut(int x, int y, const QString &text) {
  paintOn(target_, [&](QPainter &p) {
    QFont f = Font.toQFont();
    p.setFont(f);
    QFontMetrics fm(f);
    if (Brush.Style != bsClear)
      p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), toQColor(Brush.Color));
    p.setPen(toQColor(Font.Color()));
    p.drawText(x, y + fm.ascent(), text);
  });
  penPos_ = {x + QFontMetrics(Font.toQFont()).horizontalAdvance(text), y};
}

void TCanvas::Draw(int x, int y, const TBitmap &source) {
  paintOn(target_, [&](QPainter &p) { p.drawImage(x, y, source.image()); });
}

void TCanvas::StretchDraw(const QRect &r, const QImage &source) {
  paintOn(target_, [&](QPainter &p) { p.drawImage(r, source); });
}
