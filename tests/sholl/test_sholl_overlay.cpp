// The Sholl window's overlay: the circles as drawn, the line design, the calibrated pattern and the
// two modes.
#include "imageprep/Calibration_Form5.h"
#include "sholl/Data_Form4.h"
#include "sholl/circles.h"
#include "sholl_window_fixture.h"
#include "vcl/sysutils.h"

namespace {

// The overlay's centre at the resource size.
constexpr int cx = 426, cy = 265;

class ShollOverlay : public ShollWindow {};

TEST_F(ShollOverlay, AFreshWindowShowsSevenBlackCirclesInPlacementMode) {
  EXPECT_TRUE(f->RBSholl->Checked());
  EXPECT_FALSE(f->RBCounter->Checked());
  EXPECT_EQ(f->ImageCirculos->Width(), 853);
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(overlayPixel(cx - 40 * k, cy), rgb(clBlack)) << "circle " << k;
    EXPECT_EQ(overlayPixel(cx + 40 * k - 1, cy), rgb(clBlack)) << "circle " << k;
    // Between the circles the image shows through.
    EXPECT_EQ(overlayPixel(cx - 40 * k + 20, cy), rgb(clWhite)) << "inside circle " << k;
  }
  EXPECT_EQ(overlayPixel(cx - 320, cy), rgb(clWhite)); // no eighth circle
  // The cross, without the calibrated pattern's disc.
  EXPECT_EQ(overlayPixel(cx - 10, cy), rgb(clBlack));
  EXPECT_EQ(overlayPixel(cx, cy + 9), rgb(clBlack));
  EXPECT_EQ(overlayPixel(cx + 4, cy + 4), rgb(clWhite));
  EXPECT_TRUE(f->PanelLineEdition->Visible());
  EXPECT_TRUE(f->PanelFix->Visible());
  EXPECT_FALSE(f->PanelLabel->Visible());
  EXPECT_FALSE(f->BtnCircles->Visible());
}

TEST_F(ShollOverlay, TheCircleCountDrawsThatManyCircles) {
  const struct {
    const char *typed;
    const char *kept;
    int outermost; // 0: none
  } cases[] = {{"3", "3", 3}, {"9", "9", 9}, {"1", "1", 1}, {"D", "7", 7}, {"0", "7", 7}, {"10", "7", 7}};
  for (const auto &k : cases) {
    f->CircleNum->setText("7");
    // The edit keeps its last valid number for a text that is not 1 to 9.
    f->CircleNum->setText(k.typed);
    EXPECT_EQ(f->CircleNum->Text(), k.kept) << k.typed;
    f->BtnRestaurarCirculos->Click();
    EXPECT_EQ(overlayPixel(cx - 40 * k.outermost, cy), rgb(clBlack)) << k.typed;
    EXPECT_EQ(overlayPixel(cx - 40 * (k.outermost + 1), cy), rgb(clWhite)) << k.typed;
  }
}

TEST_F(ShollOverlay, TheArrowsRedrawOnlyInPlacementMode) {
  f->UpDown2->arrowClick(btPrev);
  EXPECT_EQ(f->CircleNum->Text(), "6");
  EXPECT_EQ(overlayPixel(cx - 280, cy), rgb(clWhite));
  f->UpDown1->arrowClick(btNext);
  EXPECT_EQ(f->PenSize->Text(), "2");
  EXPECT_EQ(overlayPixel(cx - 241, cy), rgb(clBlack)); // two pixels wide now

  f->BtnFix->Click();
  f->UpDown2->arrowClick(btPrev);
  f->UpDown1->arrowClick(btNext);
  EXPECT_EQ(f->CircleNum->Text(), "5");
  EXPECT_EQ(overlayPixel(cx - 240, cy), rgb(clBlack)); // not drawn yet
  f->BtnCircles->Click();                              // no marks: back to placement, drawn afresh
  EXPECT_EQ(overlayPixel(cx - 240, cy), rgb(clWhite));
  EXPECT_EQ(overlayPixel(cx - 200, cy), rgb(clBlack));
  EXPECT_EQ(overlayPixel(cx - 199, cy), rgb(clBlack)); // three pixels wide
}

TEST_F(ShollOverlay, AWhiteColourIsDrawnGrey) {
  fake->dialogs.colorAnswers.push_back(QColor(Qt::white));
  f->Edit6Click(f->Edit6);
  EXPECT_EQ(f->Edit6->Color(), clWhite);
  EXPECT_EQ(f->Edit6->Text(), "");
  EXPECT_EQ(overlayPixel(cx - 40, cy), 0x808080u);
  // A cancelled dialog changes nothing.
  fake->dialogs.colorAnswers.push_back(QColor());
  f->Edit6Click(f->Edit6);
  EXPECT_EQ(overlayPixel(cx - 40, cy), 0x808080u);
}

