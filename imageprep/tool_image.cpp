/*
 * Records which tool window's picture the transform palette acts on, in a static Target that
 * openTransformPalette sets and ActiveToolImage checks through QPointers. It also converts bitmaps
 * into the 8-bit indexed or 24-bit BGR forms that the pixel operations expect, and exposes their
 * rows as PixelRows.
 */
#include "imageprep/tool_image.h"
#include "frame/window_chrome.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"
#include <QPointer>
#include <QWidget>

namespace {

// Held through the widgets, which go away with their controls: a freed window is seen as gone
// and never reached through a stale pointer.
struct Target {
  TForm *window = nullptr;
  TImage *shown = nullptr;
  TImage *asLoaded = nullptr;
  QPointer<QWidget> windowAlive, shownAlive, asLoadedAlive;
};

Target &target() {
  static Target t;
  return t;
}

} // namespace

void openTransformPalette(TForm &window, TImage &Image2, TImage &Image25) {
  Target &t = target();
  // Recorded before the Form3 check, so the target is kept even when no palette exists.
  t = {&window, &Image2, &Image25, window.widget(), Image2.widget(), Image25.widget()};
  if (!Form3)
    return;
  Form3->Show();
  // The picture's place inside its window, taken as the palette's place on the screen.
  Form3->setLeft(Image2.Left() + Image2.Width());
  Form3->setTop(Image2.Top());
  keepWindowOnScreen(*Form3);
}

std::optional<ToolImage> ActiveToolImage() {
  const Target &t = target();
  // A hidden window also counts as no target, so restoreToolImage then leaves every picture alone.
  if (!t.window || !t.windowAlive || !t.shownAlive || !t.asLoadedAlive || !t.window->Visible())
    return std::nullopt;
  return ToolImage{t.window, t.shown, t.asLoaded};
}

bool offersTransform(const QString &path) {
  // Case-insensitive, so "photo.BMP" also qualifies.
  return ExtractFileExt(path).compare(".bmp", Qt::CaseInsensitive) == 0;
}

void closeImageWindows() {
  if (Form2)
    Form2->Close();
  if (Form3)
    Form3->Close();
}

void restoreToolImage() {
  if (const auto image = ActiveToolImage())
    image->Image2->Picture().Assign(image->Image25->Picture());
}

TBitmap *operableBitmap(TPicture &picture) {
  TBitmap &bitmap = picture.bitmapWithPixels();
  if (bitmap.Empty())
    return nullptr;
  const QImage::Format format = bitmap.image().format();
  // The VCL pixel format and the QImage format must agree. Any other combination, such as a 32-bit
  // picture, is converted to BGR888.
  const bool indexed = bitmap.PixelFormat() == pf8bit && format == QImage::Format_Indexed8;
  const bool trueColour = bitmap.PixelFormat() == pf24bit && format == QImage::Format_BGR888;
  if (!indexed && !trueColour)
    bitmap.setImage(bitmap.image().convertToFormat(QImage::Format_BGR888));
  return &bitmap;
}

PixelRows bitmapRows(TBitmap &bitmap) {
  if (bitmap.Empty())
    return {};
  const int bytesPerPixel = bitmap.PixelFormat() == pf24bit ? 3 : 1;
  // rowBytes counts only the picture's bytes and leaves out the line padding counted in
  // bytesPerLine. A 5-pixel 24-bit row gives 15 bytes. Anything not 24-bit is taken as one byte
  // per pixel, which holds after operableBitmap.
  return {bitmap.ScanLine(0), bitmap.image().bytesPerLine(), bitmap.Height(), bytesPerPixel * bitmap.Width()};
}

void toTrueColour(TBitmap &bitmap) {
  // Indexed bitmaps become BGR888, and 24-bit ones are left as they are.
  if (bitmap.PixelFormat() != pf24bit)
    bitmap.setImage(bitmap.image().convertToFormat(QImage::Format_BGR888));
}
