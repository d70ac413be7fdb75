/*
 * Implements the calibration window's arithmetic. Pixel lengths come from coordinate differences
 * widened to long long, and calibrationLineEnd clamps release points to the image area. The
 * real-length text is parsed by one internal readRealLength, shared by the OK outcome and by
 * calibratedLength, so any length OK confirms is also one the tools can convert. calibratedLength
 * then divides real length by pixel length once both pixel counts are taken back to design size.
 */
#include "imageprep/calibration_math.h"

#include "vcl/sysutils.h"
#include <cmath>

long long pixelLength(long long dx, long long dy) {
  // The squares are summed in extended precision, which holds every sum of real screen
  // coordinates exactly and cannot overflow for any pair of 32-bit points; the root is taken in
  // double precision and truncated.
  const long double sum = static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy;
  return static_cast<long long>(std::sqrt(static_cast<double>(sum)));
}

long long pixelLength(QPoint origin, QPoint end) {
  // Widened before subtracting, so even opposite extremes of int cannot overflow; end (3, 4) from
  // origin (0, 0) gives sqrt(25) = 5.
  return pixelLength(static_cast<long long>(end.x()) - origin.x(),
                     static_cast<long long>(end.y()) - origin.y());
}

QString pixelLengthText(const QString &originX, const QString &originY, const QString &endX,
                        const QString &endY) {
  // Each difference is taken in long long for the same reason; origin "0", "0" and end "3", "4"
  // give "5".
  const long long dx = static_cast<long long>(StrToInt(endX)) - StrToInt(originX);
  const long long dy = static_cast<long long>(StrToInt(endY)) - StrToInt(originY);
  return IntToStr(pixelLength(dx, dy));
}

// Only y moves into window coordinates, while x shifts 10 right: (20, 30) with areaTop 50 gives
// (30, 80).
QPoint originLabelPosition(int x, int y, int areaTop) {
  return QPoint(x + 10, areaTop + y);
}

LineEnd calibrationLineEnd(int x, int y, const ImageArea &area) {
  LineEnd result{QPoint(x, y), QPoint(x - 10, area.top + y)};
  // With top 50, width 200 and height 100, release (40, 130) gives end (40, 100) and label (30,
  // 140). Release (250, 20) gives end (190, 20) and label (200, 70). Because y is tested first,
  // release (250, 130) keeps x 250.
  if (y > area.height) {
    result.labelEnd.setY(area.top + area.height - 10);
    result.end = QPoint(x, area.height);
  } else if (y < 0) {
    result.labelEnd.setY(area.top - 10);
    result.end = QPoint(x, 0);
  } else if (x - 10 > area.width) {
    result.labelEnd.setX(area.width);
    result.end = QPoint(area.width - 10, y);
  }
  return result;
}

namespace {

// The text read once: how it reads, and its value when it is a number.
RealLengthReading readRealLength(const QString &text, long double &value) {
  // A failed parse and a value that is not greater than 0 both read as NotPositive; the negated
  // comparison also sends NaN there.
  if (!TryStrToFloat(text, value) || !(value > 0))
    return RealLengthReading::NotPositive;
  // "1e-200" parses and is positive, so it lands here as OutOfRange.
  if (value < kSmallestRealLength || value > kLargestRealLength)
    return RealLengthReading::OutOfRange;
  return RealLengthReading::Valid;
}

} // namespace

RealLengthReading readRealLength(const QString &text) {
  long double value = 0;
  return readRealLength(text, value);
}

std::optional<long double> realLengthValue(const QString &text) {
  long double value = 0;
  if (readRealLength(text, value) != RealLengthReading::Valid)
    return std::nullopt;
  return value;
}

CalibrationOkOutcome calibrationOkOutcome(bool originSet, bool endSet, const QString &realLength,
                                          const QString &unit) {
  // With no complete line the texts are never inspected, and both-empty is checked before either
  // single case.
  if (!originSet || !endSet)
    return CalibrationOkOutcome::NotReady;
  if (realLength.isEmpty() && unit.isEmpty())
    return CalibrationOkOutcome::MissingSizeAndUnit;
  if (unit.isEmpty())
    return CalibrationOkOutcome::MissingUnit;
  if (realLength.isEmpty())
    return CalibrationOkOutcome::MissingSize;
  // Every enumerator is handled, so reaching the return means the text read as Valid.
  switch (readRealLength(realLength)) {
  case RealLengthReading::NotPositive:
    return CalibrationOkOutcome::SizeNotPositive;
  case RealLengthReading::OutOfRange:
    return CalibrationOkOutcome::SizeOutOfRange;
  case RealLengthReading::Valid:
    break;
  }
  return CalibrationOkOutcome::Confirm;
}

QString calibrationOkMessage(CalibrationOkOutcome outcome) {
  switch (outcome) {
  case CalibrationOkOutcome::MissingSizeAndUnit:
    return QString::fromLatin1(kMessageMissingSizeAndUnit);
  case CalibrationOkOutcome::MissingUnit:
    return QString::fromLatin1(kMessageMissingUnit);
  case CalibrationOkOutcome::MissingSize:
    return QString::fromLatin1(kMessageMissingSize);
  case CalibrationOkOutcome::SizeNotPositive: {
    // Read when the message is built, so with a comma separator the example reads 2,5.
    const QString separator = FormatSettings.DecimalSeparator;
    return QStringLiteral("The real size of the line must be a number greater than 0, written with \"") +
           separator + QStringLiteral("\" as decimal separator, for example 2") + separator +
           QStringLiteral("5");
  }
  case CalibrationOkOutcome::SizeOutOfRange:
    return QString::fromLatin1(kMessageSizeOutOfRange);
  case CalibrationOkOutcome::NotReady:
  case CalibrationOkOutcome::Confirm:
    break;
  }
  // NotReady and Confirm carry no message and fall through to the empty text.
  return QString();
}

namespace {

// With factor 150, 300 fitted pixels become 300 × 100 / 150 = 200 design pixels.
long double designPixels(long double pixels, int factor) {
  // Untouched at design size, so that unfitted windows keep their results to the last bit.
  return factor == kScaleDivisor ? pixels : pixels * kScaleDivisor / factor;
}

} // namespace

std::optional<long double> calibratedLength(long double pixels, const QString &realLength,
                                            const QString &pixelLength, FittingFactors factors) {
  const std::optional<long double> length = realLengthValue(realLength);
  long double line = 0;
  if (!length || !TryStrToFloat(pixelLength, line) || !(line > 0))
    return std::nullopt;
  // With real length "10", pixel length "200" and 50 pixels, all at factor 100, the result is 10 ×
  // 50 / 200 = 2.5. With a window at 150, 75 pixels give the same 2.5.
  return *length * designPixels(pixels, factors.window) / designPixels(line, factors.calibration);
}
