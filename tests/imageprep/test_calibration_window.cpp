// The calibration window driven as a user does: lines drawn with the mouse on the drawing
// layer, colours, pictures, Clear, OK and Skip, with the welcome window beside it.
#include "app/Inicio_Form6.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "support/app_fixture.h"
#include "vcl/sysutils.h"
#include <QFile>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kMicrometre = QStringLiteral("\u03BCm");

class CalibrationWindow : public AppFixture {
protected:
  TImage &layer() { return *Form5->Image2; }
  void press(QPoint p) { layer().mouseDown(mbLeft, ssLeft, p.x(), p.y()); }
  void move(QPoint p) { layer().mouseMove(ssLeft, p.x(), p.y()); }
  void release(QPoint p) { layer().mouseUp(mbLeft, 0, p.x(), p.y()); }
  // Press, drag through the middle and release at the end point.
  void drawLine(QPoint from, QPoint to) {
    press(from);
    move((from + to) / 2);
    move(to);
    release(to);
  }
  QImage layerImage() { return layer().Picture().image().copy(); }
  TColor layerPixel(int x, int y) { return layer().Canvas().Pixel(x, y); }
  QString writePicture(const QString &name, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = tempPath(name);
    EXPECT_TRUE(picture.save(path, "TIFF"));
    return path;
  }
  void chooseColour(QColor colour) {
    fake->dialogs.colorAnswers.push_back(colour);
    Form5->Edit6->Click();
  }
  void pressOk(const QString &realLength, const QString &unit) {
    Form5->Edit1->setText(realLength);
    Form5->ComboBox1->setText(unit);
    Form5->BitBtn1->Click();
  }
};

TEST_F(CalibrationWindow, StartsHiddenWithItsDesignState) {
  EXPECT_FALSE(Form5->Visible());
  EXPECT_EQ(Form5->Caption(), "Calibration");
  EXPECT_EQ(Form5->WindowState(), wsMaximized);
  EXPECT_EQ(Form5->EditHipotenuse->Text(), "0");
  EXPECT_EQ(Form5->ComboBox1->Text(), kMicrometre);
  EXPECT_EQ(Form5->ComboBox1->Items().Count(), 6);
  EXPECT_EQ(Form5->OpenDialog2->FileName, "*.*");
  EXPECT_EQ(Form5->OpenDialog2->Filter, "tif|*.tif|jpg|*.jpg|jpeg|*.jpeg|bmp|*.bmp|all|*.*");
  EXPECT_EQ(Form5->Memo1->Lines().Strings(0), "CALIBRATE");
  EXPECT_FALSE(Form5->RadioButton1->Checked());
  EXPECT_FALSE(Form5->RadioButton2->Checked());
  // The drawing layer: white, the image area's size, a black pen 2 pixels wide.
  EXPECT_EQ(layer().Picture().Width(), 853);
  EXPECT_EQ(layer().Picture().Height(), 530);
  EXPECT_EQ(layer().Canvas().Pen.Width, 2);
  EXPECT_EQ(layer().Canvas().Pen.Color, clBlack);
  EXPECT_TRUE(layer().Transparent);
  EXPECT_TRUE(Form5->Image3->Stretch);
  EXPECT_FALSE(CalibrationLineDrawn());
  EXPECT_FALSE(CalibrationConfirmed());
}

