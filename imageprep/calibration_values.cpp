/*
 * Answers the tools' calibration questions from the live controls on every call. calibrationWindow
 * throws when Form5 is null, while fittingFactorsFor falls back to design size instead.
 */
#include "imageprep/calibration_values.h"
#include "frame/calibration_tests.h"
#include "frame/window_chrome.h"
#include "imageprep/Calibration_Form5.h"
#include "vcl/exception.h"

static TForm5 &calibrationWindow() {
  if (!Form5)
    throw Exception(QStringLiteral("The calibration window does not exist"));
  return *Form5;
}

bool CalibrationConfirmed() {
  // Reads the welcome window's copy, so it reflects only what OK last copied.
  return calibrationConfirmed(welcomeWindow().findComponent<TEdit>("EditHipotenuse")->Text());
}

bool CalibrationLineDrawn() {
  return calibrationLineDrawn(calibrationWindow().EditHipotenuse->Text());
}

bool CalibrationComplete() {
  TForm5 &w = calibrationWindow();
  return calibrationComplete(w.Edit1->Text(), w.EditHipotenuse->Text(), w.ComboBox1->Text());
}

FittingFactors fittingFactorsFor(const TForm *window) {
  return {window ? fittingFactor(*window) : kScaleDivisor, Form5 ? fittingFactor(*Form5) : kScaleDivisor};
}
