#pragma once
// Fitting a window to the screen: the scale factor each fitted window takes on a few known
// screen sizes, the smaller button fonts of low screens, and the optional "ctrl_pos.ini" that
// moves controls of the Sholl window.
// Everything here is value-in, value-out; the windows' BtnEscalado, BtnPantalla and
// LoadControlPositions apply the results to their controls.
#include "vcl/inifiles.h"
#include "vcl/screen_area.h"
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The client area a maximised window gets: the available area less the frame and the menu bar.
QSize maximisedClientSize(QSize available, int menuHeight);
// M of ScaleBy(M, 100) for a window too large for the available area: the largest that brings
// its client area, with `around` added (frame and menu bar, which do not scale), within it; nothing
// when the window fits as it is.
std::optional<int> factorToFit(QSize client, QSize around, QSize available);

// A control of a window that lays itself out for the screen: its bounds before and after the layout.
struct LaidOutControl {
  QRect before, after;
  // The frame drawn around the picture: controls moved beside the picture may cover its edge.
  bool backdrop = false;
};
// Whether the layout shows every control: none passes the right or bottom edge of the client area
// `room`, and none lies over another that it did not lie over before. A control with an empty
// rectangle shows nothing and is left out.
bool layoutShowsEveryControl(const std::vector<LaidOutControl> &controls, QSize room);
// The largest factor below `start`, down to 1, at which `fits` holds; nothing when none does.
std::optional<int> largestFactorBelow(int start, const std::function<bool(int)> &fits);

// The windows that fit themselves to the screen. The simple counter, the grid counter and the
// area tool share one table.
enum class FittedWindow { Welcome, Calibration, Sholl, CountingTool };

// The divisor of every ScaleBy(M, 100) the windows make. The scaling itself (positions, sizes
// and font sizes through MulDiv) is the controls' own ScaleBy.
constexpr int kScaleDivisor = 100;

// M of ScaleBy(M, 100) for a window on a screen of that size, or nothing when the size is not
// one of the known ones (the window then keeps its design size). Sizes must match exactly.
std::optional<int> screenScaleFactor(FittedWindow window, int screenWidth, int screenHeight);

// One pass of the small-screen fonts over every component of a window, in component order:
// components whose class name is exactly "TButton" or "TBitBtn" (the class name test, not
// inheritance; other button-like classes keep their fonts) get these point sizes.
struct ButtonFontPass {
  int buttonSize = 0; // TButton
  int bitBtnSize = 0; // TBitBtn
  bool operator==(const ButtonFontPass &) const = default;
};

// The passes BtnPantalla runs on a screen of that height, in order: none above 600 pixels,
// one (6 and 6) up to 600, and a second (5 and 4) up to 480.
std::vector<ButtonFontPass> smallScreenFontPasses(int screenHeight);
// The size a pass gives a component of that class name, or nothing when the pass leaves it.
std::optional<int> fontSizeInPass(const ButtonFontPass &pass, const QString &className);
// The size a component ends with after all passes for that screen height, or nothing when its
// font stays as the scaling left it.
std::optional<int> smallScreenFontSize(const QString &className, int screenHeight);

// The control-positions file of the Sholl window: read only, never written.
inline constexpr char kControlPositionsFileName[] = "ctrl_pos.ini";

// The file's full name: the program's folder (with its trailing separator, as
// ExtractFilePath gives it) followed by "ctrl_pos.ini".
QString controlPositionsPath(const QString &programFolder);

// The file is read only while the Sholl window is in placement mode with its data window down.
bool controlPositionsApply(bool placementMode, bool dataWindowUp);

struct ControlMove {
  QString name;    // the control's name as the window has it
  QPoint position; // new Left (x) and Top (y) within its container
  bool operator==(const ControlMove &) const = default;
};

// The current position of the window's control of that name (found without regard to case),
// or nothing when the window has no component of that name or it is not a control. The name
// returned in ControlMove is the section's name.
using ControlPositionLookup = std::function<std::optional<QPoint>(const QString &name)>;

// The moves that "ctrl_pos.ini" asks for, one per section that names a control, in file order.
// Each section may hold the integer keys "Left" and "Top"; a missing key or a value that is not
// an integer keeps that coordinate. Other keys are ignored. The moves are meant to be applied
// in order; a control named twice starts its second move where the first one left it.
std::vector<ControlMove> controlPositionMoves(const TMemIniFile &ini, const ControlPositionLookup &lookup);