TEST_F(CalibrationWindow, ALineGivesItsLengthInWholeDisplayedPixels) {
  struct Case {
    QPoint from, to;
    const char *length;
  };
  const Case cases[] = {
      {{100, 100}, {400, 500}, "500"},
      {{0, 0}, {10, 10}, "14"}, // 14.14 truncated
      {{400, 500}, {100, 100}, "500"},
      {{50, 60}, {50, 60}, "0"}, // a press and release at one point
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    Form5->BitBtn2->Click();
    drawLine(c.from, c.to);
    EXPECT_EQ(Form5->EditHipotenuse->Text(), c.length);
    EXPECT_EQ(Form5->Edit11->Text(), IntToStr(c.from.x()));
    EXPECT_EQ(Form5->Edit12->Text(), IntToStr(c.from.y()));
    EXPECT_EQ(Form5->Edit13->Text(), IntToStr(c.to.x()));
    EXPECT_EQ(Form5->Edit14->Text(), IntToStr(c.to.y()));
    EXPECT_TRUE(Form5->RadioButton1->Checked());
    EXPECT_TRUE(Form5->RadioButton2->Checked());
    EXPECT_FALSE(Form5->Drawing);
    // The markers: the origin's 10 right of the press, the end's 10 left of the release, both
    // at the image area's top plus Y.
    EXPECT_TRUE(Form5->LabelOri->Visible());
    EXPECT_EQ(QPoint(Form5->LabelOri->Left(), Form5->LabelOri->Top()),
              QPoint(c.from.x() + 10, 164 + c.from.y()));
    EXPECT_TRUE(Form5->LabelEnd->Visible());
    EXPECT_EQ(QPoint(Form5->LabelEnd->Left(), Form5->LabelEnd->Top()), QPoint(c.to.x() - 10, 164 + c.to.y()));
    EXPECT_EQ(CalibrationLineDrawn(), QString(c.length) != "0");
  }
  // The final line is drawn in the pen's colour.
  Form5->BitBtn2->Click();
  drawLine({100, 100}, {300, 100});
  EXPECT_EQ(layerPixel(200, 100), clBlack);
  EXPECT_EQ(layerPixel(200, 99), clBlack);
  EXPECT_EQ(layerPixel(200, 102), clWhite);
}

TEST_F(CalibrationWindow, ReleasesBeyondTheImageAreaTakeTheirEdgeRules) {
  // Origin (100, 200); the area is 853 x 530 at top 164.
  struct Case {
    const char *where;
    QPoint release, end, labelEnd;
    const char *length;
  };
  const Case cases[] = {
      {"5 right of the area", {858, 200}, {858, 200}, {848, 364}, "758"},
      {"20 right of the area", {873, 200}, {843, 200}, {853, 364}, "743"},
      {"left of the area", {-30, 200}, {-30, 200}, {-40, 364}, "130"},
      {"below the area", {300, 600}, {300, 530}, {290, 684}, "385"},
      {"above the area", {300, -20}, {300, 0}, {290, 154}, "282"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.where);
    Form5->BitBtn2->Click();
    drawLine({100, 200}, c.release);
    EXPECT_EQ(QPoint(StrToInt(Form5->Edit13->Text()), StrToInt(Form5->Edit14->Text())), c.end);
    EXPECT_EQ(QPoint(Form5->LabelEnd->Left(), Form5->LabelEnd->Top()), c.labelEnd);
    EXPECT_EQ(Form5->EditHipotenuse->Text(), c.length);
  }
}

TEST_F(CalibrationWindow, ACompleteLineIgnoresTheMouseUntilClear) {
  drawLine({100, 100}, {400, 500});
  const QImage drawn = layerImage();
  drawLine({10, 10}, {700, 20});
  EXPECT_EQ(layerImage(), drawn);
  EXPECT_EQ(Form5->Edit11->Text(), "100");
  EXPECT_EQ(Form5->EditHipotenuse->Text(), "500");
  // Only the last mouse position follows.
  EXPECT_EQ(Form5->LabelX->Caption(), "700");
  EXPECT_EQ(Form5->LabelY->Caption(), "20");

  // Clear empties the layer and the flags but keeps the measured length and points.
  Form5->BitBtn2->Click();
  EXPECT_FALSE(Form5->RadioButton1->Checked());
  EXPECT_FALSE(Form5->RadioButton2->Checked());
  EXPECT_FALSE(Form5->LabelOri->Visible());
  EXPECT_FALSE(Form5->LabelEnd->Visible());
  QImage white(drawn.size(), drawn.format());
  white.fill(Qt::white);
  EXPECT_EQ(layerImage(), white);
  EXPECT_EQ(Form5->EditHipotenuse->Text(), "500");
  EXPECT_EQ(Form5->Edit13->Text(), "400");

  // A release whose press was not on the layer completes nothing.
  release({20, 20});
  EXPECT_FALSE(Form5->RadioButton2->Checked());
  EXPECT_EQ(Form5->Edit13->Text(), "400");
}

