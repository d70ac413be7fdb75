#pragma once
// What the Sholl data window does to the Sholl window it was created with: it reads its mode,
// sets its current data set and clicks its buttons. Each data window drives its own Sholl window,
// never the newest one, and does nothing while it has none (a data window shown on its own).
#include "vcl/forms.h"

class ShollWindowLink {
public:
  void attach(TForm *window) { window_ = window; }
  TForm *window() const { return window_; }

  // Placement mode (RBSholl on); a data window without a Sholl window behaves as at launch, which
  // is in placement mode.
  bool placementMode() const;
  // The data window went down: RBF4A off.
  void dataWindowClosed() const;
  // LabelCellNum := n, LabelCell := "Data n".
  void setCurrentDataSet(int n) const;
  // Clicks one of the Sholl window's buttons: BtnBorraImagenCirculos, BtnRestaurarCirculos,
  // BorrarListas or BtnCircles.
  void click(const char *button) const;

private:
  // A component of the Sholl window; nullptr when there is no window or it has no such component.
  template <class T> T *find(const char *name) const;
  TForm *window_ = nullptr;
};
