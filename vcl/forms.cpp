#include "vcl/forms.h"
#include "vcl/dfm.h"
#include "vcl/menus.h"
#include "vcl/os/seams.h"
#include "vcl/property_values.h"
#include "vcl/register.h"
#include "vcl/screen_area.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <algorithm>

TApplication *Application = nullptr;
static TScreen theScreen;
TScreen *Screen = &theScreen;

void vclGuard(const std::function<void()> &action) {
  try {
    action();
  } catch (const std::exception &e) {
    if (Application)
      Application->ShowException(e);
    else
      qWarning("unhandled exception: %s", e.what());
  } catch (...) {
    if (Application)
      Application->ShowException(Exception(QString()));
  }
}

class FormWidget : public QWidget {
public:
  explicit FormWidget(TForm *form) : form_(form) { setAttribute(Qt::WA_DeleteOnClose, false); }
  void detach() { form_ = nullptr; }

protected:
  void showEvent(QShowEvent *event) override {
    QWidget::showEvent(event);
    if (form_ && !form_->destroying() && !event->spontaneous())
      vclGuard([&] { form_->widgetShown(); });
  }
  void changeEvent(QEvent *event) override {
    QWidget::changeEvent(event);
    if (form_ && !form_->destroying() && event->type() == QEvent::ActivationChange && isActiveWindow() &&
        form_->OnActivate)
      vclGuard([&] { form_->OnActivate(form_); });
  }
  void closeEvent(QCloseEvent *event) override {
    // The form decides: its Close hides it or ends the program.
    event->ignore();
    if (form_ && !form_->destroying())
      vclGuard([&] { form_->widgetCloseRequested(); });
  }
  void resizeEvent(QResizeEvent *event) override {
    QWidget::resizeEvent(event);
    if (form_)
      form_->widgetResized();
  }

private:
  TForm *form_;
};

TForm::TForm(TComponent *AOwner, const QString &resourceName)
    : TWinControl(AOwner, new FormWidget(this)), form_(static_cast<FormWidget *>(widget())) {
  registerStandardComponents();
  // A window that was given no bounds is sized and placed by Qt and the window manager when shown.
  form_->setAttribute(Qt::WA_Resized, false);
  form_->setAttribute(Qt::WA_Moved, false);
  client_ = new QWidget(form_);
  client_->setObjectName("client");
  // The pointer over the form's own background reaches the form's OnMouseMove.
  client_->setMouseTracking(true);
  form_->setAttribute(Qt::WA_QuitOnClose, false);
  setColor(clBtnFace);
  Font().setName("Tahoma");
  Font().setHeight(-11);
  fontSet_ = false;
  if (!resourceName.isEmpty())
    loadFormResource(this, ":/forms/" + resourceName + ".dfm");
  form_->setObjectName(Name());
  form_->setAccessibleName(Caption());
  loading_ = false;
  // A form is hidden until it is shown, whatever its resource says (finishCreate shows it then).
  TControl::setVisible(false);
}

// Hands the keys typed in a form to the form's OnKeyDown before its focused control sees them.
class KeyPreviewFilter : public QObject {
public:
  explicit KeyPreviewFilter(TForm *form) : form_(form) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !form_->OnKeyDown ||
        form_->destroying())
      return false;
    auto *widget = static_cast<QWidget *>(watched);
    QWidget *window = form_->widget();
    if (widget->window() != window)
      return false;
    // Only the first delivery: a key the focused widget leaves goes on to its parents.
    QWidget *focus = window->focusWidget();
    if (focus ? widget != focus : widget != window)
      return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    int key = virtualKeyOf(ke->key());
    if (key == 0)
      return false;
    vclGuard([&] { form_->OnKeyDown(form_, key, shiftStateOf(ke->modifiers(), Qt::NoButton)); });
    return key == 0;
  }

private:
  TForm *form_;
};

