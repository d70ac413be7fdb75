#include "frame/window_chrome.h"
#include "vcl/exception.h"
#include "vcl/inifiles.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QVariant>
#include <QWidget>

namespace {

// Kept on the window itself, so that it goes with the window.
constexpr char kFittingFactorProperty[] = "fittingFactor";

} // namespace

void fitWindowToScreen(TForm &window, FittedWindow kind) {
  if (const auto factor = screenScaleFactor(kind, Screen->Width(), Screen->Height())) {
    window.ScaleBy(*factor, kScaleDivisor);
    window.widget()->setProperty(kFittingFactorProperty, *factor);
  }
}

int fittingFactor(const TForm &window) {
  const QVariant factor = window.widget()->property(kFittingFactorProperty);
  return factor.isValid() ? factor.toInt() : kScaleDivisor;
}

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

void loadControlPositionsFrom(TForm &W, const QString &iniPath) {
  const bool placementMode = W.findComponent<TRadioButton>("RBSholl")->Checked();
  const bool dataWindowUp = W.findComponent<TRadioButton>("RBF4A")->Checked();
  if (!controlPositionsApply(placementMode, dataWindowUp) || !FileExists(iniPath))
    return;
  const TMemIniFile ini(iniPath);
  auto controlNamed = [&W](const QString &name) { return dynamic_cast<TControl *>(W.FindComponent(name)); };
  const auto moves = controlPositionMoves(ini, [&](const QString &name) -> std::optional<QPoint> {
    if (TControl *control = controlNamed(name))
      return QPoint(control->Left(), control->Top());
    return std::nullopt;
  });
  for (const ControlMove &move : moves) {
    TControl *control = controlNamed(move.name);
    control->setLeft(move.position.x());
    control->setTop(move.position.y());
  }
}

TForm &welcomeWindow() {
  TForm *main = Application ? Application->MainForm() : nullptr;
  if (!main)
    throw Exception(QStringLiteral("The welcome window does not exist"));
  return *main;
}
