/*
 * Applies the fitting rules to real windows. fitWindowToScreen and fitWindowToAvailableArea choose
 * one factor and scale once. fitMaximisedWindowToScreen records the design geometry, then tries
 * factors from the listed one downward, restoring the design before each try, until the laid-out
 * window shows every control. scaleWindow stores the factor on the widget, where fittingFactor
 * reads it back. The other functions keep windows and controls within the available area, set
 * small-screen button fonts, move Sholl window controls from ctrl_pos.ini and find the welcome
 * window.
 */
#include "frame/window_chrome.h"
#include "vcl/exception.h"
#include "vcl/inifiles.h"
#include "vcl/os/seams.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// Kept on the window itself, so that it goes with the window.
constexpr char kFittingFactorProperty[] = "fittingFactor";

// A factor of 100 neither scales nor sets the property, and fittingFactor then reports 100 anyway.
// The property holds this call's factor, not a product of earlier calls.
void scaleWindow(TForm &window, int factor) {
  if (factor == kScaleDivisor)
    return;
  window.ScaleBy(factor, kScaleDivisor);
  window.widget()->setProperty(kFittingFactorProperty, factor);
}

// What the frame and the menu bar add to the client area; they do not scale.
QSize aroundClientArea(const TForm &window) {
  // The part of the window's height outside its client area (menu bar and caption) is added
  // unscaled, on top of the usual frame allowance.
  const QMargins &m = kWindowFrameAllowance;
  return QSize(m.left() + m.right(), m.top() + m.bottom() + window.Height() - window.ClientHeight());
}

// Nothing when the client area, at 100, already fits the available area with its surroundings.
std::optional<int> factorToFitAvailableArea(const TForm &window) {
  return factorToFit(QSize(window.ClientWidth(), window.ClientHeight()), aroundClientArea(window),
                     availableScreenArea().size());
}

// A window's geometry as it was made: its client size and font, and each control's bounds and font,
// so that it can be scaled afresh by another factor.
class WindowGeometry {
public:
  // Only components that are controls are recorded; other components have no bounds or font to
  // restore.
  explicit WindowGeometry(TForm &window)
      : window_(window), client_(window.ClientWidth(), window.ClientHeight()),
        fontHeight_(window.Font().Height()) {
    for (int i = 0; i < window.ComponentCount(); ++i)
      if (auto *c = dynamic_cast<TControl *>(window.Components(i)))
        controls_.push_back({c, QRect(c->Left(), c->Top(), c->Width(), c->Height()), c->Font().Height()});
  }
  void restore() const {
    window_.Font().setHeight(fontHeight_);
    window_.setClientWidth(client_.width());
    window_.setClientHeight(client_.height());
    for (const Control &saved : controls_) {
      // The font first: a label sized by its text takes a new size from it.
      saved.control->Font().setHeight(saved.fontHeight);
      saved.control->SetBounds(saved.bounds.x(), saved.bounds.y(), saved.bounds.width(),
                               saved.bounds.height());
    }
  }

private:
  struct Control {
    TControl *control;
    QRect bounds;
    int fontHeight;
  };
  TForm &window_;
  QSize client_;
  int fontHeight_;
  std::vector<Control> controls_;
};

QRect boundsOf(const TControl &c) {
  return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}

} // namespace

// The smaller of the listed factor and the factor that fits wins. On 1024 x 768 a tool listed at
// 80 that needs 70 to fit takes 70; an unknown screen where the window fits gives 100, which
// changes nothing.
void fitWindowToScreen(TForm &window, FittedWindow kind) {
  int factor = screenScaleFactor(kind, Screen->Width(), Screen->Height()).value_or(kScaleDivisor);
  if (const auto fits = factorToFitAvailableArea(window))
    factor = std::min(factor, *fits);
  scaleWindow(window, factor);
}

void fitMaximisedWindowToScreen(TForm &window, FittedWindow kind, const std::function<void()> &layOut,
                                const TControl *pictureFrame) {
  const int listed = screenScaleFactor(kind, Screen->Width(), Screen->Height()).value_or(kScaleDivisor);
  const WindowGeometry design(window);
  // Each try starts from the design geometry, because ScaleBy on an already scaled window would
  // compound the factors (80 after 90 gives 72).
  const auto showsEveryControl = [&](int factor) {
    design.restore();
    if (factor != kScaleDivisor)
      window.ScaleBy(factor, kScaleDivisor);
    std::vector<const TControl *> shown;
    std::vector<LaidOutControl> controls;
    // Only visible controls are checked. Their "before" bounds are taken after scaling but before
    // layOut, so an overlap that scaling alone causes counts as already present.
    for (int i = 0; i < window.ControlCount(); ++i) {
      if (const TControl *c = window.Controls(i); c->Visible()) {
        shown.push_back(c);
        controls.push_back({boundsOf(*c), {}, c == pictureFrame});
      }
    }
    if (layOut)
      layOut();
    // `shown` and `controls` were filled together, so index i names the same control in both.
    for (size_t i = 0; i < shown.size(); ++i)
      controls[i].after = boundsOf(*shown[i]);
    return layoutShowsEveryControl(controls, maximisedClientSize(window));
  };
  // When no factor down to 1 shows every control, the listed factor is used after all.
  const int factor =
      showsEveryControl(listed) ? listed : largestFactorBelow(listed, showsEveryControl).value_or(listed);
  // Restoring first makes the final ScaleBy apply once to the design geometry, and scaleWindow
  // records the factor.
  design.restore();
  scaleWindow(window, factor);
}