void TForm::setKeyPreview(bool preview) {
  if (preview == KeyPreview())
    return;
  if (preview) {
    keyPreview_ = std::make_unique<KeyPreviewFilter>(this);
    qApp->installEventFilter(keyPreview_.get());
  } else {
    keyPreview_.reset();
  }
}

TWinControl *TForm::ActiveControl() const {
  QWidget *focus = form_->focusWidget();
  TWinControl *control = windowedControlOf(focus);
  return control == this ? nullptr : control;
}

bool TForm::textEntryFocused() const {
  QWidget *focus = form_->focusWidget();
  if (!focus)
    return false;
  if (auto *combo = qobject_cast<QComboBox *>(focus))
    return combo->isEditable();
  return qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) ||
         qobject_cast<QPlainTextEdit *>(focus);
}

TForm::~TForm() {
  // Hiding the window moves the focus out of it (an edit's exit handler would run) and may
  // activate another window: none of this window's handlers runs any more.
  Destroying();
  keyPreview_.reset();
  form_->detach();
  form_->hide();
}

void TForm::finishCreate() {
  if (OnCreate)
    vclGuard([&] { OnCreate(this); });
  if (designVisible_)
    vclGuard([&] { Show(); });
}

QString TForm::Caption() const {
  return form_->windowTitle();
}

void TForm::setCaption(const QString &caption) {
  form_->setWindowTitle(caption);
  // A window is announced by its title.
  form_->setAccessibleName(caption);
}

void TForm::placeOnFirstShow() {
  if (placed_)
    return;
  placed_ = true;
  if (Position == poScreenCenter || Position == poDesktopCenter || Position == poMainFormCenter ||
      Position == poOwnerFormCenter) {
    // Centred, frame and all, in the area the desktop leaves to windows; a window larger than
    // that keeps its title bar on the screen.
    const QRect area = screenSeam().available();
    const QMargins &m = kWindowFrameAllowance;
    const int w = Width() + m.left() + m.right(), h = Height() + m.top() + m.bottom();
    SetBounds(area.left() + std::max(0, (area.width() - w) / 2) + m.left(),
              area.top() + std::max(0, (area.height() - h) / 2) + m.top(), Width(), Height());
  }
}

QRect TForm::restoredGeometry() const {
  // Large enough for the controls laid out for this screen (panels moved to its right edge, rows
  // moved below the data panel), within the area the desktop leaves to windows.
  const int menuHeight = Height() - ClientHeight();
  QSize size = bounds_.size();
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl *c = Controls(i);
    if (c->Visible())
      size = size.expandedTo(QSize(c->Left() + c->Width(), menuHeight + c->Top() + c->Height()));
  }
  const QRect room = screenSeam().available().marginsRemoved(kWindowFrameAllowance);
  return keptOnScreen(QRect(bounds_.topLeft(), size.boundedTo(room.size())), room);
}

void TForm::setVisible(bool visible) {
  if (loading_) {
    designVisible_ = visible;
    return;
  }
  bool wasVisible = form_->isVisible();
  TControl::setVisible(visible);
  if (visible) {
    if (!wasVisible)
      placeOnFirstShow();
    if (windowState_ == wsMaximized) {
      // Once: a window hidden while maximised keeps the place it had before.
      if (!wasVisible && !form_->isMaximized())
        form_->setGeometry(restoredGeometry());
      form_->showMaximized();
    } else {
      form_->show();
    }
    form_->raise();
    form_->activateWindow();
  } else {
    form_->hide();
    if (wasVisible && OnHide)
      OnHide(this);
  }
}

void TForm::SetBounds(int left, int top, int width, int height) {
  bounds_ = QRect(left, top, std::max(0, width), std::max(0, height));
  TControl::SetBounds(left, top, width, height);
  int menuHeight = 0;
  if (menu_ && menu_->menuBar()) {
    menuHeight = menu_->menuBar()->sizeHint().height();
    menu_->menuBar()->setGeometry(0, 0, width, menuHeight);
  }
  client_->setGeometry(0, menuHeight, width, std::max(0, height - menuHeight));
}

