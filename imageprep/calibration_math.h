#pragma once
// The calibration window's computations: where a line drawn with the mouse ends, how long it
// is in displayed pixels, which colour a stored line is redrawn in, what OK says about the
// texts typed beside the line, and the conversion of a pixel distance into real units.
// Coordinates are those of the image area (0, 0 at its top left) unless a name says "window".
#include "frame/fitting.h"
#include "vcl/colors.h"
#include <QPoint>
#include <QString>
#include <optional>

// Length in whole displayed pixels of a line with these extents: the square root of
// dx² + dy², truncated toward zero. A line that ends where it starts is 0 long.
long long pixelLength(long long dx, long long dy);
// The same for two end points.
long long pixelLength(QPoint origin, QPoint end);
// The text EditHipotenuse takes from the hidden point edits (Edit11, Edit12 for the origin,
// Edit13, Edit14 for the end). The texts are read back as integers; one that is not raises
// EConvertError.
QString pixelLengthText(const QString &originX, const QString &originY, const QString &endX,
                        const QString &endY);

// Where the origin's marker label goes for a press at (x, y): window coordinates, the area's
// top (Image2.Top) added to y only.
QPoint originLabelPosition(int x, int y, int areaTop);

// The image area as the release rules see it: Image2's Top, Width and Height.
struct ImageArea {
  int top = 0;
  int width = 0;
  int height = 0;
};

// The end of a line released at (x, y), and where the end's marker label goes.
struct LineEnd {
  QPoint end;      // written to Edit13, Edit14
  QPoint labelEnd; // LabelEnd's Left and Top, window coordinates
  bool operator==(const LineEnd &) const = default;
};

// The first rule that applies:
// - below the area (y > height): the end keeps x and takes the bottom edge's y (height); the
//   label goes to the bottom edge less 10;
// - above the area (y < 0): the end keeps x and takes the top edge's y (0); the label goes to
//   10 above the area;
// - more than 10 pixels right of the area (x - 10 > width): the end is 10 pixels inside the
//   right edge (width - 10) at y; the label's left is the area's width;
// - otherwise the release point itself, also left of the area and up to 10 pixels right of it.
// The label starts at left x - 10, top areaTop + y; the rules above move one of the two.
LineEnd calibrationLineEnd(int x, int y, const ImageArea &area);

// The real lengths the calibration takes: wide beyond any line measured in any unit, and narrow
// enough that every length and area the tools work out from one, for any distance between two
// points of a window, is a finite double, and 0 only for a distance of 0.
inline constexpr long double kSmallestRealLength = 1e-100L;
inline constexpr long double kLargestRealLength = 1e100L;

// How a real length text reads.
enum class RealLengthReading {
  Valid,       // a number greater than 0 within the bounds above
  NotPositive, // not a number in the user's format (StrToFloat), or not greater than 0
  OutOfRange,  // greater than 0 but outside the bounds
};
RealLengthReading readRealLength(const QString &text);
// The real length as OK confirms it and every tool reads it: its value when it reads as Valid,
// nothing otherwise.
std::optional<long double> realLengthValue(const QString &text);

// What OK does with the window's state.
enum class CalibrationOkOutcome {
  NotReady,           // no complete line: nothing happens, no message
  MissingSizeAndUnit, // both texts empty
  MissingUnit,        // only the unit empty
  MissingSize,        // only the real length empty
  SizeNotPositive,    // the real length is not a number greater than 0 in the user's format
  SizeOutOfRange,     // the real length is outside the bounds above
  Confirm,            // show the welcome window, "Calibration done", then copy the pixel length
};

inline constexpr char kMessageMissingSizeAndUnit[] = "Please, enter size of the line and unit";
inline constexpr char kMessageMissingUnit[] = "Please, enter the unit of measurement";
inline constexpr char kMessageMissingSize[] = "Please, enter the size of the line";
inline constexpr char kMessageSizeOutOfRange[] = "The real size of the line must be between 1E-100 and 1E100";
// Shown by the welcome window's BtnMessage, which OK clicks.
inline constexpr char kMessageCalibrationDone[] = "Calibration done";

// originSet and endSet are RadioButton1 and RadioButton2. Empty means the empty text; blanks
// count as given. A given real length is then read as every tool reads it (realLengthValue), so
// that a length OK confirms is one the tools can use.
CalibrationOkOutcome calibrationOkOutcome(bool originSet, bool endSet, const QString &realLength,
                                          const QString &unit);
// The message an outcome shows, empty for NotReady and Confirm. The one for a real length that is
// not a number shows the user's decimal separator.
QString calibrationOkMessage(CalibrationOkOutcome outcome);

// The fitting factors (M of ScaleBy(M, 100)) that a calibrated length depends on: that of the
// window whose pixels are measured, and that of the calibration window the line was drawn on.
// A window left at its design size has 100.
struct FittingFactors {
  int window = kScaleDivisor;
  int calibration = kScaleDivisor;
};

// A length of `pixels` pixels measured on a fitted window, in the calibration's real units:
// real length x pixels / pixel length, with both pixel counts first taken back to design size
// (divided by their window's factor / 100), so that windows fitted by different factors agree.
// At design size this is exactly real length x pixels / pixel length in extended precision.
// Nothing when the real length cannot be used (realLengthValue) or the pixel length is not a
// number greater than 0 in the user's format: the tools then show their lengths as without
// calibration, and bring no message.
std::optional<long double> calibratedLength(long double pixels, const QString &realLength,
                                            const QString &pixelLength, FittingFactors factors = {});
