// The calibration window's computations and the three calibration tests over control texts.
#include "frame/calibration_tests.h"
#include "imageprep/calibration_math.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString kMicrometre = QString(QChar(0x03BC)) + "m";
const char kNotANumberWithPoint[] =
    "The real size of the line must be a number greater than 0, written with \".\" as decimal separator, "
    "for example 2.5";

TEST(CalibrationPixelLength, TruncatedRootOfTheSquaredExtents) {
  struct Case {
    QPoint origin, end;
    long long length;
  };
  const Case cases[] = {
      {{100, 100}, {400, 500}, 500},
      {{0, 0}, {10, 10}, 14}, // 14.14 truncated
      {{0, 0}, {1, 1}, 1},    // 1.41
      {{250, 250}, {250, 250}, 0},
      {{400, 500}, {100, 100}, 500}, // drawn backwards
      {{50, 60}, {-3, 60}, 53},      // released left of the area
      {{0, 0}, {0, -7}, 7},
      {{0, 0}, {853, 530}, 1004},      // the whole area's diagonal, 1004.25
      {{0, 0}, {46341, 46341}, 65536}, // the sum overflows 32 bits
      {{-2000000000, 0}, {2000000000, 0}, 4000000000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("(%1,%2)-(%3,%4)")
                     .arg(c.origin.x())
                     .arg(c.origin.y())
                     .arg(c.end.x())
                     .arg(c.end.y())
                     .toStdString());
    EXPECT_EQ(pixelLength(c.origin, c.end), c.length);
  }
}

TEST(CalibrationPixelLength, FromTheHiddenPointEdits) {
  EXPECT_EQ(pixelLengthText("100", "100", "400", "500"), "500");
  EXPECT_EQ(pixelLengthText("0", "0", "10", "10"), "14");
  EXPECT_EQ(pixelLengthText("37", "12", "37", "12"), "0");
  EXPECT_EQ(pixelLengthText("20", "30", "-10", "70"), "50");
  EXPECT_THROW(pixelLengthText("", "0", "10", "10"), EConvertError);
}

// The design image area: Image2 at top 164, 853 wide and 530 high.
constexpr ImageArea kArea{164, 853, 530};

