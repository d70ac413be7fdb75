/*
 * Bridges components to Qt widgets. Each TControl owns one QWidget, tagged with a pointer back to
 * the control, and a MouseFilter on that widget turns Qt mouse and hover events into the control's
 * mouseDown, mouseMove and mouseUp calls and its handlers. TWinControl keeps an ordered list of
 * child controls whose widgets live in its client widget; restack and ControlAtPos both treat
 * windowed children as lying above graphic ones. Geometry is stored in the widget itself, and a
 * control takes its parent's font until it sets its own. Form-resource properties go through
 * tables that fall back to the base class.
 */
#include "vcl/controls.h"
#include "vcl/menus.h"
#include "vcl/property_values.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0)
    return -1;
  // Exact in 64 bits; halves round away from zero; a result that does not fit gives -1.
  long long product = (long long)number * numerator;
  long long magnitude = std::llabs(product), divisor = std::llabs((long long)denominator);
  // MulDiv(5, 3, 2) has the product 15, and (15 + 1) / 2 gives 8.
  long long q = (magnitude + divisor / 2) / divisor;
  if (q > INT_MAX)
    return -1;
  // The sign is applied after the magnitude is rounded, so MulDiv(-5, 3, 2) gives -8.
  return (product < 0) != (denominator < 0) ? -int(q) : int(q);
}

TShiftState shiftStateOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier)
    s |= ssShift;
  if (mods & Qt::AltModifier)
    s |= ssAlt;
  if (mods & Qt::ControlModifier)
    s |= ssCtrl;
  if (buttons & Qt::LeftButton)
    s |= ssLeft;
  if (buttons & Qt::RightButton)
    s |= ssRight;
  if (buttons & Qt::MiddleButton)
    s |= ssMiddle;
  return s;
}

TMouseButton mouseButtonOf(Qt::MouseButton b) {
  switch (b) {
  case Qt::RightButton:
    return mbRight;
  case Qt::MiddleButton:
    return mbMiddle;
  // Any other button, including the extra side buttons, is reported as mbLeft.
  default:
    return mbLeft;
  }
}

// The control's own point for the pointer at p over its widget, or false when the move is not the
// control's: a form sees the pointer only over its own background, a move over one of its controls
// (also one the control leaves unhandled, such as a button's) is that control's.
static bool pointOfMove(const TControl *control, QPoint &p) {
  // Only a control whose client widget differs from its widget can hand the move on to a child. p
  // is first mapped into client coordinates because ControlAtPos works in them.
  if (auto *w = dynamic_cast<const TWinControl *>(control); w && w->clientWidget() != w->widget()) {
    p = w->clientWidget()->mapFrom(w->widget(), p);
    if (w->ControlAtPos(p))
      return false;
  }
  return true;
}

// Sends a mouse move at the press point when the pointer was last seen elsewhere, so handlers see
// the pointer arrive before the press.
void moveBeforePress(QWidget *widget, const QMouseEvent &press) {
  TControl *control = controlOfWidget(widget);
  if (!control || control->destroying())
    return;
  QPoint p = press.position().toPoint();
  // After a Leave has cleared lastPointer_, no point equals it, so the move is sent.
  if (!pointOfMove(control, p) || control->lastPointer_ == p)
    return;
  // The move comes before the button goes down.
  const TShiftState shift = shiftStateOf(press.modifiers(), press.buttons() & ~press.button());
  // press.buttons() already includes the button being pressed; taking it out gives the buttons
  // held before the press, so a plain left press reports no buttons.
  vclGuard([&] { control->mouseMove(shift, p.x(), p.y()); });
}

