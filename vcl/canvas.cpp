// Drawing on a bitmap's pixels directly: no antialiasing, and the classic coverage rules
// (right and bottom edges of a shape excluded, a line's last point not drawn).
#include "vcl/canvas.h"
#include "vcl/graphics.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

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
    int d = std::abs(qRed(c) - qRed(want)) + std::abs(qGreen(c) - qGreen(want)) +
            std::abs(qBlue(c) - qBlue(want));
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
    if (mode == pmCopy && r == g && g == b) {
      // A gray or white fill (clearing an overlay) is one run of equal bytes.
      std::memset(row + 3 * x0, r, size_t(x1 - x0 + 1) * 3);
      break;
    }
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

// The pixels one drawing covers, as spans per row, clipped to the bitmap. A pixel is mixed once
// however many pen positions touch it, so that a not-xor drawing repeated exactly restores what
// was beneath. Coordinates are 64-bit: a shape may reach far outside the bitmap.
class PixelCoverage {
public:
  PixelCoverage(int width, int height) : width_(width), height_(height) {}
  long long firstRow() const { return 0; }
  long long lastRow() const { return height_ - 1; }
  void add(long long y, long long x0, long long x1) {
    if (y < 0 || y >= height_)
      return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, (long long)width_ - 1);
    if (x0 > x1)
      return;
    rows_[int(y)].push_back({int(x0), int(x1)});
    bounds_ |= QRect(QPoint(int(x0), int(y)), QPoint(int(x1), int(y)));
  }
  // The smallest box around every covered pixel; empty when nothing is covered.
  QRect bounds() const { return bounds_; }
  // Calls f(y, x0, x1) once for each run of covered pixels, rows top to bottom.
  template <class F> void forEachSpan(F f) {
    for (auto &[y, spans] : rows_) {
      std::sort(spans.begin(), spans.end());
      int a = spans.front().first, b = spans.front().second;
      for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first > b + 1) {
          f(y, a, b);
          a = spans[i].first;
        }
        b = std::max(b, spans[i].second);
      }
      f(y, a, b);
    }
  }

private:
  int width_, height_;
  std::map<int, std::vector<std::pair<int, int>>> rows_;
  QRect bounds_;
};

