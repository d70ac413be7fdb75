// Test entry: a QApplication on the offscreen platform, the C numeric locale, "." as decimal
// separator, and desktop folders of the test's own.
#include "vcl/sysutils.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // The user's own desktop folders are never touched: a registration run by a test writes into
  // folders of its own.
  QTemporaryDir userFolders;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.filePath("data")));
  QApplication app(argc, argv);
  FormatSettings.DecimalSeparator = '.';
  return RUN_ALL_TESTS();
}
