// The Sholl window's show step and the placing of the circles: the drag with its red handle, the
// nudge keys and what the pointer's movement does.
#include "frame/nudge_keys.h"
#include "frame/window_chrome.h"
#include "sholl/MainForm.h"
#include "sholl/circles.h"
#include "vcl/sysutils.h"
#include <algorithm>
#include <vector>

namespace {

// Every Sholl window alive: the application's message handler offers each press to all of them,
// so that an older window keeps its drag after a newer one was shown.
std::vector<TForm1 *> &shollWindows() {
  static std::vector<TForm1 *> windows;
  return windows;
}

void offerToShollWindows(TMsg &msg, bool &handled) {
  const std::vector<TForm1 *> windows = shollWindows();
  for (TForm1 *w : windows) {
    if (handled)
      return;
    w->ApplicationMessageHook(msg, handled);
  }
}

} // namespace

void TForm1::FormShow(TComponent *) {
  if (!DragHandle) {
    DragHandle = new TPanel(this);
    DragHandle->setParent(this);
    DragHandle->setBevelOuter(bvNone);
    DragHandle->setCaption("");
    DragHandle->Hide();
  }
  auto &windows = shollWindows();
  if (std::find(windows.begin(), windows.end(), this) == windows.end())
    windows.push_back(this);
  Application->OnMessage = offerToShollWindows;
  LoadControlPositions(*this);
  BtnCalibration->Click();
}

void TForm1::forgetWindow() {
  auto &windows = shollWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void TForm1::ApplicationMessageHook(TMsg &Msg, bool &Handled) {
  if (!RBSholl->Checked() || RBF4A->Checked() || Msg.message != WM_LBUTTONDOWN || Msg.hwnd != this)
    return;
  // Only a press on the overlay itself: a panel or button above it keeps its clicks.
  if (ControlAtPos(ScreenToClient(Msg.pt), false) != ImageCirculos)
    return;
  Handled = true;
  DragCircleOverlay(ImageCirculos);
}

void TForm1::DragCircleOverlay(TControl *Overlay) {
  if (!RBSholl->Checked() || RBF4A->Checked() || !DragHandle)
    return;
  TWinControl *home = Overlay->Parent();
  const QSize size(Overlay->Width(), Overlay->Height());
  const QPoint handleAt = dragHandlePosition(QPoint(Overlay->Left(), Overlay->Top()), size);
  DragHandle->setParent(home);
  DragHandle->SetBounds(handleAt.x(), handleAt.y(), kDragHandleSize, kDragHandleSize);
  DragHandle->setColor(clRed);
  DragHandle->Show();
  DragHandle->BringToFront();
  // Inside the handle but outside its small area: the circles are out of sight while it moves.
  Overlay->setParent(DragHandle);
  Overlay->setLeft(DragHandle->Left());
  Overlay->setTop(DragHandle->Top());
  ReleaseCapture();
  DragHandle->Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);

  Overlay->setParent(home);
  const QPoint dropped = droppedOverlayPosition(QPoint(DragHandle->Left(), DragHandle->Top()), size);
  const DropBounds bounds{QPoint(Image6->Left(), Image6->Top()), Image2->Width(), size.height(),
                          QPoint(Image2->Left(), Image2->Top())};
  const QPoint placed = placeDroppedOverlay(dropped, bounds);
  Overlay->SetBounds(placed.x(), placed.y(), size.width(), size.height());
  DragHandle->Hide();
  Image1->BringToFront();
  LabelMorvane->BringToFront();
  LabelCabecera->BringToFront();
}

void TForm1::FormKeyDown(TComponent *, int &Key, TShiftState) {
  nudgeOverlay(*this, *ImageCirculos, Key);
}

void TForm1::ImageCirculosMouseMove(TComponent *, TShiftState, int X, int Y) {
  DataWindow.click("ButtonClose");
  if (RBF4A->Checked())
    return;
  LabelX->setCaption(IntToStr(X));
  LabelY->setCaption(IntToStr(Y));
  ImageCirculos->setCursor(RBCounter->Checked() ? crCross : crSizeNESW);
}

void TForm1::FormMouseMove(TComponent *, TShiftState, int, int) {
  DataWindow.click("ButtonClose");
  LabelX->setCaption("0");
  LabelY->setCaption("0");
  RBF4A->setChecked(false);
}
