#include "imageprep/BrilloContraste.h"
#include "imageprep/image_operations.h"
#include "imageprep/tool_image.h"
#include "vcl/os/seams.h"
#include <cstring>
#include <new>

TForm2 *Form2 = nullptr;

namespace {

constexpr int kBrightnessAtRest = 0;
constexpr int kContrastAtRest = 400;

// Whether the snapshot was taken from the picture the target shows now: the same control, the
// same picture (not one opened or restored since) of the same size and depth.
bool belongsTo(const SnapshotRows &snapshot, TImage &target, const TBitmap &bitmap) {
  return snapshot.source == &target && snapshot.pictureSerial == target.Picture().serial() &&
         snapshot.width == bitmap.Width() && snapshot.rows == bitmap.Height() &&
         snapshot.format == bitmap.PixelFormat();
}

} // namespace

TForm2::TForm2(TComponent *AOwner) : TForm(AOwner, "BrilloContraste") {
  Image23 = findComponent<TImage>("Image23");
  Image26 = findComponent<TImage>("Image26");
  Brightness = findComponent<TLabel>("Brightness");
  Contrast = findComponent<TLabel>("Contrast");
  ScrollBar1 = findComponent<TScrollBar>("ScrollBar1");
  ScrollBar2 = findComponent<TScrollBar>("ScrollBar2");
  Button2 = findComponent<TButton>("Button2");
  Button1 = findComponent<TButton>("Button1");
  Image23->Picture().LoadFromFile(":/images/buttonface.png");
  Image26->Picture().LoadFromFile(":/images/buttonface.png");
  // Used beside the palette over a maximised tool window, which must not cover it.
  keepAboveProgramWindows();
  bindEvents();
  finishCreate();
}

TForm2::~TForm2() = default;

void TForm2::bindEvents() {
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  ScrollBar1->OnChange = [this](TComponent *s) { ScrollBar1Change(s); };
  ScrollBar2->OnChange = [this](TComponent *s) { ScrollBar2Change(s); };
  Button1->OnClick = [this](TComponent *s) { Button1Click(s); };
  Button2->OnClick = [this](TComponent *s) { Button2Click(s); };
}

void TForm2::FormShow(TComponent *) {
  // Putting the bars back changes nothing in the picture.
  resettingBars_ = true;
  ScrollBar1->setPosition(kBrightnessAtRest);
  ScrollBar2->setPosition(kContrastAtRest);
  resettingBars_ = false;
  abandoned_ = false;
  const auto target = ActiveToolImage();
  if (!target)
    return;
  if (snapshot_) {
    // A copy from an earlier showing that no close step freed: reported, and this adjustment
    // is given up rather than mixing two pictures.
    snapshot_.reset();
    abandoned_ = true;
    ShowMessage("Internal Error");
    return;
  }
  takeSnapshot(*target->Image2);
}

bool TForm2::takeSnapshot(TImage &target) {
  snapshot_.reset();
  auto copy = std::make_unique<SnapshotRows>();
  copy->source = &target;
  copy->pictureSerial = target.Picture().serial();
  if (TBitmap *bitmap = operableBitmap(target.Picture())) {
    const PixelRows rows = bitmapRows(*bitmap);
    const size_t size = size_t(rows.height) * size_t(rows.rowBytes);
    bool obtained = memorySeam().available(size);
    if (obtained) {
      try {
        copy->bytes.resize(size);
      } catch (const std::bad_alloc &) {
        obtained = false;
      }
    }
    if (!obtained) {
      abandoned_ = true;
      ShowMessage("Error: Could not create auxiliar image");
      return false;
    }
    copy->rows = rows.height;
    copy->rowBytes = rows.rowBytes;
    copy->width = bitmap->Width();
    copy->format = bitmap->PixelFormat();
    for (int y = 0; y < rows.height; ++y)
      std::memcpy(copy->bytes.data() + size_t(y) * size_t(rows.rowBytes), rows.row(y), size_t(rows.rowBytes));
  }
  snapshot_ = std::move(copy);
  return true;
}

void TForm2::ScrollBar1Change(TComponent *) {
  barMoved();
}

void TForm2::ScrollBar2Change(TComponent *) {
  barMoved();
}

void TForm2::barMoved() {
  if (resettingBars_ || abandoned_)
    return;
  const auto target = ActiveToolImage();
  if (!target)
    return;
  const float contrast = contrastFactor(ScrollBar2->Position());
  const int brightness = ScrollBar1->Position();
  // A picture opened, restored or turned gray since the copy was taken gets a copy of its own
  // first, so the old picture is never written into the new one.
  TBitmap *bitmap = operableBitmap(target->Image2->Picture());
  if (!bitmap)
    return;
  if (!snapshot_ || !belongsTo(*snapshot_, *target->Image2, *bitmap))
    if (!takeSnapshot(*target->Image2))
      return;
  ApplyBrightnessContrast(target->Image2, *snapshot_, contrast, brightness);
}

void TForm2::ApplyBrightnessContrast(TImage *target, SnapshotRows &snapshot, float contrast, int brightness) {
  TBitmap *bitmap = operableBitmap(target->Picture());
  if (!bitmap)
    return;
  mapBytes(brightnessContrastTable(contrast, brightness), snapshot.view(), bitmapRows(*bitmap));
  bitmap->changed();
  target->Refresh();
}

void TForm2::Button1Click(TComponent *) {
  Close();
}

void TForm2::Button2Click(TComponent *) {
  restoreToolImage();
  Close();
}

void TForm2::FormClose(TComponent *, TCloseAction &) {
  snapshot_.reset();
  abandoned_ = false;
}