void fitWindowToAvailableArea(TForm &window) {
  if (const auto factor = factorToFitAvailableArea(window))
    scaleWindow(window, *factor);
}

// A window that was never scaled, or was scaled at 100, reports 100.
int fittingFactor(const TForm &window) {
  const QVariant factor = window.widget()->property(kFittingFactorProperty);
  return factor.isValid() ? factor.toInt() : kScaleDivisor;
}

QRect availableScreenArea() {
  return screenSeam().available();
}

// The menu height passed on is the part of the window's height outside its client area.
QSize maximisedClientSize(const TForm &window) {
  return maximisedClientSize(availableScreenArea().size(), window.Height() - window.ClientHeight());
}

// Each control is first narrowed to at most the client size and then placed by keptInside;
// SetBounds runs only when its bounds change.
void keepControlsInsideMaximisedWindow(TForm &window) {
  const QSize client = maximisedClientSize(window);
  for (int i = 0; i < window.ControlCount(); ++i) {
    TControl &c = *window.Controls(i);
    const int width = std::min(c.Width(), client.width()), height = std::min(c.Height(), client.height());
    const int left = keptInside(c.Left(), width, client.width()),
              top = keptInside(c.Top(), height, client.height());
    if (QRect(left, top, width, height) != QRect(c.Left(), c.Top(), c.Width(), c.Height()))
      c.SetBounds(left, top, width, height);
  }
}

namespace {

// What the frame adds around the window's bounds: the frame the window manager drew where it is
// known and larger than the usual one (the real one arrives only some time after the window shows).
QMargins frameMargins(const TForm &window) {
  // A hidden window gets the usual allowance. A shown one takes, on each side, the larger of the
  // usual allowance and the frame the window manager reports.
  const QWidget *w = window.widget();
  const QRect frame = w->frameGeometry(), inner = w->geometry();
  const QMargins &usual = kWindowFrameAllowance;
  if (!w->isVisible())
    return usual;
  return QMargins(std::max(usual.left(), inner.left() - frame.left()),
                  std::max(usual.top(), inner.top() - frame.top()),
                  std::max(usual.right(), frame.right() - inner.right()),
                  std::max(usual.bottom(), frame.bottom() - inner.bottom()));
}

} // namespace

QRect windowFrame(const TForm &window) {
  return QRect(window.Left(), window.Top(), window.Width(), window.Height())
      .marginsAdded(frameMargins(window));
}

// The frame is kept inside the available area and the margins are then removed, which gives back
// the window's own bounds; only the position changes, and only when it differs.
void keepWindowOnScreen(TForm &window) {
  const QMargins m = frameMargins(window);
  const QRect kept = keptOnScreen(windowFrame(window), availableScreenArea()).marginsRemoved(m);
  if (kept.topLeft() != QPoint(window.Left(), window.Top()))
    window.SetBounds(kept.left(), kept.top(), window.Width(), window.Height());
}

// Passes run in order over every component, so on a 480-pixel screen a TBitBtn ends at 4 after
// first being set to 6.
void smallScreenButtonFonts(TForm &window) {
  for (const ButtonFontPass &pass : smallScreenFontPasses(Screen->Height())) {
    for (int i = 0; i < window.ComponentCount(); ++i) {
      auto *control = dynamic_cast<TControl *>(window.Components(i));
      if (!control)
        continue;
      if (const auto size = fontSizeInPass(pass, control->ClassName()))
        control->Font().setSize(*size);
    }
  }
}

void LoadControlPositions(TForm &W) {
  loadControlPositionsFrom(W, controlPositionsPath(applicationFolder()));
}

// The window must have both radio buttons, since their results are read without a check. Nothing
// happens outside placement mode, with the data window up, or when the file is absent.
void loadControlPositionsFrom(TForm &W, const QString &iniPath) {
  const bool placementMode = W.findComponent<TRadioButton>("RBSholl")->Checked();
  const bool dataWindowUp = W.findComponent<TRadioButton>("RBF4A")->Checked();
  if (!controlPositionsApply(placementMode, dataWindowUp) || !FileExists(iniPath))
    return;
  const TMemIniFile ini(iniPath);
  // The window's controls by name without case, found once: a file may name many thousands.
  QHash<QString, TControl *> controls;
  // Walking from last to first lets an earlier component replace a later one whose name folds the
  // same. A component that is not a control maps to null, so the lookup reports nothing for it.
  for (int i = W.ComponentCount() - 1; i >= 0; --i) {
    TComponent *component = W.Components(i);
    if (!component->Name().isEmpty())
      controls.insert(component->Name().toCaseFolded(), dynamic_cast<TControl *>(component));
  }
  auto controlNamed = [&controls](const QString &name) { return controls.value(name.toCaseFolded()); };
  const auto moves = controlPositionMoves(ini, [&](const QString &name) -> std::optional<QPoint> {
    if (TControl *control = controlNamed(name))
      return QPoint(control->Left(), control->Top());
    return std::nullopt;
  });
  // Every move comes from a section whose name the lookup found, so `control` is a control here.
  for (const ControlMove &move : moves) {
    TControl *control = controlNamed(move.name);
    control->setLeft(move.position.x());
    control->setTop(move.position.y());
  }
}

// Throws when there is no application object or it has no main form yet.
TForm &welcomeWindow() {
  TForm *main = Application ? Application->MainForm() : nullptr;
  if (!main)
    throw Exception(QStringLiteral("The welcome window does not exist"));
  return *main;
}
