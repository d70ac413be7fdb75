// Test entry: a QApplication on the offscreen platform, the C numeric locale, "." as decimal separator.
#include "vcl/sysutils.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  FormatSettings.DecimalSeparator = '.';
  return RUN_ALL_TESTS();
}