// Turns the widget's mouse events into the control's events.
class MouseFilter : public QObject {
public:
  // The filter is parented to the widget, so Qt frees it together with the widget.
  explicit MouseFilter(TControl *control) : QObject(control->widget()), control_(control) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != control_->widget())
      return false;
    // A control being destroyed runs no handler: they may reach into its freed window.
    if (control_->destroying())
      return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto *me = static_cast<QMouseEvent *>(event);
      // Double clicks get the extra move as well, and both kinds of press go through mouseDown.
      moveBeforePress(control_->widget(), *me);
      TShiftState shift = shiftStateOf(me->modifiers(), me->buttons());
      // A double click reaches mouseDown as a press with ssDouble in its shift state, and
      // OnDblClick runs after it.
      if (event->type() == QEvent::MouseButtonDblClick)
        shift |= ssDouble;
      QPoint p = me->position().toPoint();
      vclGuard([&] { control_->mouseDown(mouseButtonOf(me->button()), shift, p.x(), p.y()); });
      if (event->type() == QEvent::MouseButtonDblClick && control_->OnDblClick)
        vclGuard([&] { control_->OnDblClick(control_); });
      // Returning true stops Qt's own handling of the event; a control that does not consume the
      // mouse lets its widget react as usual.
      return control_->consumesMouse();
    }
    case QEvent::MouseMove: {
      auto *me = static_cast<QMouseEvent *>(event);
      QPoint p = me->position().toPoint();
      // A move over a child control belongs to that child, so the event passes on untouched.
      if (!pointOfMove(control_, p))
        return false;
      vclGuard([&] { control_->mouseMove(shiftStateOf(me->modifiers(), me->buttons()), p.x(), p.y()); });
      return control_->consumesMouse();
    }
    case QEvent::MouseButtonRelease: {
      auto *me = static_cast<QMouseEvent *>(event);
      // Releases are not filtered through pointOfMove: the widget that took the press receives the
      // release under Qt's implicit mouse grab.
      QPoint p = me->position().toPoint();
      vclGuard([&] {
        // For a release, me->buttons() no longer includes the released button, so a plain left
        // release reports no buttons.
        control_->mouseUp(mouseButtonOf(me->button()), shiftStateOf(me->modifiers(), me->buttons()), p.x(),
                          p.y());
      });
      return control_->consumesMouse();
    }
    case QEvent::Enter:
      if (control_->OnMouseEnter)
        vclGuard([&] { control_->OnMouseEnter(control_); });
      // Enter and Leave are never consumed, so the widget still sees them.
      return false;
    case QEvent::Leave:
      // Wherever the pointer comes back, a press there is not taken for one at the old place.
      control_->lastPointer_.reset();
      if (control_->OnMouseLeave)
        vclGuard([&] { control_->OnMouseLeave(control_); });
      return false;
    default:
      return false;
    }
  }

private:
  TControl *control_;
};

// Name of the dynamic Qt property that holds the owning TControl as a void pointer.
static const char kControlProperty[] = "vclControl";

TControl *controlOfWidget(const QWidget *widget) {
  if (!widget)
    return nullptr;
  // A widget without the property gives an invalid QVariant, whose void pointer value is null.
  return static_cast<TControl *>(widget->property(kControlProperty).value<void *>());
}

TWinControl *windowedControlOf(const QWidget *widget) {
  // Walks up from the widget through its parents and returns the first windowed control it meets,
  // or nullptr.
  for (const QWidget *w = widget; w; w = w->parentWidget())
    if (TControl *c = controlOfWidget(w); c && c->isWindowed())
      return dynamic_cast<TWinControl *>(c);
  return nullptr;
}

// A QPointer becomes null when Qt deletes the widget, for instance together with its parent, so
// widget() never hands out a freed widget.
struct TControl::WidgetRef {
  QPointer<QWidget> widget;
};

TControl::TControl(TComponent *AOwner, QWidget *widget)
    : TComponent(AOwner), widget_(std::make_unique<WidgetRef>(WidgetRef{widget})) {
  // Any change made through this control's font marks the font as set, which stops setParent from
  // copying the parent's font over it.
  font_.onChanged = [this] {
    fontSet_ = true;
    applyFont();
  };
  if (widget) {
    widget->setProperty(kControlProperty, QVariant::fromValue<void *>(this));
    // With mouse tracking on, mouseMove also runs when no button is held.
    widget->installEventFilter(new MouseFilter(this));
    widget->setMouseTracking(true);
    // The widget holds the control's geometry; a control starts without size, where Qt gives its
    // widgets a default one.
    widget->setGeometry(0, 0, 0, 0);
  }
}

TControl::~TControl() {
  // Owned components are freed while this control's widget still exists, since their widgets may
  // be children of it.
  destroyComponents();
  if (parent_)
    parent_->removeControl(this);
  if (QWidget *w = widget()) {
    // The property is cleared before the delete, so controlOfWidget no longer leads to this
    // control while it is half destroyed.
    w->setProperty(kControlProperty, QVariant());
    delete w;
  }
}

void TControl::Destroying() {
  TComponent::Destroying();
  // Blocking signals keeps the widget's Qt signals, such as a button's clicked, from reaching
  // handlers during teardown.
  if (QWidget *w = widget())
    w->blockSignals(true);
}

QWidget *TControl::widget() const {
  return widget_->widget.data();
}

