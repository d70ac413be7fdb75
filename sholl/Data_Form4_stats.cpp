// The results under the Sholl data table and the calibrated radius row.
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "sholl/Data_Form4.h"
#include "sholl/circle_radii.h"
#include "sholl/sholl_statistics.h"

namespace {

bool lineDrawn() {
  return Form5 && CalibrationLineDrawn();
}

bool confirmed() {
  return Application && Application->MainForm() && CalibrationConfirmed();
}

QString calibrationUnit() {
  return Form5 ? Form5->ComboBox1->Text() : QString();
}

} // namespace

void TForm4::BtnCalibrationClick(TComponent *) {
  // Raises when the real length is not a number; the radius edits keep their texts then.
  // The circles are the Sholl window's, 40 of its fitted pixels apart.
  const CircleRadiusRow row = lineDrawn()
                                  ? circleRadiusRow(true, Form5->Edit1->Text(), Form5->EditHipotenuse->Text(),
                                                    calibrationUnit(), fittingFactorsFor(shollWindow()))
                                  : circleRadiusRow(false, QString(), QString(), QString());
  for (int i = 0; i < 7; ++i)
    CircleRadius[i]->setText(row.radii[i]);
  LabelUnits->setCaption(row.unit);
}

void TForm4::BtnMeanClick(TComponent *) {
  // Raises on a count that is not a whole number before any result changes.
  std::vector<ShollCountRow> rows;
  rows.reserve(size_t(StringGrid1->RowCount()));
  std::array<QString, ShollTotalColumn> cells;
  for (int r = 1; r < StringGrid1->RowCount(); ++r) {
    for (int c = 1; c <= ShollTotalColumn; ++c)
      cells[size_t(c - 1)] = StringGrid1->Cells(c, r);
    rows.push_back(readShollCountRow(StringGrid1->Cells(0, r), cells));
  }
  const ShollStatistics s = computeShollStatistics(rows);
  for (int i = 0; i < 7; ++i) {
    MeanLabelsPerCircle[i]->setText(s.meanLabelsPerCircle[i]);
    CellsPerCircle[i]->setText(s.cellsPerCircle[i]);
    CellProportion[i]->setText(s.cellProportion[i]);
  }
  for (int i = 0; i < 8; ++i)
    MeanTotalLabels[i]->setText(s.meanTotalLabels[i]);
  Edit52->setText(s.totalLabelsN);

  BtnCalibration->Click();

  Edit44->setText(CellsPerCircle[0]->Text());
  const bool calibrated = confirmed();
  if (calibrated) {
    LabelUnits2->Show();
    LabelUnits2->setCaption(calibrationUnit());
    LabelUnits->setCaption(calibrationUnit());
  } else {
    LabelUnits->setCaption(QStringLiteral("."));
    LabelUnits2->Hide();
  }
  QStringList radii;
  for (TEdit *e : CircleRadius)
    radii << e->Text();
  Edit43->setText(maximumLengthText(s.maximumCircle, calibrated, radii));

  // Results without "±" are cut at two decimals; the title and the hidden edits are left alone.
  auto cut = [](TEdit *e) { e->setText(cutResultText(e->Text())); };
  for (int i = 0; i < 7; ++i) {
    cut(MeanLabelsPerCircle[i]);
    cut(CellsPerCircle[i]);
    cut(CellProportion[i]);
    cut(CircleRadius[i]);
  }
  for (TEdit *e : MeanTotalLabels)
    cut(e);
  cut(Edit52);
  cut(Edit43);
  cut(Edit44);
}
