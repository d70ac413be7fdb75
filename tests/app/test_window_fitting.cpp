// The welcome and calibration windows fit themselves to the screen while they are created.
#include "app/Inicio_Form6.h"
#include "imageprep/Calibration_Form5.h"
#include "support/app_fixture.h"

namespace {

struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Bounds &b) {
  return os << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

Bounds boundsOf(const TControl *c) {
  return {c->Left(), c->Top(), c->Width(), c->Height()};
}

struct ScreenCase {
  QSize screen;
  // Calibration window: the image area (both images), the client size, the Open button's points.
  Bounds imageArea;
  QSize calibrationClient;
  int openButtonPoints;
  // Welcome window: the Sholl button, the client size, then the cover placed after fitting.
  Bounds shollButton;
  QSize welcomeClient;
  int coverLeft, coverWidth;
};

void PrintTo(const ScreenCase &c, std::ostream *os) {
  *os << c.screen.width() << "x" << c.screen.height();
}

class Fitting : public AppFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    fake->screen.screen = GetParam().screen;
    startProgram();
  }
};

TEST_P(Fitting, WindowsTakeTheirFactorFromTheExactScreenSize) {
  const ScreenCase &c = GetParam();
  EXPECT_EQ(boundsOf(Form5->Image3), c.imageArea);
  EXPECT_EQ(boundsOf(Form5->Image2), c.imageArea);
  // The drawing layer's bitmap is made after the fitting, at the area's fitted size.
  EXPECT_EQ(Form5->Image2->Picture().Width(), c.imageArea.width);
  EXPECT_EQ(Form5->Image2->Picture().Height(), c.imageArea.height);
  EXPECT_EQ(QSize(Form5->ClientWidth(), Form5->ClientHeight()), c.calibrationClient);
  EXPECT_EQ(Form5->BtnAbrir->Font().Size(), c.openButtonPoints);

  EXPECT_EQ(boundsOf(Form6->BitBtn1), c.shollButton);
  EXPECT_EQ(QSize(Form6->ClientWidth(), Form6->ClientHeight()), c.welcomeClient);
  EXPECT_EQ(Form6->Panel1->Left(), c.coverLeft);
  EXPECT_EQ(Form6->Panel1->Width(), c.coverWidth);
  EXPECT_TRUE(fake->messages.shown.empty());
  if (c.welcomeClient != QSize(1036, 658)) {
    // A fitted welcome window, its menu bar included, lies within the screen it was fitted to.
    EXPECT_LE(Form6->Width(), c.screen.width());
    EXPECT_LE(Form6->Height(), c.screen.height());
  }
}

// The calibration window takes 80, 75, 60 and 60; the welcome window 80, 75, 60 and 70.
const Bounds kDesignArea{12, 164, 853, 530}, kDesignSholl{92, 304, 214, 89};
INSTANTIATE_TEST_SUITE_P(
    Screens, Fitting,
    ::testing::Values(
        ScreenCase{{1024, 768}, {10, 131, 682, 424}, {853, 594}, 8, {74, 243, 171, 71}, {829, 526}, 74, 942},
        ScreenCase{{1024, 600}, {9, 123, 640, 398}, {800, 557}, 8, {69, 228, 161, 67}, {777, 494}, 69, 884},
        ScreenCase{{1024, 480}, {7, 98, 512, 318}, {640, 445}, 6, {55, 182, 129, 54}, {622, 395}, 55, 707},
        ScreenCase{{800, 600}, {7, 98, 512, 318}, {640, 445}, 6, {64, 213, 150, 62}, {725, 461}, 64, 825},
        ScreenCase{{1280, 1024}, kDesignArea, {1066, 742}, 10, kDesignSholl, {1036, 658}, 92, 1178},
        // Near misses change nothing.
        ScreenCase{{1366, 768}, kDesignArea, {1066, 742}, 10, kDesignSholl, {1036, 658}, 92, 1178},
        // Not listed: the calibration window, too low for its image area, goes down to 98; the
        // welcome window fits as it is.
        ScreenCase{{1280, 720}, {12, 161, 836, 519}, {1045, 727}, 10, kDesignSholl, {1036, 658}, 92, 1178}));

} // namespace