QSize TForm::clientSize() const {
  return client_->size();
}

void TForm::setClientWidth(int v) {
  setWidth(v);
}

void TForm::setClientHeight(int v) {
  int menuHeight = menu_ && menu_->menuBar() ? menu_->menuBar()->sizeHint().height() : 0;
  setHeight(v + menuHeight);
}

void TForm::applyColor() {
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, toQColor(Color()));
  client_->setPalette(pal);
  client_->setAutoFillBackground(true);
  form_->setPalette(pal);
  form_->setAutoFillBackground(true);
}

void TForm::ScaleBy(int M, int D) {
  // A form keeps its place; its client size, font and controls scale.
  int w = MulDiv(ClientWidth(), M, D), h = MulDiv(ClientHeight(), M, D);
  Font().setSize(MulDiv(Font().Size(), M, D));
  for (int i = 0; i < ControlCount(); ++i)
    Controls(i)->ScaleBy(M, D);
  setClientWidth(w);
  setClientHeight(h);
}

void TForm::setWindowState(TWindowState state) {
  windowState_ = state;
  if (loading_ || !form_->isVisible())
    return;
  if (state == wsMaximized)
    form_->showMaximized();
  else if (state == wsMinimized)
    form_->showMinimized();
  else
    form_->showNormal();
}

void TForm::setMenu(TMainMenu *menu) {
  // The menu bar takes its room above the client area, which keeps its size.
  int client = ClientHeight();
  menu_ = menu;
  if (menu_)
    menu_->attachTo(form_);
  setClientHeight(client);
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery)
    OnCloseQuery(this, canClose);
  if (!canClose)
    return;
  bool isMain = Application && Application->MainForm() == this;
  TCloseAction action = isMain ? caFree : caHide;
  if (OnClose)
    OnClose(this, action);
  if (action == caNone)
    return;
  if (isMain) {
    Hide();
    Application->Terminate();
  } else if (action == caMinimize) {
    form_->showMinimized();
  } else {
    Hide();
  }
}

void TForm::widgetShown() {
  if (OnShow)
    OnShow(this);
}

void TForm::widgetCloseRequested() {
  Close();
}

void TForm::widgetResized() {
  // A window made larger than its design (maximised, or dragged by the user) shows the controls
  // placed beyond the designed client size; a smaller one keeps its client area and clips it.
  const int menuHeight = menu_ && menu_->menuBar() ? menu_->menuBar()->sizeHint().height() : 0;
  const int width = std::max(form_->width(), Width()), height = std::max(form_->height(), Height());
  if (menu_ && menu_->menuBar())
    menu_->menuBar()->setGeometry(0, 0, width, menuHeight);
  client_->setGeometry(0, menuHeight, width, std::max(0, height - menuHeight));
}

void TForm::hideCloseBox() {
  // The window's kind (a palette's Qt::Tool) stays as it is.
  const Qt::WindowFlags kind = form_->windowFlags() & Qt::WindowType_Mask;
  form_->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TForm::keepAboveProgramWindows() {
  // A tool window (no taskbar entry, a palette's title bar) that the window manager keeps on top:
  // a maximised window clicked, or a file dialog closed, no longer buries it.
  form_->setWindowFlags((form_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool | Qt::WindowStaysOnTopHint);
}

static const Property<TForm> formProperties[] = {
    {"Position",
     [](TForm &f, const DfmValue &v) {
       static const std::pair<const char *, TPosition> names[] = {{"poDesigned", poDesigned},
                                                                  {"poDefault", poDefault},
                                                                  {"poScreenCenter", poScreenCenter},
                                                                  {"poDesktopCenter", poDesktopCenter},
                                                                  {"poMainFormCenter", poMainFormCenter},
                                                                  {"poOwnerFormCenter", poOwnerFormCenter}};
       f.Position = readIdent(v, names, f.Position);
     }},
    {"WindowState",
     [](TForm &f, const DfmValue &v) {
       static const std::pair<const char *, TWindowState> names[] = {{"wsMaximized", wsMaximized},
                                                                     {"wsMinimized", wsMinimized}};
       f.setWindowState(readIdent(v, names, wsNormal));
     }},
    {"Menu", [](TForm &f, const DfmValue &v) { f.setMenu(f.findComponent<TMainMenu>(v.text)); }},
    {"KeyPreview", [](TForm &f, const DfmValue &v) { f.setKeyPreview(v.isTrue()); }},
    {"BorderIcons",
     [](TForm &f, const DfmValue &v) {
       if (!v.items.contains("biSystemMenu", Qt::CaseInsensitive))
         f.hideCloseBox();
     }},
    {"BorderStyle"},
    {"OldCreateOrder"},
    {"PixelsPerInch"},
    {"TextHeight"},
    {"Scaled"},
    {"Icon.Data"},
    {"FormStyle"},
    {"AutoScroll"},
    {"HorzScrollBar.Visible"},
    {"VertScrollBar.Visible"},
};

bool TForm::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, formProperties, name, value) || TWinControl::setProperty(name, value);
}

