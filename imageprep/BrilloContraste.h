#pragma once
// The brightness and contrast window: two bars adjust the tool image live. Each adjustment is
// worked out afresh from a copy of the picture taken when the window was shown, so the bars can
// go back and forth without the changes piling up.
#include "imageprep/pixel_rows.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/scrollbar.h"
#include "vcl/stdctrls.h"
#include <memory>
#include <vector>

// The picture's rows as they were when the copy was taken, and which picture they came from.
struct SnapshotRows {
  std::vector<unsigned char> bytes;
  int rows = 0;
  int rowBytes = 0;
  const TImage *source = nullptr;
  unsigned long long pictureSerial = 0;
  int width = 0;
  TPixelFormat format = pf24bit;

  PixelRows view() { return {bytes.data(), rowBytes, rows, rowBytes}; }
};

class TForm2 : public TForm {
  VCL_CLASS(TForm2)
public:
  explicit TForm2(TComponent *AOwner);
  ~TForm2() override;

  TImage *Image23, *Image26;
  TLabel *Brightness, *Contrast;
  TScrollBar *ScrollBar1, *ScrollBar2;
  TButton *Button2, *Button1;

  void FormShow(TComponent *Sender);
  void ScrollBar1Change(TComponent *Sender);
  void ScrollBar2Change(TComponent *Sender);
  void Button1Click(TComponent *Sender);
  void Button2Click(TComponent *Sender);
  void FormClose(TComponent *Sender, TCloseAction &Action);
  // Every byte of the target's bitmap from the snapshot's byte at the same place: s × contrast +
  // brightness, held to 0..255; only rows and bytes that both have are touched.
  void ApplyBrightnessContrast(TImage *target, SnapshotRows &snapshot, float contrast, int brightness);

  // The copy held from the show step (or from the last change of picture under the window) to the
  // close step; none when there was no picture to copy or the copy could not be made.
  const SnapshotRows *snapshot() const { return snapshot_.get(); }

private:
  void bindEvents();
  void barMoved();
  // Copies the picture's rows; false, with the message shown, when the memory is not there.
  bool takeSnapshot(TImage &target);
  std::unique_ptr<SnapshotRows> snapshot_;
  // The copy could not be made: the bars do nothing until the window is shown again.
  bool abandoned_ = false;
  bool resettingBars_ = false;
};

extern TForm2 *Form2;