void TControl::setName(const QString &name) {
  TComponent::setName(name);
  if (!widget())
    return;
  widget()->setObjectName(name);
  // Edits, images, tables and lists have no caption to be announced by: they go by their name.
  if (!qobject_cast<QAbstractButton *>(widget()) && !qobject_cast<QLabel *>(widget()))
    widget()->setAccessibleName(name);
}

void TControl::setAccessibleName(const QString &name) {
  if (widget())
    widget()->setAccessibleName(name);
}

void TControl::setParent(TWinControl *parent) {
  if (parent_ == parent)
    return;
  if (parent_)
    parent_->removeControl(this);
  parent_ = parent;
  if (QWidget *w = widget()) {
    // The control keeps its place and size across the change of parent.
    const QRect geometry = w->geometry();
    // QWidget::setParent leaves the widget hidden, hence the explicit setVisible afterwards; the
    // saved geometry is reapplied after the move.
    w->setParent(parent ? parent->clientWidget() : nullptr);
    w->setGeometry(geometry);
    w->setVisible(visible_);
  }
  if (parent_) {
    if (!fontSet_) {
      // The handler is detached while Assign runs, so copying the parent's font does not count as
      // the control setting its own. It is then put back and the font is applied.
      font_.onChanged = nullptr;
      font_.Assign(parent_->Font());
      font_.onChanged = [this] {
        fontSet_ = true;
        applyFont();
      };
      applyFont();
    }
    // The control is appended, so after restack it is on top of its tier.
    parent_->insertControl(this);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes are clamped to zero; the position is used as given.
  if (QWidget *w = widget())
    w->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

QRect TControl::bounds() const {
  const QWidget *w = widget();
  return w ? w->geometry() : QRect();
}

// Qt passes the focus of a widget that hides or is disabled on to the next one in the chain, often
// an edit whose text the next key would replace: the window itself takes it instead.
static void giveFocusToWindow(QWidget *leaving) {
  // A top-level window has nowhere to pass the focus to and is left alone.
  if (!leaving || leaving->isWindow())
    return;
  QWidget *window = leaving->window();
  QWidget *focus = window->focusWidget();
  // Acts only when the focus sits on the leaving widget or inside it; otherwise the focus stays
  // where it is.
  if (focus && (focus == leaving || leaving->isAncestorOf(focus)))
    window->setFocus(Qt::OtherFocusReason);
}

void TControl::setVisible(bool visible) {
  // The focus moves before the widget hides, before Qt can choose a successor.
  if (!visible)
    giveFocusToWindow(widget());
  visible_ = visible;
  if (widget())
    widget()->setVisible(visible);
}

void TControl::setEnabled(bool enabled) {
  if (!enabled)
    giveFocusToWindow(widget());
  enabled_ = enabled;
  if (widget())
    widget()->setEnabled(enabled);
}

void TControl::setCaption(const QString &caption) {
  caption_ = caption;
}

void TControl::setColor(TColor color) {
  color_ = color;
  applyColor();
}

// The base control shows no colour; color_ is only stored.
void TControl::applyColor() {}

void TControl::applyFont() {
  if (!widget())
    return;
  widget()->setFont(font_.toQFont());
  QPalette pal = widget()->palette();
  QColor c = toQColor(font_.Color());
  // The colour goes to three palette roles, so labels, button captions and text editors all draw
  // in it.
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  widget()->setPalette(pal);
}

void TControl::setCursor(TCursor cursor) {
  cursor_ = cursor;
  if (!widget())
    return;
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (cursor) {
  case crCross:
    shape = Qt::CrossCursor;
    break;
  case crIBeam:
    shape = Qt::IBeamCursor;
    break;
  case crSizeNESW:
    shape = Qt::SizeBDiagCursor;
    break;
  case crSizeAll:
    shape = Qt::SizeAllCursor;
    break;
  case crHandPoint:
    shape = Qt::PointingHandCursor;
    break;
  case crHourGlass:
    shape = Qt::WaitCursor;
    break;
  // A cursor with no case here shows the arrow.
  default:
    break;
  }
  widget()->setCursor(shape);
}

void TControl::Click() {
  if (OnClick)
    OnClick(this);
}

void TControl::ScaleBy(int M, int D) {
  const QRect r = bounds();
  // The edges are scaled rather than the size, so neighbouring controls stay flush. Left 10 and
  // width 15 scaled by 3/2 give left 15, and the right edge 25 becomes 38, so the width is 23.
  int l = MulDiv(r.x(), M, D), t = MulDiv(r.y(), M, D);
  int w = MulDiv(r.x() + r.width(), M, D) - l, h = MulDiv(r.y() + r.height(), M, D) - t;
  SetBounds(l, t, w, h);
  font_.setSize(MulDiv(font_.Size(), M, D));
}

void TControl::BringToFront() {
  if (!parent_) {
    // A window comes up in front, restored if minimised, and is the active one at once: a message
    // box shown next is owned by it and stays with it, where X11 would report the activation later.
    if (QWidget *w = widget(); w && w->isVisible()) {
      // A minimised window is restored first, because raising it alone would leave it minimised.
      if (w->isMinimized())
        w->showNormal();
      w->raise();
      w->activateWindow();
      QApplication::setActiveWindow(w);
    }
    return;
  }
  // For a child, moving it to the end of its parent's list and restacking puts it on top of its
  // own tier; a graphic control still stays below every windowed sibling.
  auto &list = parent_->controls_;
  list.erase(std::find(list.begin(), list.end(), this));
  list.push_back(this);
  parent_->restack();
}

static const QWidget *clientAreaOf(const TControl *control) {
  if (auto *w = dynamic_cast<const TWinControl *>(control))
    return w->clientWidget();
  return control->widget();
}

QPoint TControl::ScreenToClient(const QPoint &p) const {
  // Windowed controls map through their client widget and others through their widget; with no
  // widget the point comes back unchanged.
  const QWidget *area = clientAreaOf(this);
  return area ? area->mapFromGlobal(p) : p;
}
QPoint TControl::ClientToScreen(const QPoint &p) const {
  const QWidget *area = clientAreaOf(this);
  return area ? area->mapToGlobal(p) : p;
}

int TControl::Perform(int Msg, int WParam, long long) {
  // Only the drag-move system command is acted on, and every message returns 0.
  if (Msg == WM_SYSCOMMAND && WParam == SC_DRAGMOVE)
    runMoveLoop(*this);
  return 0;
}

// pressed_ remembers a left press, so that mouseUp can tell a click from a release whose press
// began elsewhere.
void TControl::mouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft)
    pressed_ = true;
  if (OnMouseDown)
    OnMouseDown(this, button, shift, x, y);
}

