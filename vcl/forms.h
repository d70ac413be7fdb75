#pragma once
// TForm, TApplication and TScreen.
#include "vcl/controls.h"
#include <QMargins>
#include <memory>

class QObject;
class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition {
  poDesigned,
  poDefault,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
using TCloseEvent = std::function<void(TComponent *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TComponent *Sender, bool &CanClose)>;
// The application-wide message handler: runs for a message before it is delivered; setting
// Handled stops its delivery.
using TMessageEvent = std::function<void(TMsg &Msg, bool &Handled)>;

class FormWidget;

// The title bar and borders a window manager puts around a window, allowed for wherever a window
// is placed before it has been shown and its real frame is known. The bottom takes in the resize
// handle that some window managers draw there (5 pixels), so that a window as high as the screen
// allows keeps its whole frame on it.
inline constexpr QMargins kWindowFrameAllowance{4, 30, 4, 6};

class TForm : public TWinControl {
  VCL_CLASS(TForm)
public:
  // Builds the form's components from the resource ":/forms/<resourceName>.dfm".
  TForm(TComponent *AOwner, const QString &resourceName);
  ~TForm() override;

  QWidget *clientWidget() const override { return client_; }
  QString Caption() const override;
  void setCaption(const QString &caption) override;
  void setVisible(bool visible) override;
  void SetBounds(int left, int top, int width, int height) override;
  QRect bounds() const override { return bounds_; }
  void setClientWidth(int v) override;
  void setClientHeight(int v) override;
  void ScaleBy(int M, int D) override;

  // Close as the classic form does: OnCloseQuery, OnClose, then hide (or end the program for
  // the main form).
  void Close();
  TPosition Position = poDesigned;
  TWindowState WindowState() const { return windowState_; }
  void setWindowState(TWindowState state);
  TMainMenu *Menu() const { return menu_; }
  void setMenu(TMainMenu *menu);
  // Sees every key before the focused control: OnKeyDown runs first with the virtual-key code, and
  // the key still reaches the control unless the handler set it to 0.
  bool KeyPreview() const { return keyPreview_ != nullptr; }
  void setKeyPreview(bool preview);
  // Without the system menu the title bar has no close box: the window is closed by its own buttons only.
  void hideCloseBox();
  // A tool palette: it stays above the program's other windows while shown (the window manager
  // keeps it over the whole program, as desktops do with palettes) and keeps the keyboard.
  void keepAboveProgramWindows();
  // The windowed control of this form that has the keyboard focus, or nullptr.
  TWinControl *ActiveControl() const;
  // Text is being typed in this form: the focus is in an edit, a memo, an editable combo box or a
  // table cell's editor.
  bool textEntryFocused() const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  bool setProperty(const QString &name, const DfmValue &value) override;

  // Called by FormWidget.
  void widgetShown();
  void widgetCloseRequested();
  void widgetResized();

protected:
  // Runs OnCreate (an exception is shown and the window is created all the same), then shows
  // the form when its resource made it visible. Each form's constructor calls this last.
  void finishCreate();
  QSize clientSize() const override;
  void applyColor() override;

private:
  void placeOnFirstShow();
  // The window's place and size when taken out of its maximised state: its bounds, grown to take in
  // its controls, cut to the area the desktop leaves to windows (frame allowed for) and moved into it.
  QRect restoredGeometry() const;
  FormWidget *form_;
  QWidget *client_;
  // The bounds the form was given. The window manager and the user move and resize the window
  // itself; a window made larger than these shows more, a smaller one clips (widgetResized).
  QRect bounds_;
  TMainMenu *menu_ = nullptr;
  TWindowState windowState_ = wsNormal;
  bool designVisible_ = false;
  bool loading_ = true;
  bool placed_ = false;
  std::unique_ptr<QObject> keyPreview_;
};

class TApplication : public TComponent {
  VCL_CLASS(TApplication)
public:
  TApplication();
  ~TApplication() override;
  void Initialize();
  bool MainFormOnTaskBar = false;
  // The program's name: the caption of its plain message boxes and error reports.
  QString Title;
  TForm *MainForm() const { return mainForm_; }

  template <class T> void CreateForm(T *&reference) {
    T *form = new T(this);
    reference = form;
    if (!mainForm_)
      mainForm_ = form;
  }
  // Shows the main form and processes messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ShowException(const std::exception &e);
  void ProcessMessages();
  // A message box titled as given, without an owner window.
  int MessageBox(const QString &text, const QString &caption, int flags);
  // Sees the presses of the mouse buttons (WM_LBUTTONDOWN, WM_RBUTTONDOWN) of every window.
  TMessageEvent OnMessage;

private:
  std::unique_ptr<QObject> messageFilter_;
  TForm *mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
};

extern TApplication *Application;

class TScreen {
public:
  int Width() const;
  int Height() const;
  // The cursor over every window of the program; crDefault lets each control show its own.
  TCursor Cursor() const { return cursor_; }
  void setCursor(TCursor cursor);

private:
  TCursor cursor_ = crDefault;
};
extern TScreen *Screen;

// The platform's plain message box: text, the application's title, an OK button.
void ShowMessage(const QString &text);
