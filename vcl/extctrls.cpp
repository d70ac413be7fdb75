/*
 * Builds the panel, image and timer components on Qt widgets. Each visual control owns a private
 * QWidget subclass that keeps a back pointer to it and paints from the component's fields. Once
 * detach clears that pointer, a paint draws nothing. Every change to a TImage's picture goes
 * through Invalidate to ImageWidget::pictureChanged. That call either redraws only the changed
 * part of an overlay drawn at its own size, or marks a stretched, cached copy dirty so the next
 * paint rebuilds it. Each setProperty tries its own table of form-resource names first and then
 * falls back to its base class.
 */
#include "vcl/extctrls.h"
#include "vcl/property_values.h"
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

class PanelWidget : public QWidget {
public:
  explicit PanelWidget(TPanel *panel) : panel_(panel) { setAutoFillBackground(true); }
  // Once detached, paintEvent returns at once and draws nothing.
  void detach() { panel_ = nullptr; }

protected:
  void paintEvent(QPaintEvent *) override {
    if (!panel_)
      return;
    QPainter p(this);
    QRect r = rect();
    // Light on the top and left edges with dark on the bottom and right makes a raised edge;
    // bvLowered swaps the two colours so the edge looks sunk.
    if (panel_->bevelOuter_ != bvNone) {
      QColor light(255, 255, 255), dark(160, 160, 160);
      if (panel_->bevelOuter_ == bvLowered)
        std::swap(light, dark);
      p.setPen(light);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(dark);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    }
    if (!panel_->Caption().isEmpty()) {
      p.setFont(panel_->Font().toQFont());
      p.setPen(toQColor(panel_->Font().Color()));
      // taLeftJustify and taRightJustify choose a side and any other value centres the text. The
      // text is always centred vertically, inset 2 pixels from each edge.
      Qt::Alignment h = panel_->Alignment == taLeftJustify    ? Qt::AlignLeft
                        : panel_->Alignment == taRightJustify ? Qt::AlignRight
                                                              : Qt::AlignHCenter;
      p.drawText(r.adjusted(2, 2, -2, -2), int(h | Qt::AlignVCenter), panel_->Caption());
    }
  }

private:
  TPanel *panel_;
};

TPanel::TPanel(TComponent *AOwner) : TWinControl(AOwner, new PanelWidget(this)) {
  setColor(clBtnFace);
}

// The caption is read only in paintEvent, so a repaint is scheduled here.
void TPanel::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  widget()->update();
}

void TPanel::setBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  widget()->update();
}

// The constructor turned on background filling, so the Window role set here is what fills the
// panel.
void TPanel::applyColor() {
  QPalette pal = widget()->palette();
  pal.setColor(QPalette::Window, toQColor(Color()));
  widget()->setPalette(pal);
}

static const Property<TPanel> panelProperties[] = {
    {"BevelOuter",
     [](TPanel &p, const DfmValue &v) {
       static const std::pair<const char *, TBevelCut> names[] = {{"bvNone", bvNone},
                                                                  {"bvLowered", bvLowered}};
       // bvRaised is not in the list; it is passed as the value used for any other name.
       p.setBevelOuter(readIdent(v, names, bvRaised));
     }},
    {"Alignment", [](TPanel &p, const DfmValue &v) { p.Alignment = readAlignment(v, taCenter); }},
    {"BevelInner"},
    {"BevelWidth"},
    {"BorderWidth"},
    {"BorderStyle"},
    {"ShowCaption"},
    {"FullRepaint"},
    {"Locked"},
    {"VerticalAlignment"},
};

bool TPanel::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, panelProperties, name, value) || TWinControl::setProperty(name, value);
}

// ---- TImage ----

class ImageWidget : public QWidget {
public:
  explicit ImageWidget(TImage *image) : image_(image) {}
  void detach() { image_ = nullptr; }
  // The partial path is tried first; when it declines, the whole cached picture is marked stale
  // and the entire widget is repainted.
  void pictureChanged() {
    if (image_ && redrawChangedArea(image_->picture_.changedArea()))
      return;
    cacheDirty_ = true;
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    // A paint covers everything damaged so far, so collection of the next damage starts again from
    // empty.
    damage_ = QRect();
    if (!image_ || !image_->picture_.HasGraphic())
      return;
    const QImage &src = image_->picture_.image();
    if (src.isNull())
      return;
    const QRect target = targetRect(src.size());
    if (target.isEmpty())
      return;
    const bool transparent = image_->Transparent;
    // A picture drawn at its own size and opaque needs no cache and is drawn straight from the
    // source.
    if (target.size() == src.size() && !transparent) {
      QPainter(this).drawImage(target.topLeft(), src);
      return;
    }
    // The cache is rebuilt when the picture changed, the drawn size changed or Transparent was
    // toggled since it was built.
    if (cacheDirty_ || cached_.size() != target.size() || cachedTransparent_ != transparent)
      rebuildCache(src, target.size(), transparent);
    QPainter(this).drawImage(target.topLeft(), cached_);
  }
  // A new size can change the drawn rectangle, so the cache must be rebuilt.
  void resizeEvent(QResizeEvent *) override { cacheDirty_ = true; }

private:
  // Example: a 400x200 picture in a 300x300 control with Stretch and Proportional set scales to
  // 300x150 at (0,0). With Center also set, it moves to (0,75). Stretch without Proportional fills
  // the control and ignores Center.
  QRect targetRect(const QSize &pictureSize) const {
    QRect target(QPoint(0, 0), pictureSize);
    if (image_->Stretch) {
      target = rect();
      if (image_->Proportional) {
        target = QRect(QPoint(0, 0), pictureSize.scaled(size(), Qt::KeepAspectRatio));
        if (image_->Center)
          target.moveCenter(rect().center());
      }
    } else if (image_->Center) {
      target.moveCenter(rect().center());
    }
    return target;
  }