// ---- TApplication ----

// Offers every press of a mouse button to the application's OnMessage before it is delivered.
class MessageFilter : public QObject {
public:
  explicit MessageFilter(TApplication *app) : app_(app) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
      return false;
    auto *me = static_cast<QMouseEvent *>(event);
    // The control under the press learns where the pointer is before anything handles the press.
    moveBeforePress(static_cast<QWidget *>(watched), *me);
    if (!app_->OnMessage)
      return false;
    if (me->button() != Qt::LeftButton && me->button() != Qt::RightButton)
      return false;
    TMsg msg;
    msg.message = me->button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    msg.hwnd = windowedControlOf(static_cast<QWidget *>(watched));
    msg.pt = me->globalPosition().toPoint();
    bool handled = false;
    // A copy: the handler may install another one.
    const TMessageEvent handler = app_->OnMessage;
    vclGuard([&] { handler(msg, handled); });
    return handled;
  }

private:
  TApplication *app_;
};

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  installFontSubstitutes();
  if (qApp) {
    qApp->setQuitOnLastWindowClosed(false);
    messageFilter_ = std::make_unique<MessageFilter>(this);
    qApp->installEventFilter(messageFilter_.get());
  }
}

TApplication::~TApplication() {
  OnMessage = nullptr;
  // Every window goes with the application object, without further questions; none runs a handler
  // while the others are freed.
  Destroying();
  while (ComponentCount() > 0)
    delete Components(ComponentCount() - 1);
  if (Application == this)
    Application = nullptr;
}

void TApplication::Initialize() {
  terminated_ = false;
}

void TApplication::Run() {
  if (mainForm_)
    vclGuard([&] { mainForm_->Show(); });
  if (terminated_)
    return;
  running_ = true;
  QApplication::exec();
  running_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  // Only the event loops end here. Qt's quit() would first close every window itself, and each
  // window's close runs its own questions again (the main form has already asked them all).
  QCoreApplication::exit(0);
}

void TApplication::ShowException(const std::exception &e) {
  QString text;
  if (auto *ex = dynamic_cast<const Exception *>(&e))
    text = ex->Message;
  else
    text = QString::fromUtf8(e.what());
  messageBoxes().show(text, Title, MB_OK | MB_ICONERROR);
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

int TApplication::MessageBox(const QString &text, const QString &caption, int flags) {
  return messageBoxes().show(text, caption, flags);
}

int TScreen::Width() const {
  return screenSeam().size().width();
}
int TScreen::Height() const {
  return screenSeam().size().height();
}

void TScreen::setCursor(TCursor cursor) {
  if (cursor == cursor_)
    return;
  if (cursor_ != crDefault)
    QGuiApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor != crDefault && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(cursor == crHourGlass ? Qt::WaitCursor : Qt::ArrowCursor);
}

void ShowMessage(const QString &text) {
  messageBoxes().show(text, Application ? Application->Title : QString(), MB_OK);
}
