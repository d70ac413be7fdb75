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

CircleRadiusRow TForm4::radiusRow() const {
  // The circles are the Sholl window's, 40 of its fitted pixels apart.
  return lineDrawn() ? circleRadiusRow(true, Form5->Edit1->Text(), Form5->EditHipotenuse->Text(),
                                       calibrationUnit(), fittingFactorsFor(shollWindow()))
                     : circleRadiusRow(false, QString(), QString(), QString());
}

void TForm4::BtnCalibrationClick(TComponent *) {
  const CircleRadiusRow row = radiusRow();
  for (int i = 0; i < 7; ++i)
    CircleRadius[i]->setText(row.radii[i]);
  LabelUnits->setCaption(row.unit);
}

ShollCountRow TForm4::countRow(int row) const {
  std::array<QString, ShollTotalColumn> cells;
  for (int c = 1; c <= ShollTotalColumn; ++c)
    cells[size_t(c - 1)] = StringGrid1->Cells(c, row);
  return readShollCountRow(StringGrid1->Cells(0, row), cells);
}

void TForm4::BtnMeanClick(TComponent *) {
  // Raises on a count that is not a whole number before any result changes.
  tallyValid_ = false;
  ShollTally tally;
  for (int r = 1; r < StringGrid1->RowCount(); ++r)
    tally.add(countRow(r));
  tally_ = tally;
  tallyChangeCount_ = StringGrid1->changeCount();
  tallyValid_ = true;
  showStatistics(tally_.statistics());
}

ShollRowChange TForm4::beginRowChange(int row) const {
  ShollRowChange change;
  change.statisticsCurrent = tallyValid_ && tallyChangeCount_ == StringGrid1->changeCount();
  // A row past the table's end holds nothing yet.
  if (change.statisticsCurrent && row >= 1 && row < StringGrid1->RowCount())
    change.before = countRow(row);
  return change;
}

void TForm4::endRowChange(const ShollRowChange &change, int row) {
  if (!change.statisticsCurrent) {
    BtnMean->Click();
    return;
  }
  // Only this row changed since the results were shown: its old part goes, its new part comes.
  const ShollCountRow after = countRow(row);
  tally_.remove(change.before);
  tally_.add(after);
  tallyChangeCount_ = StringGrid1->changeCount();
  showStatistics(tally_.statistics());
}

void TForm4::showStatistics(const ShollStatistics &s) {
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
  // A confirmed calibration whose lengths cannot be used shows the circles as without one.
  const bool calibrated = confirmed() && radiusRow().calibrated;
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