TEST(CalibrationLineEnd, ReleaseRules) {
  struct Case {
    const char *what;
    QPoint release;
    QPoint end;
    QPoint label;
  };
  const Case cases[] = {
      {"inside", {300, 200}, {300, 200}, {290, 364}},
      {"on the top left corner", {0, 0}, {0, 0}, {-10, 164}},
      {"5 right of the area", {858, 200}, {858, 200}, {848, 364}},
      {"exactly 10 right", {863, 200}, {863, 200}, {853, 364}},
      {"11 right", {864, 200}, {843, 200}, {853, 364}},
      {"20 right", {873, 200}, {843, 200}, {853, 364}},
      {"left of the area", {-15, 200}, {-15, 200}, {-25, 364}},
      {"on the bottom edge", {300, 530}, {300, 530}, {290, 694}},
      {"below", {300, 540}, {300, 530}, {290, 684}},
      {"far below", {300, 5000}, {300, 530}, {290, 684}},
      {"above", {300, -7}, {300, 0}, {290, 154}},
      // Below or above comes before right: the release X stays even far right.
      {"below and right", {900, 600}, {900, 530}, {890, 684}},
      {"above and right", {900, -5}, {900, 0}, {890, 154}},
      {"above and left", {-40, -5}, {-40, 0}, {-50, 154}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const LineEnd got = calibrationLineEnd(c.release.x(), c.release.y(), kArea);
    EXPECT_EQ(got.end, c.end);
    EXPECT_EQ(got.labelEnd, c.label);
  }
}

TEST(CalibrationLineEnd, LengthToAnEdgeRelease) {
  // A line from (100, 100) released 30 pixels below the area ends on the bottom edge.
  const LineEnd end = calibrationLineEnd(100, 560, kArea);
  EXPECT_EQ(pixelLength(QPoint(100, 100), end.end), 430);
  // Released 20 pixels right of the area, the end sits 10 pixels inside its right edge.
  const LineEnd right = calibrationLineEnd(873, 100, kArea);
  EXPECT_EQ(pixelLength(QPoint(43, 100), right.end), 800);
}

TEST(CalibrationLineEnd, OriginLabelSitsRightOfThePress) {
  EXPECT_EQ(originLabelPosition(100, 50, 164), QPoint(110, 214));
  EXPECT_EQ(originLabelPosition(0, 0, 123), QPoint(10, 123));
}

TEST(CalibrationOk, ChecksInOrderAndTheirMessages) {
  using O = CalibrationOkOutcome;
  struct Case {
    bool origin, end;
    QString realLength, unit;
    O outcome;
    QString message;
  };
  const Case cases[] = {
      // No complete line: nothing at all, whatever the texts.
      {false, false, "10", kMicrometre, O::NotReady, ""},
      {true, false, "10", kMicrometre, O::NotReady, ""},
      {false, true, "10", kMicrometre, O::NotReady, ""},
      {true, false, "", "", O::NotReady, ""},
      {true, true, "", "", O::MissingSizeAndUnit, "Please, enter size of the line and unit"},
      {true, true, "10", "", O::MissingUnit, "Please, enter the unit of measurement"},
      {true, true, "", kMicrometre, O::MissingSize, "Please, enter the size of the line"},
      {true, true, "10", kMicrometre, O::Confirm, ""},
      // Blanks count as given: a blank unit is taken, a blank length is no number.
      {true, true, "10", " ", O::Confirm, ""},
      {true, true, " ", " ", O::SizeNotPositive, kNotANumberWithPoint},
      // The texts are checked for being given before the length is read.
      {true, true, "ten", "", O::MissingUnit, "Please, enter the unit of measurement"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("%1 %2 '%3' '%4'").arg(c.origin).arg(c.end).arg(c.realLength, c.unit).toStdString());
    const O outcome = calibrationOkOutcome(c.origin, c.end, c.realLength, c.unit);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(calibrationOkMessage(outcome), c.message);
  }
}

// OK takes a real length only when it reads as a number greater than 0 in the user's number format,
// the one the tools then read it with, and within the bounds that keep their results finite.
TEST(CalibrationOk, TakesARealLengthOnlyInTheUsersNumberFormat) {
  using O = CalibrationOkOutcome;
  struct Case {
    const char *realLength;
    O withPoint, withComma;
  };
  const Case cases[] = {
      {"2,5", O::SizeNotPositive, O::Confirm},
      {"2.5", O::Confirm, O::SizeNotPositive},
      {"abc", O::SizeNotPositive, O::SizeNotPositive},
      {"-5", O::SizeNotPositive, O::SizeNotPositive},
      {"0", O::SizeNotPositive, O::SizeNotPositive},
      {"1e308", O::SizeOutOfRange, O::SizeOutOfRange},
      {"1e-200", O::SizeOutOfRange, O::SizeOutOfRange},
      {"1E100", O::Confirm, O::Confirm},
      {"1e-100", O::Confirm, O::Confirm},
      {" 25 ", O::Confirm, O::Confirm},
  };
  for (const Case &c : cases) {
    for (const char separator : {'.', ','}) {
      SCOPED_TRACE(testing::Message() << "'" << c.realLength << "' with " << separator);
      FormatSettings.DecimalSeparator = separator;
      const O expected = separator == '.' ? c.withPoint : c.withComma;
      const O outcome = calibrationOkOutcome(true, true, c.realLength, kMicrometre);
      EXPECT_EQ(outcome, expected);
      EXPECT_EQ(realLengthValue(c.realLength).has_value(), expected == O::Confirm);
      // Whatever OK confirms, the tools can compute with: a finite length for a whole screen.
      if (expected == O::Confirm) {
        EXPECT_EQ(calibratedLength(1, c.realLength, "1"), StrToFloat(c.realLength));
        EXPECT_TRUE(std::isfinite(double(*calibratedLength(3000, c.realLength, "1", {60, 100}))));
      } else {
        EXPECT_EQ(calibratedLength(40, c.realLength, "500"), std::nullopt);
      }
    }
  }
  FormatSettings.DecimalSeparator = '.';
}

TEST(CalibrationOk, TheMessageForALengthShowsTheUsersSeparator) {
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(calibrationOkMessage(CalibrationOkOutcome::SizeNotPositive),
            "The real size of the line must be a number greater than 0, written with \",\" as decimal "
            "separator, for example 2,5");
  FormatSettings.DecimalSeparator = '.';
  EXPECT_EQ(calibrationOkMessage(CalibrationOkOutcome::SizeNotPositive), kNotANumberWithPoint);
  EXPECT_EQ(calibrationOkMessage(CalibrationOkOutcome::SizeOutOfRange),
            "The real size of the line must be between 1E-100 and 1E100");
}

TEST(CalibratedLength, PixelsOfFittedWindowsAreTakenAtDesignSize) {
  struct Case {
    long double pixels;
    const char *realLength, *pixelLength;
    FittingFactors factors;
    char separator;
    long double length;
  };
  const Case cases[] = {
      // Design size: real length x pixels / pixel length, in extended precision.
      {300, "100", "300", {}, '.', 100.0L},
      {150, "100", "500", {}, '.', 30.0L},
      {0, "100", "500", {}, '.', 0.0L},
      {7, "1", "3", {}, '.', 7.0L / 3.0L},
      {40, "2,5", "40", {}, ',', 2.5L},
      // A line of 400 design pixels measured at 75 % is 300 long; circles 40 pixels apart on a
      // window at 80 % are 50 design pixels apart.
      {40, "100", "300", {80, 75}, '.', 12.5L},
      // Both windows at 80 %: the factors cancel.
      {40, "100", "320", {80, 80}, '.', 12.5L},
      {40, "100", "400", {100, 100}, '.', 10.0L},
      // A window at 60 % measured against a calibration at design size.
      {60, "1", "100", {60, 100}, '.', 1.0L},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << double(c.pixels) << " " << c.realLength << " / " << c.pixelLength
                                    << " at " << c.factors.window << ", " << c.factors.calibration);
    FormatSettings.DecimalSeparator = c.separator;
    EXPECT_EQ(calibratedLength(c.pixels, c.realLength, c.pixelLength, c.factors), c.length);
  }
  FormatSettings.DecimalSeparator = '.';
}

