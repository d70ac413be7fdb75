#pragma once
// TControl and TWinControl: a component with absolute geometry over one Qt widget.
#include "vcl/colors.h"
#include "vcl/component.h"
#include "vcl/font.h"
#include "vcl/messages.h"
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QMouseEvent;
class QWidget;
class TWinControl;
class TPopupMenu;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = int;
using TMouseEvent =
    std::function<void(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent *Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TComponent *Sender, int &Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TComponent *Sender, QChar &Key)>;

enum TCursor {
  crDefault = 0,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeAll = -22,
  crHandPoint = -21,
  crHourGlass = -11
};
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The few window messages the windows filter or send.
constexpr int WM_KEYDOWN = 0x0100;
constexpr int WM_SYSCOMMAND = 0x0112;
constexpr int WM_LBUTTONDOWN = 0x0201;
constexpr int WM_RBUTTONDOWN = 0x0204;
// The system command of a move as by a window's title bar, started by the mouse.
constexpr int SC_DRAGMOVE = 0xF012;

// A message as the application's message handler sees it: its number, the windowed control that
// receives it (a press on a graphic control is received by the control's windowed parent) and the
// pointer's screen position at the time of the message.
struct TMsg {
  int message = 0;
  TWinControl *hwnd = nullptr;
  QPoint pt;
};

// Qt's mouse buttons and modifiers in the classic terms.
TMouseButton mouseButtonOf(Qt::MouseButton button);
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Runs a piece of a handler at the boundary of Qt's event dispatch: an exception is shown by
// the application object and goes no further.
void vclGuard(const std::function<void()> &action);

class TControl : public TComponent {
  friend class TWinControl;
  VCL_CLASS(TControl)
public:
  TControl(TComponent *AOwner, QWidget *widget);
  ~TControl() override;

  QWidget *widget() const;
  // The widget carries the component's name, so inspection and accessibility tools find it.
  void setName(const QString &name) override;
  // What a screen reader says for a control that shows only a picture (buttons are otherwise
  // announced by their caption, other controls by their name).
  void setAccessibleName(const QString &name);
  TWinControl *Parent() const { return parent_; }
  virtual void setParent(TWinControl *parent);

  int Left() const { return bounds().x(); }
  int Top() const { return bounds().y(); }
  int Width() const { return bounds().width(); }
  int Height() const { return bounds().height(); }
  void setLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void setTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void setWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void setHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Position and size in the parent's client area, as the widget holds them.
  virtual QRect bounds() const;
  int ClientWidth() const { return clientSize().width(); }
  int ClientHeight() const { return clientSize().height(); }
  virtual void setClientWidth(int v) { setWidth(v); }
  virtual void setClientHeight(int v) { setHeight(v); }

  bool Visible() const { return visible_; }
  virtual void setVisible(bool visible);
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  virtual QString Caption() const { return caption_; }
  virtual void setCaption(const QString &caption);
  QString Text() const { return Caption(); }
  void setText(const QString &text) { setCaption(text); }

  TFont &Font() { return font_; }
  const TFont &Font() const { return font_; }
  TColor Color() const { return color_; }
  virtual void setColor(TColor color);
  TCursor Cursor() const { return cursor_; }
  void setCursor(TCursor cursor);
  QString Hint;
  bool ShowHint = false;
  TPopupMenu *PopupMenu = nullptr;

  // Runs OnClick, also for a hidden, covered or disabled control.
  virtual void Click();
  // Multiplies position, size and font by M/D, as the classic ScaleBy does.
  virtual void ScaleBy(int M, int D);
  void BringToFront();
  // Graphic controls (labels, images, speed buttons) stay below windowed siblings.
  virtual bool isWindowed() const { return true; }
  // Whether a press and release on the control makes a click (buttons click through Qt).
  virtual bool clicksOnRelease() const { return true; }
  // Whether the control's own widget should not see the mouse events (images, panels).
  virtual bool consumesMouse() const { return false; }
  // For a windowed control, client points are those of the area that holds its children (below a
  // form's menu bar).
  QPoint ScreenToClient(const QPoint &p) const;
  QPoint ClientToScreen(const QPoint &p) const;
  // Sends a message to the control. WM_SYSCOMMAND with SC_DRAGMOVE runs the move loop
  // (runMoveLoop) and returns when the left button is released; other messages do nothing.
  int Perform(int Msg, int WParam, long long LParam);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  bool setProperty(const QString &name, const DfmValue &value) override;
  // Also silences the widget: the signals that run the control's handlers (a click, an edit's
  // exit when hiding the window takes its focus) are no longer delivered.
  void Destroying() override;

  // Event-filter entry points, also used by tests to press on a control at a point.
  void mouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void mouseMove(TShiftState shift, int x, int y);
  void mouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
  virtual QSize clientSize() const { return bounds().size(); }
  virtual void applyFont();
  virtual void applyColor();
  // Where a child control's widget goes (a form's client area, a panel itself).
  bool fontSet_ = false;

private:
  friend class MouseFilter;
  friend void moveBeforePress(QWidget *widget, const QMouseEvent &press);
  // Where the last mouse move over the control was; none before the first or after the pointer left.
  std::optional<QPoint> lastPointer_;
  // Qt may free the widget first (with its parent's), so the control holds it weakly.
  struct WidgetRef;
  std::unique_ptr<WidgetRef> widget_;
  TWinControl *parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  // The caption of a control whose widget shows none, or not as given (labels drop the "&").
  QString caption_;
  TFont font_;
  TColor color_ = clBtnFace;
  TCursor cursor_ = crDefault;
  bool pressed_ = false;
};

class TWinControl : public TControl {
  VCL_CLASS(TWinControl)
public:
  TWinControl(TComponent *AOwner, QWidget *widget);
  ~TWinControl() override;
  int ControlCount() const { return int(controls_.size()); }
  TControl *Controls(int index) const { return controls_.at(size_t(index)); }
  // The widget that holds the children's widgets.
  virtual QWidget *clientWidget() const { return widget(); }
  // The top-most visible child control at a client point; nullptr when none.
  TControl *ControlAtPos(const QPoint &pos, bool allowDisabled = true) const;
  void ScaleBy(int M, int D) override;
  bool adoptChild(TComponent *child) override;
  void SetFocus();
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

private:
  friend class TControl;
  void insertControl(TControl *control);
  void removeControl(TControl *control);
  void restack();
  std::vector<TControl *> controls_;
};

// A control drawn on its parent without a window of its own.
class TGraphicControl : public TControl {
  VCL_CLASS(TGraphicControl)
public:
  using TControl::TControl;
  bool isWindowed() const override { return false; }
};

// The control that owns a widget, or nullptr.
TControl *controlOfWidget(const QWidget *widget);
// The windowed control that receives the mouse at a widget: the widget's own control when it is
// windowed, else the nearest windowed control that holds it.
TWinControl *windowedControlOf(const QWidget *widget);

// Before a press is handled: when the last mouse move the control at the widget saw was elsewhere,
// it first receives a move to the press's point, as Windows sends one to a window that comes up
// under a resting pointer (X11 sends none), so that no handler takes a press for one at an old place.
void moveBeforePress(QWidget *widget, const QMouseEvent &press);

// Integer scaling with rounding half away from zero, as MulDiv.
int MulDiv(int number, int numerator, int denominator);