void TControl::mouseMove(TShiftState shift, int x, int y) {
  lastPointer_ = QPoint(x, y);
  if (OnMouseMove)
    OnMouseMove(this, shift, x, y);
}

void TControl::mouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Read before pressed_ is cleared, and only for the left button.
  bool wasPressed = pressed_ && button == mbLeft;
  if (button == mbLeft)
    pressed_ = false;
  if (OnMouseUp)
    OnMouseUp(this, button, shift, x, y);
  // The popup opens at the release point, converted to screen coordinates.
  if (button == mbRight && PopupMenu) {
    QPoint global = ClientToScreen(QPoint(x, y));
    PopupMenu->Popup(global.x(), global.y());
  }
  // Click runs only when a left press ends in a release inside the control; an x equal to Width()
  // already lies outside.
  if (wasPressed && clicksOnRelease() && x >= 0 && y >= 0 && x < Width() && y < Height())
    Click();
}

// Properties every control reads from a form resource.
static const Property<TControl> controlProperties[] = {
    {"Left", [](TControl &c, const DfmValue &v) { c.setLeft(v.toInt()); }},
    {"Top", [](TControl &c, const DfmValue &v) { c.setTop(v.toInt()); }},
    {"Width", [](TControl &c, const DfmValue &v) { c.setWidth(v.toInt()); }},
    {"Height", [](TControl &c, const DfmValue &v) { c.setHeight(v.toInt()); }},
    {"ClientWidth", [](TControl &c, const DfmValue &v) { c.setClientWidth(v.toInt()); }},
    {"ClientHeight", [](TControl &c, const DfmValue &v) { c.setClientHeight(v.toInt()); }},
    {"Caption", [](TControl &c, const DfmValue &v) { c.setCaption(v.text); }},
    {"Text", [](TControl &c, const DfmValue &v) { c.setCaption(v.text); }},
    {"Visible", [](TControl &c, const DfmValue &v) { c.setVisible(v.isTrue()); }},
    {"Enabled", [](TControl &c, const DfmValue &v) { c.setEnabled(v.isTrue()); }},
    {"Color",
     [](TControl &c, const DfmValue &v) {
       // A value readColor cannot read leaves the control's colour unchanged.
       TColor color;
       if (readColor(v, color))
         c.setColor(color);
     }},
    {"Font.Name", [](TControl &c, const DfmValue &v) { c.Font().setName(v.text); }},
    {"Font.Height", [](TControl &c, const DfmValue &v) { c.Font().setHeight(v.toInt()); }},
    {"Font.Size", [](TControl &c, const DfmValue &v) { c.Font().setSize(v.toInt()); }},
    {"Font.Color",
     [](TControl &c, const DfmValue &v) {
       TColor color;
       if (readColor(v, color))
         c.Font().setColor(color);
     }},
    {"Font.Style", [](TControl &c, const DfmValue &v) { c.Font().setStyle(readFontStyle(v)); }},
    {"Cursor", [](TControl &c, const DfmValue &v) { c.setCursor(readCursor(v, c.Cursor())); }},
    {"Hint", [](TControl &c, const DfmValue &v) { c.Hint = v.text; }},
    {"PopupMenu",
     [](TControl &c, const DfmValue &v) {
       // The menu is looked up through the owner's findComponent, which throws when it is missing
       // or has another class.
       c.PopupMenu = c.Owner() ? c.Owner()->findComponent<TPopupMenu>(v.text) : nullptr;
     }},
    {"ShowHint", [](TControl &c, const DfmValue &v) { c.ShowHint = v.isTrue(); }},
    // Layout and styling that the absolute geometry and the widget's own look make moot.
    {"Font.Charset"},
    {"Font.Pitch"},
    {"ParentFont"},
    {"ParentColor"},
    {"ParentShowHint"},
    {"ParentBackground"},
    {"ParentDoubleBuffered"},
    {"DoubleBuffered"},
    {"TabOrder"},
    {"TabStop"},
    {"Margins.Left"},
    {"Margins.Top"},
    {"Margins.Right"},
    {"Margins.Bottom"},
    {"ExplicitLeft"},
    {"ExplicitTop"},
    {"ExplicitWidth"},
    {"ExplicitHeight"},
    {"Anchors"},
    {"Align"},
    {"StyleElements"},
    {"Constraints.MinWidth"},
    {"Constraints.MinHeight"},
};

