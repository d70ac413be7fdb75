// The Sholl data window as its Sholl window and a user drive it: showing and hiding, the results
// after a change, the pop-up menu's cell and row items, typed cells.
#include "app/Inicio_Form6.h"
#include "imageprep/Calibration_Form5.h"
#include "sholl/MainForm.h"
#include "sholl_data_fixture.h"
#include "vcl/exception.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

TEST_F(ShollData, ShownInPlacementModeItWritesItsHeaderRowAndRadii) {
  EXPECT_EQ(f->Caption(), "Data");
  EXPECT_EQ(f->ClientWidth(), 888);
  EXPECT_EQ(f->ClientHeight(), 742);
  EXPECT_EQ(f->Label14->Caption(), "Sholl Data");
  EXPECT_EQ(headers(), (QStringList{"        ", "Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5",
                                    "Circle 6", "Circle 7", "Total number of labels in image", "Image"}));
  EXPECT_EQ(f->StringGrid1->FixedCols(), 0);
  EXPECT_EQ(f->StringGrid1->ColCount(), 10);
  EXPECT_EQ(f->CircleRadius[6]->Text(), "No calibration");
  EXPECT_EQ(f->LabelUnits->Caption(), "");
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(f->ListBox1->Items().lines(), QStringList{"SHOLL"});
  EXPECT_EQ(f->StringGrid1->PopupMenu, nullptr) << "no menu before the first left press";

  // Shown again while the Sholl window counts: nothing changes.
  sholl->findComponent<TRadioButton>("RBCounter")->setChecked(true);
  f->StringGrid1->setCells(8, 0, "x");
  f->Hide();
  f->Show();
  EXPECT_EQ(f->StringGrid1->Cells(8, 0), "x");
}

TEST_F(ShollData, CloseHidesThisWindowAndTellsItsShollWindow) {
  user([&] { f->ButtonClose->Click(); });
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(shollFlag("RBF4A"));
  f->Show();
  sholl->findComponent<TRadioButton>("RBF4A")->setChecked(true);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(f->ButtonClose->widget(), &enter);
  EXPECT_FALSE(f->Visible()) << "the pointer on Close is enough";
  EXPECT_FALSE(shollFlag("RBF4A"));
}

TEST_F(ShollData, ResultsFollowTheTableAndTheCalibration) {
  setRows({{"Data 1", "1", "1", "", "", "", "", "", "2", "a.tif"},
           {"Data 2", "2", "", "", "", "", "", "", "2", "a.tif"},
           {"Data 3", "4", "3", "1", "", "", "", "", "8", "b.tif"}});
  Form5->Edit1->setText("10");
  Form5->EditHipotenuse->setText("123");
  Form5->ComboBox1->setText("um");
  user([&] { f->BtnMean->Click(); });

  EXPECT_EQ(f->MeanLabelsPerCircle[0]->Text(), "2.33 \u00B1 1.24");
  EXPECT_EQ(f->CellsPerCircle[1]->Text(), "2");
  EXPECT_EQ(f->CellProportion[0]->Text(), "100");
  EXPECT_EQ(f->CellProportion[1]->Text(), "66.66");
  EXPECT_EQ(f->MeanTotalLabels[7]->Text(), "4 \u00B1 2.82");
  EXPECT_EQ(f->Edit52->Text(), "3");
  EXPECT_EQ(f->Edit44->Text(), "3");
  QStringList radii;
  for (TEdit *e : f->CircleRadius)
    radii << e->Text();
  EXPECT_EQ(radii, (QStringList{"3.25", "6.50", "9.75", "13.00", "16.26", "19.51", "22.76"}));
  // A line drawn but not confirmed: circles, not lengths, and no unit.
  EXPECT_EQ(f->Edit43->Text(), "Circle 2");
  EXPECT_EQ(f->LabelUnits->Caption(), ".");
  EXPECT_FALSE(f->LabelUnits2->Visible());

  // Confirmed by the calibration window's OK: the radius of that circle and the unit.
  Form6->EditHipotenuse->setText("123");
  user([&] { f->BtnMean->Click(); });
  EXPECT_EQ(f->Edit43->Text(), "6.50");
  EXPECT_EQ(f->LabelUnits->Caption(), "um");
  EXPECT_TRUE(f->LabelUnits2->Visible());
  EXPECT_EQ(f->LabelUnits2->Caption(), "um");

  // The maximum length is emptied, not kept, when no band is reached.
  setRows({{"Data 1", "0", "0"}});
  user([&] { f->BtnMean->Click(); });
  EXPECT_EQ(f->Edit43->Text(), "");
  EXPECT_EQ(f->EditTitle->Text(), "") << "edits other than the results are not cut";
}

