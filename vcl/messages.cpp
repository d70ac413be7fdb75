// Keys as virtual-key codes, the modal move loop and the mouse capture.
#include "vcl/messages.h"
#include "vcl/controls.h"
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

int virtualKeyOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey; // the same codes
  switch (qtKey) {
  case Qt::Key_Backspace:
    return VK_BACK;
  case Qt::Key_Tab:
    return VK_TAB;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return VK_RETURN;
  case Qt::Key_Escape:
    return VK_ESCAPE;
  case Qt::Key_Space:
    return VK_SPACE;
  case Qt::Key_Left:
    return VK_LEFT;
  case Qt::Key_Up:
    return VK_UP;
  case Qt::Key_Right:
    return VK_RIGHT;
  case Qt::Key_Down:
    return VK_DOWN;
  case Qt::Key_Delete:
    return VK_DELETE;
  default:
    return 0;
  }
}

namespace {

std::function<void(TControl &)> &moveLoopObserver() {
  static std::function<void(TControl &)> observer;
  return observer;
}

// Sees every input event of the program while the loop runs. The pointer is followed from the
// events the windows receive (a press taken by the loop leaves the window no widget to hand the
// moves to) and from those on their way to a widget; only the latter are stopped, so that the
// windows' own bookkeeping of the pointer stays right.
class MoveLoopFilter : public QObject {
public:
  MoveLoopFilter(TControl &control, QEventLoop &loop)
      : control_(control), loop_(loop), start_(control.Left(), control.Top()), grab_(QCursor::pos()) {}
  bool cancelled = false;
  bool ended = false;

  bool eventFilter(QObject *watched, QEvent *event) override {
    const bool toWidget = watched->isWidgetType();
    if (!toWidget && !watched->isWindowType())
      return false;
    switch (event->type()) {
    case QEvent::MouseMove:
      follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
      return toWidget;
    case QEvent::MouseButtonRelease: {
      auto *me = static_cast<QMouseEvent *>(event);
      if (me->button() == Qt::LeftButton) {
        follow(me->globalPosition().toPoint());
        end();
      }
      return toWidget;
    }
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !ended) {
        cancelled = true;
        control_.SetBounds(start_.x(), start_.y(), control_.Width(), control_.Height());
        end();
      }
      return toWidget;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Wheel:
      return toWidget;
    default:
      return false;
    }
  }

private:
  void follow(const QPoint &global) {
    if (ended)
      return;
    const QPoint to = start_ + (global - grab_);
    control_.SetBounds(to.x(), to.y(), control_.Width(), control_.Height());
  }
  void end() {
    ended = true;
    loop_.quit();
  }
  TControl &control_;
  QEventLoop &loop_;
  QPoint start_;
  QPoint grab_;
};

} // namespace

void setMoveLoopObserver(std::function<void(TControl &)> observer) {
  moveLoopObserver() = std::move(observer);
}

bool runMoveLoop(TControl &control) {
  QEventLoop loop;
  MoveLoopFilter filter(control, loop);
  qApp->installEventFilter(&filter);
  if (control.widget())
    control.widget()->repaint();
  if (moveLoopObserver())
    moveLoopObserver()(control);
  // A button released before the loop began (a quick click) leaves nothing to follow; the observer
  // of a test posts its own release instead.
  else if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
    filter.ended = true;
  if (!filter.ended)
    loop.exec();
  qApp->removeEventFilter(&filter);
  return !filter.cancelled;
}

void ReleaseCapture() {
  if (QWidget *grabber = QWidget::mouseGrabber())
    grabber->releaseMouse();
}