TEST_F(CalibrationWindow, TheRubberBandLeavesTheLayerExactlyAsItWas) {
  // A stored line redrawn in red after Clear gives the layer something to cross.
  drawLine({100, 300}, {700, 300});
  Form5->BitBtn2->Click();
  chooseColour(Qt::red);
  const QImage before = layerImage();
  ASSERT_EQ(layerPixel(400, 300), clRed);

  press({50, 400});
  move({600, 50}); // crosses the red line
  move({500, 100});
  move({60, 350});
  // What must be on the layer now: the red line and one not-xor band to the last point.
  TBitmap expected;
  expected.setImage(before);
  TCanvas &c = expected.Canvas();
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.Pen.Mode = pmNotXor;
  c.MoveTo(50, 400);
  c.LineTo(60, 350);
  EXPECT_EQ(layerImage(), expected.image());

  // Drawn back onto the origin and away again: still only the one band.
  move({50, 400});
  move({60, 350});
  EXPECT_EQ(layerImage(), expected.image());

  release({60, 350});
  EXPECT_EQ(layerPixel(55, 375), clRed);
  EXPECT_EQ(layerPixel(400, 300), clRed);
  EXPECT_EQ(layerPixel(400, 200), clWhite);
}

TEST_F(CalibrationWindow, AColourRedrawsTheStoredLineAndWhiteIsRedrawnGrey) {
  drawLine({100, 100}, {300, 100});
  Form5->BitBtn2->Click();
  chooseColour(Qt::white);
  EXPECT_EQ(Form5->ColorDialog1->Color, clWhite);
  EXPECT_EQ(Form5->Edit6->Color(), clWhite);
  EXPECT_TRUE(Form5->Edit6->Text().isEmpty());
  EXPECT_EQ(Form5->LabelOri->Font().Color(), clWhite);
  EXPECT_EQ(Form5->LabelEnd->Font().Color(), clWhite);
  // The stored line comes back after Clear, grey so that it shows on the transparent layer.
  EXPECT_EQ(layerPixel(200, 100), clGray);
  EXPECT_EQ(layerPixel(200, 99), clGray);

  // Lines drawn with the mouse take white as chosen, so they do not show.
  drawLine({200, 50}, {200, 150});
  EXPECT_EQ(layerPixel(200, 120), clWhite);
  EXPECT_EQ(layerPixel(200, 100), clWhite);
  EXPECT_EQ(layerPixel(150, 100), clGray);

  // A press takes the swatch's colour for the markers.
  Form5->BitBtn2->Click();
  chooseColour(Qt::blue);
  drawLine({10, 10}, {20, 20});
  EXPECT_EQ(Form5->LabelOri->Font().Color(), clBlue);
  EXPECT_EQ(layerPixel(15, 15), clBlue);

  // A cancelled choice changes nothing.
  const QImage drawn = layerImage();
  fake->dialogs.colorAnswers.push_back(QColor());
  Form5->Edit6->Click();
  EXPECT_EQ(Form5->ColorDialog1->Color, clBlue);
  EXPECT_EQ(layerImage(), drawn);
}

TEST_F(CalibrationWindow, OkNeedsACompleteLineAndBothTexts) {
  pressOk("10", kMicrometre);
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_TRUE(Form6->EditHipotenuse->Text() == "0");

  drawLine({100, 100}, {400, 500});
  struct Case {
    const char *realLength, *unit, *message;
  };
  const Case cases[] = {
      {"", "", "Please, enter size of the line and unit"},
      {"10", "", "Please, enter the unit of measurement"},
      {"", "mm", "Please, enter the size of the line"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    fake->messages.shown.clear();
    pressOk(c.realLength, c.unit);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].text, c.message);
    EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
    EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_OK);
    EXPECT_EQ(Form6->EditHipotenuse->Text(), "0");
  }
  EXPECT_FALSE(CalibrationConfirmed());
}

