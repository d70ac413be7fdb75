// Morvane: measuring cells in microscope images.
#include "app/startup.h"
#include "vcl/forms.h"
#include "vcl/picture_limits.h"
#include "vcl/sysutils.h"
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <clocale>

int main(int argc, char **argv) {
  reportFileSizeLimitAsWriteError();
  // The windows place and raise each other, which X11 allows and Wayland does not: run on X11,
  // through XWayland in a Wayland session, unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication qtApp(argc, argv);
  // Numbers in files and texts follow our own settings, never the C library's locale.
  std::setlocale(LC_NUMERIC, "C");
  setCommandLine(QCoreApplication::arguments());
  loadFormatSettingsFromLocale();
  // Microscope images are large: a 10000 x 10000 RGB picture must open, and a header that claims
  // more is refused before its memory is taken.
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/morvane.png")));
  int exitCode;
  {
    TApplication application;
    exitCode = runMorvane();
  }
  return exitCode;
}
