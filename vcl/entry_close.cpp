#include "vcl/entry_close.h"
#include "vcl/controls.h"
#include "vcl/press_hold.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Sees the mouse events of the whole program. The platform's events reach a top-level QWindow first,
// which then hands them to its widgets; they are held back there, before a widget takes the focus or
// the press, and there the moves arrive also over widgets that do not follow the pointer. Events sent
// to a widget directly are looked at too.
class PressHoldFilter : public QObject {
public:
  explicit PressHoldFilter(QObject *parent) : QObject(parent) {}

  void arm(const QRect &place, QWidget *window) {
    window_ = window;
    hold_.arm(place);
    // Ahead of every other filter of the application: none of them sees a press held back, so that
    // no control first gets a move to the press's place and then no press.
    qApp->removeEventFilter(this);
    if (hold_.active())
      qApp->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    PressHold::Kind kind;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
      kind = PressHold::Press;
      break;
    case QEvent::MouseButtonDblClick:
      kind = PressHold::DoubleClick;
      break;
    case QEvent::MouseButtonRelease:
      kind = PressHold::Release;
      break;
    case QEvent::MouseMove:
      kind = PressHold::Move;
      break;
    default:
      return false;
    }
    if (!watched->isWidgetType() && !watched->isWindowType())
      return false;
    // Shown again, the window takes its own clicks; destroyed, it holds nothing back.
    if (!window_ || window_->isVisible())
      hold_.end();
    const auto *me = static_cast<QMouseEvent *>(event);
    const bool held = hold_.holdBack(kind, me->button(), me->globalPosition().toPoint());
    if (!hold_.active())
      qApp->removeEventFilter(this);
    return held;
  }

private:
  PressHold hold_;
  QPointer<QWidget> window_;
};

PressHoldFilter *pressHoldFilter() {
  // Goes with the application object.
  static QPointer<PressHoldFilter> filter;
  if (!filter)
    filter = new PressHoldFilter(qApp);
  return filter;
}

} // namespace

void closeOnPointerEntry(TControl &control, const std::function<void()> &close) {
  QWidget *widget = control.widget();
  const QPointer<QWidget> window = widget ? widget->window() : nullptr;
  const QRect place =
      widget && widget->isVisible() ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
  close();
  if (window && !window->isVisible() && !place.isEmpty() && qApp)
    pressHoldFilter()->arm(place, window);
}