TEST_F(ShollData, ATitleWithSeparatorsKeepsItsTextThroughAStatisticsRun) {
  f->EditTitle->setText("Slide 3.14159, left");
  user([&] { f->BtnMean->Click(); });
  EXPECT_EQ(f->EditTitle->Text(), "Slide 3.14159, left");
}

TEST_F(ShollData, DeleteTheLastRowNeverLetsTheNextCountOverwriteAFinishedRow) {
  setRows({{"Data 1", "1", "", "", "", "", "", "", "1", "a.tif"},
           {"Data 2", "2", "1", "", "", "", "", "", "3", "a.tif"},
           {"Data 3", "1", "", "", "", "", "", "", "1", "a.tif"}});
  f->RBsaved->setChecked(true);
  focus(2, 1);
  clickItem(f->DeleteRow1);
  EXPECT_EQ(f->StringGrid1->RowCount(), 3) << "row 3 goes, whatever row is focused";
  EXPECT_FALSE(f->saved());
  EXPECT_EQ(clicks, (QStringList{"BorrarListas", "BtnBorraImagenCirculos", "BtnCircles"}));
  // Row 2 is finished: the next counted click starts data set 3 after it.
  EXPECT_EQ(shollLabel("LabelCellNum"), "3");
  EXPECT_EQ(shollLabel("LabelCell"), "Data 3");
  EXPECT_EQ(f->CellsPerCircle[0]->Text(), "2") << "the results follow";

  // The only data row is emptied and labelled again.
  setRows({{"Data 7", "1", "", "", "", "", "", "", "1", "a.tif"}});
  clickItem(f->DeleteRow1);
  EXPECT_EQ(rows(), QList<QStringList>{cells({"Data 1"})});
  EXPECT_EQ(shollLabel("LabelCellNum"), "1");
}

TEST_F(ShollData, CopyRowAndPasteRowKeepTheLabels) {
  setRows({{"Data 1", "1"},
           {"Data 2", "4", "2", "1", "", "", "", "", "7", "b.tif"},
           {"Data 3"},
           {"Data 4", "9", "", "", "", "", "", "", "9", "d.tif"}});
  f->RBsaved->setChecked(true);
  focus(3, 2);
  clickItem(f->CopyRow1);
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(f->findComponent<TEdit>("Edit20")->Text(), "4");
  EXPECT_EQ(f->findComponent<TEdit>("Edit28")->Text(), "b.tif");
  focus(0, 4);
  clickItem(f->PasteRow1);
  EXPECT_EQ(rows()[3], cells({"Data 4", "4", "2", "1", "", "", "", "", "7", "b.tif"}));
  EXPECT_FALSE(f->saved());
  EXPECT_EQ(f->MeanLabelsPerCircle[0]->Text(), "3 \u00B1 1.41");
}

// The welcome window's launcher pairs each data window with its own Sholl window.
class ShollLaunch : public AppFixture {};

TEST_F(ShollLaunch, EachDataWindowBelongsToTheShollWindowCreatedWithIt) {
  Form6->BitBtn1->Click();
  TForm1 *first = Form1;
  TForm4 *firstData = Form4;
  Form6->BitBtn1->Click();
  ASSERT_NE(Form4, firstData);
  EXPECT_EQ(firstData->shollWindow(), first);
  EXPECT_EQ(Form4->shollWindow(), Form1);
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->StringGrid1->Cells(1, 0), "Circle 1");
}

} // namespace