  // The picture as it is drawn: stretched once per change rather than at every repaint (a large
  // microscope picture under a rubber band repaints often), and with pure white made
  // transparent for overlays.
  void rebuildCache(const QImage &src, const QSize &size, bool transparent) {
    // Transparent 24-bit and 8-bit pictures are handled entirely by sampleNearest; other formats
    // fall through to scaling and a conversion pass.
    if (transparent && sampleNearest(src, size))
      return;
    if (size == src.size())
      cached_ = src;
    else
      cached_ = src.scaled(size, Qt::IgnoreAspectRatio,
                           // An overlay keeps its exact colours, so that white stays pure white.
                           transparent ? Qt::FastTransformation : Qt::SmoothTransformation);
    if (transparent) {
      // ARGB32 gives each pixel an alpha channel. A pixel whose red, green and blue are all 255
      // becomes 0, fully transparent, and other pixels keep the alpha the conversion gave them.
      cached_ = cached_.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < cached_.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(cached_.scanLine(y));
        for (int x = 0; x < cached_.width(); ++x)
          if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
            row[x] = 0;
      }
    }
    // These flags let paintEvent and redrawChangedArea tell whether the cache still matches the
    // picture and its settings.
    cachedTransparent_ = transparent;
    cacheDirty_ = false;
  }

  // Nearest-pixel stretch of a 24-bit or 8-bit picture straight into the drawn size, white made
  // transparent on the way: it reads only the source pixels that land on the screen, so a large
  // picture repaints in a fraction of the time a full-size conversion would take. False for the
  // other formats.
  bool sampleNearest(const QImage &src, const QSize &size) {
    const bool bgr = src.format() == QImage::Format_BGR888;
    if (!bgr && src.format() != QImage::Format_Indexed8)
      return false;
    const int sw = src.width(), sh = src.height(), dw = size.width(), dh = size.height();
    // The existing buffer is reused when its size and format already match.
    if (cached_.size() != size || cached_.format() != QImage::Format_ARGB32)
      cached_ = QImage(size, QImage::Format_ARGB32);
    columns_.resize(size_t(dw));
    for (int x = 0; x < dw; ++x)
      columns_[size_t(x)] = int((2LL * x + 1) * sw / (2LL * dw));
    QVector<QRgb> palette = src.colorTable();
    // Padding to 256 entries keeps any byte value a valid index. Entries missing from the colour
    // table come out opaque black after the loop.
    palette.resize(256);
    for (QRgb &c : palette)
      c = (c & 0xFFFFFF) == 0xFFFFFF ? 0 : (c | 0xFF000000);
    for (int y = 0; y < dh; ++y) {
      const uchar *in = src.constScanLine(int((2LL * y + 1) * sh / (2LL * dh)));
      auto *out = reinterpret_cast<QRgb *>(cached_.scanLine(y));
      if (bgr) {
        for (int x = 0; x < dw; ++x) {
          const uchar *p = in + 3 * columns_[size_t(x)];
          // The bytes are stored in memory as blue, green, red, so the first byte becomes the
          // lowest byte of the QRgb.
          const QRgb c = QRgb(p[0]) | QRgb(p[1]) << 8 | QRgb(p[2]) << 16;
          out[x] = c == 0xFFFFFF ? 0 : (c | 0xFF000000);
        }
      } else {
        for (int x = 0; x < dw; ++x)
          out[x] = palette[in[columns_[size_t(x)]]];
      }
    }
    // The caller returns straight after this method, so the cache state has to be recorded here.
    cachedTransparent_ = true;
    cacheDirty_ = false;
    return true;
  }

  // A change of part of an overlay drawn at its own size (a mark): only those pixels of the drawn
  // picture are made again and only that part of the control is redrawn, so a click costs the
  // same on any size of overlay. False when the whole must be made again.
  bool redrawChangedArea(const QRect &area) {
    const QImage &src = image_->picture_.image();
    // Partial work is possible only on a clean, transparent ARGB32 cache of exactly the source's
    // size, and only when the change is not the whole picture.
    if (cacheDirty_ || !cachedTransparent_ || area == src.rect() || cached_.size() != src.size() ||
        cached_.format() != QImage::Format_ARGB32)
      return false;
    const bool bgr = src.format() == QImage::Format_BGR888;
    if (!bgr && src.format() != QImage::Format_Indexed8)
      return false;
    const QRect target = targetRect(src.size());
    // A stretched or shrunk picture has no one-to-one pixel mapping, so it always takes the full
    // rebuild.
    if (target.size() != src.size())
      return false;
    const QRect changed = area & src.rect();
    // A change lying wholly outside the picture needs no redraw, yet it counts as handled.
    if (changed.isEmpty())
      return true;
    QRgb palette[256] = {};
    // Colour-table entries beyond colorCount stay 0 in this array.
    if (!bgr)
      for (int i = 0; i < std::min(256, int(src.colorCount())); ++i)
        palette[i] = transparentWhite(src.color(i));
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
      const uchar *in = src.constScanLine(y);
      auto *out = reinterpret_cast<QRgb *>(cached_.scanLine(y));
      for (int x = changed.left(); x <= changed.right(); ++x)
        out[x] = bgr ? transparentWhite(QRgb(in[3 * x + 2]) << 16 | QRgb(in[3 * x + 1]) << 8 | in[3 * x])
                     : palette[in[x]];
    }
    // The damage of all changes since the last repaint is kept as one rectangle: a redraw of
    // thousands of marks would otherwise make the widget's dirty region of thousands of rectangles,
    // each added at a cost that grows with those before it.
    damage_ |= changed.translated(target.topLeft());
    update(damage_);
    return true;
  }
  static QRgb transparentWhite(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF ? 0 : (c | 0xFF000000); }

  // Null after detach; pictureChanged checks it before calling redrawChangedArea, which uses it
  // unchecked.
  TImage *image_;
  // Kept between calls so the column table is not reallocated on every rebuild.
  std::vector<int> columns_;
  QImage cached_;
  QRect damage_;
  bool cachedTransparent_ = false;
  // Starts true so the first paint that needs the cache builds it.
  bool cacheDirty_ = true;
};

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner, new ImageWidget(this)) {
  // Every edit of the picture, through its bitmap or otherwise, leads to a redraw through this
  // hook.
  picture_.onChanged = [this] { Invalidate(); };
}