// A real length is confirmed only as the tools will read it: a number greater than 0 with the
// user's decimal separator. Any other is refused with a message saying what to type, and the
// window stays up with nothing confirmed.
TEST_F(CalibrationWindow, OkConfirmsOnlyARealLengthTheToolsCanRead) {
  enum Answer { Done, NotANumber, OutOfRange };
  const auto message = [](Answer answer, QChar separator) -> QString {
    if (answer == Done)
      return "Calibration done";
    if (answer == OutOfRange)
      return "The real size of the line must be between 1E-100 and 1E100";
    return QString("The real size of the line must be a number greater than 0, written with \"") + separator +
           "\" as decimal separator, for example 2" + separator + "5";
  };
  struct Case {
    const char *realLength;
    Answer withPoint, withComma;
  };
  const Case cases[] = {
      {"2,5", NotANumber, Done},      {"2.5", Done, NotANumber},     {"abc", NotANumber, NotANumber},
      {"-5", NotANumber, NotANumber}, {"0", NotANumber, NotANumber}, {"1e308", OutOfRange, OutOfRange},
  };
  Form5->Show();
  drawLine({100, 100}, {400, 500});
  for (const Case &c : cases) {
    for (const QChar separator : {QChar('.'), QChar(',')}) {
      SCOPED_TRACE(testing::Message() << "'" << c.realLength << "' with " << separator.toLatin1());
      FormatSettings.DecimalSeparator = separator;
      Form6->EditHipotenuse->setText("0");
      Form5->Show();
      fake->messages.shown.clear();
      pressOk(c.realLength, "mm");
      const Answer answer = separator == '.' ? c.withPoint : c.withComma;
      ASSERT_EQ(fake->messages.shown.size(), 1u);
      EXPECT_EQ(fake->messages.shown[0].text.toStdString(), message(answer, separator).toStdString());
      EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
      if (answer == Done) {
        EXPECT_EQ(Form6->EditHipotenuse->Text(), "500");
        EXPECT_FALSE(Form5->Visible());
      } else {
        EXPECT_EQ(Form6->EditHipotenuse->Text(), "0");
        EXPECT_FALSE(CalibrationConfirmed());
        EXPECT_TRUE(Form5->Visible());
        EXPECT_EQ(Form5->Edit1->Text(), c.realLength) << "the text stays for the user to mend";
      }
    }
  }
}

TEST_F(CalibrationWindow, OkShowsCalibrationDoneBeforeTheLengthIsConfirmed) {
  Form5->Show();
  drawLine({100, 100}, {400, 500});
  QString confirmedWhileShown;
  bool welcomeShown = false;
  fake->messages.whileShown = [&](const ShownMessage &) {
    confirmedWhileShown = Form6->EditHipotenuse->Text();
    welcomeShown = Form6->Visible();
  };
  // Blanks count as given.
  pressOk("2.5", " ");
  ASSERT_EQ(fake->messages.texts(), QStringList{"Calibration done"});
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_EQ(confirmedWhileShown, "0");
  EXPECT_TRUE(welcomeShown);
  EXPECT_EQ(Form6->EditHipotenuse->Text(), "500");
  EXPECT_FALSE(Form5->Visible());
  EXPECT_TRUE(CalibrationConfirmed());
  EXPECT_TRUE(CalibrationComplete());

  // After Clear and a new line without OK both hold, with the new line's length.
  Form5->BitBtn2->Click();
  drawLine({0, 0}, {10, 10});
  EXPECT_TRUE(CalibrationConfirmed());
  EXPECT_TRUE(CalibrationLineDrawn());
  EXPECT_EQ(Form5->EditHipotenuse->Text(), "14");
  EXPECT_EQ(Form6->EditHipotenuse->Text(), "500");
}

TEST_F(CalibrationWindow, OkOnALineOfLengthZeroSaysDoneButConfirmsNothing) {
  drawLine({50, 50}, {50, 50});
  pressOk("10", "nm");
  EXPECT_EQ(fake->messages.texts(), QStringList{"Calibration done"});
  EXPECT_EQ(Form6->EditHipotenuse->Text(), "0");
  EXPECT_FALSE(CalibrationConfirmed());
  EXPECT_FALSE(CalibrationLineDrawn());
}

TEST_F(CalibrationWindow, SkipReturnsWithoutConfirming) {
  Form5->Show();
  drawLine({100, 100}, {400, 500});
  Form5->Button1->Click();
  EXPECT_FALSE(Form5->Visible());
  EXPECT_TRUE(Form6->Visible());
  EXPECT_TRUE(CalibrationLineDrawn());
  EXPECT_FALSE(CalibrationConfirmed());
  EXPECT_TRUE(fake->messages.shown.empty());
  // The window keeps its line and texts for the next showing.
  Form5->Show();
  EXPECT_TRUE(Form5->RadioButton2->Checked());
  EXPECT_EQ(Form5->EditHipotenuse->Text(), "500");
}