bool TControl::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, controlProperties, name, value) || TComponent::setProperty(name, value);
}

TWinControl::TWinControl(TComponent *AOwner, QWidget *widget) : TControl(AOwner, widget) {}

// The children's parent_ is cleared first, so when ~TControl then frees the owned controls, their
// destructors do not call removeControl on this list.
TWinControl::~TWinControl() {
  for (TControl *c : controls_)
    c->parent_ = nullptr;
}

void TWinControl::insertControl(TControl *control) {
  controls_.push_back(control);
  restack();
}

void TWinControl::removeControl(TControl *control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  // A control that is not in the list is ignored.
  if (it != controls_.end())
    controls_.erase(it);
}

void TWinControl::restack() {
  // Graphic controls first (lowest), then windowed ones, each tier in list order.
  for (TControl *c : controls_)
    if (!c->isWindowed() && c->widget())
      c->widget()->raise();
  // These are raised after every graphic control, so the last windowed control in the list ends on
  // top of all.
  for (TControl *c : controls_)
    if (c->isWindowed() && c->widget())
      c->widget()->raise();
}

TControl *TWinControl::ControlAtPos(const QPoint &pos, bool allowDisabled) const {
  // Windowed controls lie above graphic ones; within a tier the later one is on top.
  for (int tier = 0; tier < 2; ++tier)
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      TControl *c = *it;
      // Tier 0 looks at windowed controls and tier 1 at graphic ones; each tier is walked from the
      // end of the list, so the topmost match wins.
      if (c->isWindowed() != (tier == 0))
        continue;
      // Hidden controls never match, and disabled ones match only when allowDisabled is set.
      if (!c->Visible() || (!allowDisabled && !c->Enabled()))
        continue;
      // pos is in the parent's client coordinates, the same ones as each child's Left and Top.
      if (QRect(c->Left(), c->Top(), c->Width(), c->Height()).contains(pos))
        return c;
    }
  return nullptr;
}

void TWinControl::ScaleBy(int M, int D) {
  // The children are scaled after the parent, each from its own bounds.
  TControl::ScaleBy(M, D);
  for (TControl *c : controls_)
    c->ScaleBy(M, D);
}

void TWinControl::SetFocus() {
  if (widget())
    widget()->setFocus();
}

bool TWinControl::adoptChild(TComponent *child) {
  auto *control = dynamic_cast<TControl *>(child);
  if (!control)
    return false;
  // Anything that is not a TControl returns false. A control becomes a child through setParent,
  // which also gives it the parent's font when it has none of its own and restacks the parent.
  control->setParent(this);
  return true;
}