TEST_F(ShollOverlay, FixAndDataEntersCountingModeAndEndingReturnsToPlacement) {
  f->BtnFix->Click();
  EXPECT_TRUE(f->RBCounter->Checked());
  EXPECT_FALSE(f->RBSholl->Checked());
  EXPECT_TRUE(f->RBRectangle->Checked());
  EXPECT_TRUE(f->PanelLabel->Visible());
  EXPECT_TRUE(f->BtnCircles->Visible());
  EXPECT_FALSE(f->PanelLineEdition->Visible());
  EXPECT_FALSE(f->PanelFix->Visible());
  EXPECT_FALSE(f->PanelArrows->Visible());
  EXPECT_FALSE(f->ImageMoveCirculo->Visible());

  clickFromCentre(100, 0);
  ASSERT_EQ(f->ListBox2->Items().Count(), 1);
  fake->messages.answers = {IDNO};
  f->BtnCircles->Click();
  EXPECT_EQ(fake->messages.texts().last(), "This finalizes the values of Data 1. Do you want to continue?");
  EXPECT_TRUE(f->RBCounter->Checked());

  fake->messages.answers = {IDYES};
  f->BtnCircles->Click();
  EXPECT_TRUE(f->RBSholl->Checked());
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->ListBox2->Items().Count(), 0);
  EXPECT_TRUE(f->PanelArrows->Visible());
  EXPECT_FALSE(f->PanelUndo->Visible());
  EXPECT_EQ(overlayPixel(cx + 100, cy), rgb(clWhite)); // the mark is gone
}

class ShollCalibrated : public ShollWindow {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    Form5->Edit1->setText("100");
    Form5->EditHipotenuse->setText("300");
    Form5->ComboBox1->setText(QString::fromUtf8("\u03bcm"));
    f = launch();
  }
  // Pixels that are not white in a box of the overlay.
  int inked(int left, int top, int width, int height) const {
    int n = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x)
        n += overlayPixel(x, y) != rgb(clWhite);
    return n;
  }
};

TEST_F(ShollCalibrated, FirstShowDrawsTheRadiiTheUnitAndTheDisc) {
  EXPECT_EQ(overlayPixel(cx + 4, cy + 4), rgb(clBlack)); // the disc
  EXPECT_EQ(overlayPixel(cx - 40 * 7, cy), rgb(clBlack));
  for (int k = 1; k <= 7; ++k)
    EXPECT_GT(inked(cx + 40 * k + 3, cy + 1, 30, 12), 0) << "radius text " << k;
  EXPECT_GT(inked(cx + 321, cy + 1, 20, 12), 0) << "unit";
  // The next drawing of the circles takes them away.
  f->UpDown2->arrowClick(btNext);
  EXPECT_EQ(overlayPixel(cx + 4, cy + 4), rgb(clWhite));
  EXPECT_EQ(inked(cx + 40 + 3, cy + 1, 30, 12), 0);
}

// A confirmed real length that the user's number format cannot read (typed with "." where the
// separator is ",", or emptied afterwards without OK) shows the circles as without calibration, on
// opening and on every pass over the data button, and never brings a message.
TEST_F(ShollCalibrated, ALengthThatCannotBeReadShowsNoCalibrationAndNoMessage) {
  Form6->EditHipotenuse->setText("300"); // confirmed
  for (const char *realLength : {"2.5", ""}) {
    SCOPED_TRACE(realLength);
    FormatSettings.DecimalSeparator = ',';
    Form5->Edit1->setText(realLength);
    fake->messages.shown.clear();
    TForm1 *second = launch();
    EXPECT_EQ(second->ImageCirculos->Picture().image().pixel(cx + 4, cy + 4) & 0xFFFFFF, rgb(clWhite));
    EXPECT_EQ(second->ImageCirculos->Picture().image().pixel(cx - 40, cy) & 0xFFFFFF, rgb(clBlack));
    TForm4 *data = Form4;
    QStringList radii;
    for (TEdit *e : data->CircleRadius)
      radii << e->Text();
    EXPECT_EQ(radii, QStringList(7, "No calibration"));
    // The pointer over the data button, three times.
    for (int pass = 0; pass < 3; ++pass) {
      data->Close();
      QEvent enter(QEvent::Enter);
      QCoreApplication::sendEvent(second->BtnData->widget(), &enter);
      EXPECT_TRUE(data->Visible());
    }
    EXPECT_EQ(data->CircleRadius[0]->Text(), "No calibration");
    // The statistics count circles, not lengths, and show no unit.
    user([&] { data->BtnMean->Click(); });
    EXPECT_EQ(data->CircleRadius[6]->Text(), "No calibration");
    EXPECT_EQ(data->LabelUnits->Caption(), ".");
    EXPECT_FALSE(data->LabelUnits2->Visible());
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join(" | ").toStdString();
  }
}

} // namespace