TEST_F(CalibrationWindow, CalibrationCompleteNeedsAllThreeTexts) {
  drawLine({100, 100}, {400, 500});
  struct Case {
    const char *realLength, *unit;
    bool complete;
  };
  const Case cases[] = {{"10", "mm", true}, {"", "mm", false}, {"10", "", false}, {" ", " ", true}};
  for (const Case &c : cases) {
    Form5->Edit1->setText(c.realLength);
    Form5->ComboBox1->setText(c.unit);
    EXPECT_EQ(CalibrationComplete(), c.complete) << c.realLength << "|" << c.unit;
  }
  Form5->BitBtn2->Click();
  drawLine({5, 5}, {5, 5});
  Form5->Edit1->setText("10");
  EXPECT_FALSE(CalibrationComplete());
}

TEST_F(CalibrationWindow, OpeningAPictureClearsTheLineAndShowsItStretched) {
  const QString red = writePicture("calibration red.tif", {200, 100}, Qt::red);
  drawLine({100, 100}, {400, 500});

  // Cancelled: nothing changes.
  fake->dialogs.openAnswers.push_back(QString());
  Form5->BtnAbrir->Click();
  EXPECT_TRUE(Form5->RadioButton2->Checked());
  ASSERT_EQ(fake->dialogs.openRequests.size(), 1u);
  EXPECT_EQ(fake->dialogs.openRequests[0].fileName, "*.*");
  EXPECT_EQ(fake->dialogs.openRequests[0].filter, Form5->OpenDialog2->Filter);

  fake->dialogs.openAnswers.push_back(red);
  Form5->BtnAbrir->Click();
  EXPECT_FALSE(Form5->RadioButton1->Checked());
  EXPECT_FALSE(Form5->RadioButton2->Checked());
  EXPECT_EQ(layerPixel(250, 300), clWhite);
  EXPECT_EQ(Form5->Image3->Picture().graphicKind(), TPicture::Tiff);
  EXPECT_EQ(Form5->Image3->Picture().Width(), 200);

  // On screen: the picture fills the whole area and shows through the layer's white; the line
  // is drawn over it.
  Form5->Show();
  drawLine({100, 100}, {400, 100});
  processEvents();
  const QImage shown = Form5->clientWidget()->grab().toImage();
  auto at = [&](int x, int y) {
    return shown.pixelColor(Form5->Image2->Left() + x, Form5->Image2->Top() + y);
  };
  // Smooth stretching may round a colour by one step at the picture's far edge.
  auto nearlyRed = [](const QColor &c) { return c.red() >= 254 && c.green() <= 1 && c.blue() <= 1; };
  EXPECT_EQ(at(0, 0), QColor(Qt::red));
  EXPECT_TRUE(nearlyRed(at(852, 529))) << at(852, 529).name().toStdString();
  EXPECT_EQ(at(250, 300), QColor(Qt::red));
  EXPECT_EQ(at(250, 100), QColor(Qt::black));
}

TEST_F(CalibrationWindow, APictureThatCannotBeReadIsReportedAndThePreviousOneStays) {
  const QString blue = writePicture("blue.tif", {300, 200}, Qt::blue);
  fake->dialogs.openAnswers.push_back(blue);
  Form5->BtnAbrir->Click();
  ASSERT_EQ(Form5->Image3->Picture().Width(), 300);

  // A text file renamed .tif, a TIFF cut off after its header, an unknown extension.
  const QString text = fileWith("notes.tif", "These are my notes, not a picture.\n");
  const QString cut = tempPath("cut.tif");
  {
    QFile whole(writePicture("whole.tif", {300, 200}, Qt::green));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(whole.read(16));
  }
  const QString unknown = tempPath("picture.xyz");
  QFile(text).copy(unknown);

  for (const QString &path : {text, cut, unknown}) {
    SCOPED_TRACE(path.toStdString());
    drawLine({100, 100}, {400, 500});
    fake->messages.shown.clear();
    fake->dialogs.openAnswers.push_back(path);
    // As a click from the user: the error stops at the event-loop boundary.
    vclGuard([] { Form5->BtnAbrir->Click(); });
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
    EXPECT_FALSE(fake->messages.shown[0].text.isEmpty());
    EXPECT_EQ(Form5->Image3->Picture().Width(), 300);
    EXPECT_EQ(Form5->Image3->Picture().image().pixelColor(10, 10), QColor(Qt::blue));
    // The line was cleared before the picture was read.
    EXPECT_FALSE(Form5->RadioButton2->Checked());
  }
}

} // namespace
