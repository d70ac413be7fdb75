// The calibrated Sholl radii on fitted windows: the calibration line and the circles are taken
// at design size, so a screen whose calibration window and Sholl window are fitted by different
// factors gives the radii of a screen where both are fitted alike.
#include "app/Inicio_Form6.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "sholl/circles.h"
#include "support/app_fixture.h"

namespace {

struct FittedCase {
  QSize screen;
  int calibrationFactor, shollFactor;
  QStringList radii;
};

void PrintTo(const FittedCase &c, std::ostream *os) {
  *os << c.screen.width() << "x" << c.screen.height();
}

class FittedCalibration : public AppFixture, public ::testing::WithParamInterface<FittedCase> {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    fake->screen.screen = GetParam().screen;
    startProgram();
  }
  // A line drawn with the mouse, given in design-size pixels of the calibration picture.
  void drawDesignLine(QPoint from, QPoint to) {
    const int m = GetParam().calibrationFactor;
    const QPoint a = from * m / 100, b = to * m / 100;
    TImage &layer = *Form5->Image2;
    layer.mouseDown(mbLeft, ssLeft, a.x(), a.y());
    layer.mouseMove(ssLeft, b.x(), b.y());
    layer.mouseUp(mbLeft, 0, b.x(), b.y());
  }
};

TEST_P(FittedCalibration, RadiiDoNotDependOnHowEachWindowWasFitted) {
  const FittedCase &c = GetParam();
  // 100 units over 400 design pixels of the picture.
  drawDesignLine({100, 200}, {500, 200});
  Form5->Edit1->setText("100");
  Form5->ComboBox1->setText("um");
  Form6->BitBtn1->Click();
  ASSERT_NE(Form1, nullptr);
  const FittingFactors factors = fittingFactorsFor(Form1);
  EXPECT_EQ(factors.window, c.shollFactor);
  EXPECT_EQ(factors.calibration, c.calibrationFactor);
  // The Sholl window's pattern and the data window's radius row agree.
  EXPECT_EQ(calibratedRadiusTexts("100", Form5->EditHipotenuse->Text(), factors), c.radii);
  Form4->BtnCalibration->Click();
  QStringList shown;
  for (TEdit *e : Form4->CircleRadius)
    shown << e->Text();
  EXPECT_EQ(shown, c.radii);
}

// Circles 40 pixels apart are 40 design pixels at design size and 50 on a window at 80 %.
const QStringList kDesignRadii{"10", "20", "30", "40", "50", "60", "70"};
const QStringList kRadiiAt80{"12.5", "25", "37.5", "50", "62.5", "75", "87.5"};
// 40 / 0.99 pixels a circle, cut to two decimals.
const QStringList kRadiiAt99{"10.10", "20.20", "30.30", "40.40", "50.50", "60.60", "70.70"};
INSTANTIATE_TEST_SUITE_P(Screens, FittedCalibration,
                         ::testing::Values(FittedCase{{1280, 1024}, 100, 100, kDesignRadii},
                                           FittedCase{{1024, 768}, 80, 80, kRadiiAt80},
                                           // The calibration at 75 %, the Sholl window at 80 %.
                                           FittedCase{{1024, 600}, 75, 80, kRadiiAt80},
                                           // Not listed, and too low for both windows at design size.
                                           FittedCase{{1280, 720}, 98, 99, kRadiiAt99}));

} // namespace
