/*
 * Turns screen sizes, window sizes and control bounds into scale factors, button font sizes and
 * control moves, without touching any control. screenScaleFactor reads a fixed table by exact
 * width and height; factorToFit and largestFactorBelow step down one factor at a time until a test
 * holds; smallScreenFontPasses and fontSizeInPass give the button fonts, which smallScreenFontSize
 * combines. controlPositionMoves turns the sections of an ini file into moves, through a lookup of
 * current positions that the caller supplies.
 */
#include "frame/fitting.h"
#include "vcl/forms.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace {

// One known screen and the M of ScaleBy(M, 100) each fitted window takes on it; a 0 factor is
// reported as no scaling.
struct ScreenRow {
  int width;
  int height;
  int calibrationAndCounting; // 0: no scaling on that screen
  int sholl;
  int welcome;
};

// The known screens, checked in this order. The Sholl window keeps 80 on 1024 x 600, where
// the calibration window and the counting tools go down to 75; the welcome window, wider than
// 1024 pixels at its design size, shrinks with the calibration window on the narrow screens and
// to 70 on 800 x 600.
constexpr std::array<ScreenRow, 4> kScreens{{
    {1024, 768, 80, 80, 80},
    {1024, 600, 75, 80, 75},
    {1024, 480, 60, 60, 60},
    {800, 600, 60, 60, 70},
}};

// The final return 0 is reached only for a value outside the enum, which then reads as no scaling.
int factorFor(const ScreenRow &row, FittedWindow window) {
  switch (window) {
  case FittedWindow::Welcome:
    return row.welcome;
  case FittedWindow::Sholl:
    return row.sholl;
  case FittedWindow::Calibration:
  case FittedWindow::CountingTool:
    return row.calibrationAndCounting;
  }
  return 0;
}

} // namespace

// Both dimensions must be equal: 1024 x 600 gives Sholl 80 and Welcome 75, while 1280 x 1024 or
// 600 x 1024 gives nothing.
std::optional<int> screenScaleFactor(FittedWindow window, int screenWidth, int screenHeight) {
  for (const ScreenRow &row : kScreens) {
    if (row.height == screenHeight && row.width == screenWidth) {
      const int factor = factorFor(row, window);
      if (factor == 0)
        return std::nullopt;
      return factor;
    }
  }
  return std::nullopt;
}

QSize maximisedClientSize(QSize available, int menuHeight) {
  const QMargins &m = kWindowFrameAllowance;
  return QSize(available.width() - m.left() - m.right(),
               available.height() - m.top() - m.bottom() - menuHeight);
}

// Tries 100 first, then 99, 98 and so on. With client 1200 x 700, around 16 x 60 and available
// 1024 x 740, 100 fails (1216 > 1024) and 84 is the first that fits (1008 + 16 = 1024 wide, 588 +
// 60 = 648 high). The loop stops at 1, so 1 comes back even when it does not fit.
std::optional<int> factorToFit(QSize client, QSize around, QSize available) {
  const auto fits = [&](int factor) {
    return MulDiv(client.width(), factor, kScaleDivisor) + around.width() <= available.width() &&
           MulDiv(client.height(), factor, kScaleDivisor) + around.height() <= available.height();
  };
  if (fits(kScaleDivisor))
    return std::nullopt;
  int factor = kScaleDivisor - 1;
  while (factor > 1 && !fits(factor))
    --factor;
  return factor;
}

// Only the right and bottom edges are tested against `room`; a right edge exactly at room.width()
// still passes. An overlap counts only when it is new, so controls that already overlapped at
// design may stay so.
bool layoutShowsEveryControl(const std::vector<LaidOutControl> &controls, QSize room) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const LaidOutControl &c = controls[i];
    if (c.after.isEmpty())
      continue;
    if (c.after.x() + c.after.width() > room.width() || c.after.y() + c.after.height() > room.height())
      return false;
    // A backdrop is still tested against the edges but never takes part in an overlap test, on
    // either side of a pair.
    if (c.backdrop)
      continue;
    // Starting at i + 1 tests each pair once; a later control with an empty rectangle intersects
    // nothing, so it needs no skip here.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const LaidOutControl &other = controls[j];
      if (!other.backdrop && c.after.intersects(other.after) && !c.before.intersects(other.before))
        return false;
    }
  }
  return true;
}

// Counts down from start - 1: with start 80 it tries 79, 78 and so on down to 1, and returns the
// first that fits.
std::optional<int> largestFactorBelow(int start, const std::function<bool(int)> &fits) {
  for (int factor = start - 1; factor >= 1; --factor)
    if (fits(factor))
      return factor;
  return std::nullopt;
}

// Both bounds are inclusive, so a 480-pixel screen gets both passes, the (5, 4) pass last.
std::vector<ButtonFontPass> smallScreenFontPasses(int screenHeight) {
  std::vector<ButtonFontPass> passes;
  if (screenHeight <= 600)
    passes.push_back({6, 6});
  if (screenHeight <= 480)
    passes.push_back({5, 4});
  return passes;
}

std::optional<int> fontSizeInPass(const ButtonFontPass &pass, const QString &className) {
  // Compared like the class name test of the components: the exact name, case aside.
  if (className.compare(QLatin1String("TButton"), Qt::CaseInsensitive) == 0)
    return pass.buttonSize;
  if (className.compare(QLatin1String("TBitBtn"), Qt::CaseInsensitive) == 0)
    return pass.bitBtnSize;
  return std::nullopt;
}

// A later pass overrides an earlier one: a TBitBtn gets 4 at 480 (6, then 4), 6 at 600, and
// nothing at 768.
std::optional<int> smallScreenFontSize(const QString &className, int screenHeight) {
  std::optional<int> size;
  for (const ButtonFontPass &pass : smallScreenFontPasses(screenHeight)) {
    if (const auto passSize = fontSizeInPass(pass, className))
      size = passSize;
  }
  return size;
}

// Plain concatenation: no separator is added, so `programFolder` must end with one.
QString controlPositionsPath(const QString &programFolder) {
  return programFolder + QLatin1String(kControlPositionsFileName);
}

bool controlPositionsApply(bool placementMode, bool dataWindowUp) {
  return placementMode && !dataWindowUp;
}

// The lookup decides whether a section names a control; sections it rejects make no move and leave
// `placed` unchanged.
std::vector<ControlMove> controlPositionMoves(const TMemIniFile &ini, const ControlPositionLookup &lookup) {
  std::vector<ControlMove> moves;
  // Where earlier sections already put a control, keyed by its name without case.
  QHash<QString, QPoint> placed;
  for (const QString &section : ini.sections()) {
    std::optional<QPoint> current = lookup(section);
    if (!current)
      continue;
    const QString key = section.toLower();
    // The moves are not applied yet, so a later section for the same control takes its default
    // coordinates from the earlier move, not from the control's current position.
    if (const auto it = placed.constFind(key); it != placed.constEnd())
      current = *it;
    const QPoint position(ini.ReadInteger(section, QStringLiteral("Left"), current->x()),
                          ini.ReadInteger(section, QStringLiteral("Top"), current->y()));
    moves.push_back({section, position});
    placed.insert(key, position);
  }
  return moves;
}