TEST(CalibratedLength, LengthsThatCannotBeUsedGiveNothing) {
  struct Case {
    const char *realLength, *pixelLength;
  };
  const Case cases[] = {
      {"", "300"}, {"ten", "300"}, {"-5", "300"}, {"0", "300"},   {"1e308", "300"},
      {"100", ""}, {"100", "abc"}, {"100", "0"},  {"100", "0.0"}, {"100", "-300"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.realLength << "' / '" << c.pixelLength << "'");
    for (const FittingFactors factors : {FittingFactors{}, FittingFactors{80, 75}})
      EXPECT_EQ(calibratedLength(40, c.realLength, c.pixelLength, factors), std::nullopt);
  }
}

TEST(CalibrationTests, CompareTheTextsExactly) {
  EXPECT_FALSE(calibrationConfirmed("0"));
  EXPECT_TRUE(calibrationConfirmed("500"));
  EXPECT_TRUE(calibrationConfirmed("")); // only "0" means unconfirmed
  EXPECT_TRUE(calibrationConfirmed(" 0"));

  EXPECT_FALSE(calibrationLineDrawn("0"));
  EXPECT_TRUE(calibrationLineDrawn("14"));

  struct Case {
    QString realLength, pixelLength, unit;
    bool complete;
  };
  const Case cases[] = {
      {"10", "500", kMicrometre, true}, {"", "500", kMicrometre, false}, {"10", "0", kMicrometre, false},
      {"10", "500", "", false},         {" ", "500", " ", true},         {"ten", "500", "nm", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("'%1' '%2' '%3'").arg(c.realLength, c.pixelLength, c.unit).toStdString());
    EXPECT_EQ(calibrationComplete(c.realLength, c.pixelLength, c.unit), c.complete);
  }
}

} // namespace