namespace {

// Where a pen w pixels wide reaches around a point of its path: from w div 2 before it to
// (w - 1) div 2 after it on each axis, within a disc of diameter w, so that the corners of
// outlines and the ends of lines come out round for w >= 4. Rows nearer the disc's centre hold
// the rows further out.
class PenShape {
public:
  explicit PenShape(long long w)
      : before(w / 2), after((w - 1) / 2), centre((after - before) / 2.0), radius2(double(w) * w / 4.0) {}
  const long long before, after;
  // The offsets of the first and last pixel of row dy (-before <= dy <= after).
  std::pair<long long, long long> row(long long dy) const {
    const double ry = dy - centre;
    const double half = std::sqrt(std::max(0.0, radius2 - ry * ry));
    return {std::max(-before, (long long)std::ceil(centre - half - 1e-9)),
            std::min(after, (long long)std::floor(centre + half + 1e-9))};
  }

private:
  const double centre, radius2;
};

// Covers the pen around every point of the box [x0, x1] x [y0, y1]: a point, or a horizontal or
// vertical run of the outline. In each pixel row the widest footprint row that reaches it wins.
void coverBox(PixelCoverage &c, const PenShape &pen, long long x0, long long y0, long long x1, long long y1) {
  const long long top = std::max(y0 - pen.before, c.firstRow()),
                  bottom = std::min(y1 + pen.after, c.lastRow());
  for (long long y = top; y <= bottom; ++y) {
    const long long lo = std::max(y - y1, -pen.before), hi = std::min(y - y0, pen.after);
    const auto [first, last] = pen.row(std::clamp(0LL, lo, hi));
    c.add(y, x0 + first, x1 + last);
  }
}

// The points of a line from (x0, y0) to (x1, y1), both ends included.
template <class F> void linePoints(long long x0, long long y0, long long x1, long long y1, F f) {
  const long long dx = std::llabs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const long long dy = -std::llabs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  long long err = dx + dy;
  for (;;) {
    f(x0, y0);
    if (x0 == x1 && y0 == y1)
      return;
    const long long e2 = 2 * err;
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

// The pixels of row y inside the ellipse inscribed in the pixel box [a, b] x [c, d], both ends
// included; false when the row misses it. Pixel centres on the ellipse count as inside, so the
// ellipse reaches each side of its box at the side's middle.
bool ellipseRow(long long a, long long b, long long c, long long d, long long y, long long &x0,
                long long &x1) {
  if (a > b || c > d || y < c || y > d)
    return false;
  const double cx = (double(a) + double(b)) / 2.0, cy = (double(c) + double(d)) / 2.0;
  const double rx = (double(b) - double(a) + 1) / 2.0, ry = (double(d) - double(c) + 1) / 2.0;
  const double t = (double(y) - cy) / ry;
  const double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
  x0 = std::max(a, (long long)std::ceil(cx - half - 1e-9));
  x1 = std::min(b, (long long)std::floor(cx + half + 1e-9));
  return x0 <= x1;
}

} // namespace

namespace {

bool isHatch(TBrushStyle style) {
  return style != bsSolid && style != bsClear;
}

// The columns x (modulo 8) that a hatch covers on bitmap row y, as a bit mask; a full row is 0xFF.
unsigned hatchColumns(TBrushStyle style, int y) {
  const int row = y & 7;
  const unsigned diagonal = 1u << row, backDiagonal = 1u << (7 - row);
  switch (style) {
  case bsHorizontal:
    return row == 0 ? 0xFFu : 0u;
  case bsVertical:
    return 1u;
  case bsFDiagonal:
    return diagonal;
  case bsBDiagonal:
    return backDiagonal;
  case bsCross:
    return row == 0 ? 0xFFu : 1u;
  case bsDiagCross:
    return diagonal | backDiagonal;
  default:
    return 0xFFu;
  }
}

} // namespace

void TCanvas::hatchSpan(int y, int x0, int x1, TColor color, TPenMode mode) {
  const unsigned columns = hatchColumns(Brush.Style, y);
  if (columns == 0)
    return;
  if (columns == 0xFFu) {
    span(y, x0, x1, color, mode);
    return;
  }
  for (int x = x0; x <= x1; ++x)
    if (columns & (1u << (x & 7)))
      plot(x, y, color, mode);
}

void TCanvas::apply(PixelCoverage &pen, PixelCoverage &brush) {
  // The pen mode is the device's mix mode: it applies to the brush's fill too. A hatch paints its
  // lines only; the gaps keep what was there.
  if (isHatch(Brush.Style))
    brush.forEachSpan([&](int y, int x0, int x1) { hatchSpan(y, x0, x1, Brush.Color, Pen.Mode); });
  else
    brush.forEachSpan([&](int y, int x0, int x1) { span(y, x0, x1, Brush.Color, Pen.Mode); });
  pen.forEachSpan([&](int y, int x0, int x1) { span(y, x0, x1, Pen.Color, Pen.Mode); });
  if (target_)
    target_->changed(pen.bounds() | brush.bounds());
}

void TCanvas::LineTo(int x, int y) {
  const int w = target_ ? target_->Width() : 0, h = target_ ? target_->Height() : 0;
  PixelCoverage pen(w, h), none(w, h);
  // A line of no length draws nothing, whatever the pen: a rubber band's first erase, from its
  // origin to itself, must leave the layer alone.
  if (Pen.Style != psClear && w > 0 && h > 0 && QPoint(x, y) != penPos_) {
    const int width = std::max(1, Pen.Width);
    if (width == 1) {
      // A one-pixel pen leaves the end point out, so that joined lines meet without overlap.
      linePoints(penPos_.x(), penPos_.y(), x, y, [&](long long px, long long py) {
        if (px != x || py != y)
          pen.add(py, px, px);
      });
    } else {
      // A wide pen has round ends: both end points are covered.
      const PenShape shape(width);
      linePoints(penPos_.x(), penPos_.y(), x, y,
                 [&](long long px, long long py) { coverBox(pen, shape, px, py, px, py); });
    }
  }
  penPos_ = {x, y};
  apply(pen, none);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  const int w = target_ ? target_->Width() : 0, h = target_ ? target_->Height() : 0;
  PixelCoverage pen(w, h), brush(w, h);
  auto fill = [&](long long left, long long top, long long right, long long bottom) {
    for (long long y = std::max(top, brush.firstRow()); y <= std::min(bottom, brush.lastRow()); ++y)
      brush.add(y, left, right);
  };
  if (Pen.Style == psClear) {
    // Without a pen the filled area loses its right and bottom row as well.
    if (Brush.Style != bsClear)
      fill(x1, y1, (long long)x2 - 2, (long long)y2 - 2);
  } else if (x2 > x1 && y2 > y1) {
    // The outline runs along x1, x2 - 1, y1 and y2 - 1, the pen centred on it.
    const PenShape shape(std::max(1, Pen.Width));
    const long long r = (long long)x2 - 1, b = (long long)y2 - 1;
    coverBox(pen, shape, x1, y1, r, y1);
    coverBox(pen, shape, x1, b, r, b);
    coverBox(pen, shape, x1, y1, x1, b);
    coverBox(pen, shape, r, y1, r, b);
    if (Brush.Style != bsClear)
      fill(x1 + shape.after + 1, y1 + shape.after + 1, r - shape.before - 1, b - shape.before - 1);
  }
  apply(pen, brush);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  const int w = target_ ? target_->Width() : 0, h = target_ ? target_->Height() : 0;
  PixelCoverage pen(w, h), brush(w, h);
  long long a, b;
  if (Pen.Style == psClear) {
    if (Brush.Style != bsClear)
      for (long long y = std::max<long long>(y1, 0); y <= std::min<long long>((long long)y2 - 2, h - 1); ++y)
        if (ellipseRow(x1, (long long)x2 - 2, y1, (long long)y2 - 2, y, a, b))
          brush.add(y, a, b);
  } else if (x2 > x1 && y2 > y1) {
    // The pen's band lies between the ellipse of the outline's box widened by the pen and the
    // one narrowed to just inside it; the brush fills the latter.
    const PenShape shape(std::max(1, Pen.Width));
    const long long r = (long long)x2 - 1, bottom = (long long)y2 - 1;
    const long long oa = x1 - shape.before, ob = r + shape.after, oc = y1 - shape.before,
                    od = bottom + shape.after;
    const long long ia = x1 + shape.after + 1, ib = r - shape.before - 1, ic = y1 + shape.after + 1,
                    id = bottom - shape.before - 1;
    for (long long y = std::max(oc, 0LL); y <= std::min(od, (long long)h - 1); ++y) {
      if (!ellipseRow(oa, ob, oc, od, y, a, b))
        continue;
      long long inner0, inner1;
      if (ellipseRow(ia, ib, ic, id, y, inner0, inner1)) {
        pen.add(y, a, inner0 - 1);
        pen.add(y, inner1 + 1, b);
        if (Brush.Style != bsClear)
          brush.add(y, inner0, inner1);
      } else {
        pen.add(y, a, b);
      }
    }
  }
  apply(pen, brush);
}

void TCanvas::FillRect(const QRect &r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    span(y, r.left(), r.right(), Brush.Color, pmCopy);
  if (target_)
    target_->changed(r);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!target_ || x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height())
    return -1;
  return fromQColor(target_->image().pixelColor(x, y));
}

void TCanvas::setPixel(int x, int y, TColor color) {
  plot(x, y, color, pmCopy);
  if (target_)
    target_->changed(QRect(x, y, 1, 1));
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