void TImage::Invalidate() {
  if (widget())
    static_cast<ImageWidget *>(widget())->pictureChanged();
}

void TImage::Refresh() {
  Invalidate();
  // repaint paints before returning, but only for a visible widget; otherwise the scheduled update
  // is left to Qt.
  if (widget() && widget()->isVisible())
    widget()->repaint();
}

TCanvas &TImage::Canvas() {
  // A picture holding a non-bitmap graphic throws; an empty one first gets a bitmap the size of
  // the control.
  if (!picture_.HasGraphic() || picture_.graphicKind() != TPicture::BitmapKind) {
    if (picture_.HasGraphic())
      throw EInvalidOperation("Can only modify an image if it contains a bitmap");
    TBitmap &bmp = picture_.Bitmap();
    bmp.SetSize(Width(), Height());
  }
  return picture_.Bitmap().Canvas();
}

static const Property<TImage> imageProperties[] = {
    {"Stretch", [](TImage &i, const DfmValue &v) { i.Stretch = v.isTrue(); }},
    {"Center", [](TImage &i, const DfmValue &v) { i.Center = v.isTrue(); }},
    {"Proportional", [](TImage &i, const DfmValue &v) { i.Proportional = v.isTrue(); }},
    {"Transparent", [](TImage &i, const DfmValue &v) { i.Transparent = v.isTrue(); }},
    {"Picture.Data"},
    {"AutoSize"},
    {"IncrementalDisplay"},
};

bool TImage::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, imageProperties, name, value) || TGraphicControl::setProperty(name, value);
}

// ---- TTimer ----

TTimer::TTimer(TComponent *AOwner) : TComponent(AOwner), timer_(new QTimer) {
  // vclGuard shows an exception from the handler through the application instead of letting it
  // pass into Qt's event loop. Ticks that arrive while the component is being destroyed are
  // dropped.
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (OnTimer && !destroying())
      vclGuard([this] { OnTimer(this); });
  });
  // With the defaults of enabled and 1000 ms, a new timer is already running.
  update();
}

TTimer::~TTimer() {
  // The QTimer was created without a parent, so it is freed only here.
  delete timer_;
}

void TTimer::setEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

void TTimer::setInterval(int ms) {
  interval_ = ms;
  update();
}

// QTimer::start restarts a running timer, so each change of Enabled or Interval begins a full
// interval anew. An interval of zero or less stops the timer.
void TTimer::update() {
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

static const Property<TTimer> timerProperties[] = {
    {"Enabled", [](TTimer &t, const DfmValue &v) { t.setEnabled(v.isTrue()); }},
    {"Interval", [](TTimer &t, const DfmValue &v) { t.setInterval(v.toInt()); }},
};

bool TTimer::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, timerProperties, name, value) || TComponent::setProperty(name, value);
}
