#include "app/startup.h"
#include "app/Inicio_Form6.h"
#include "counting/export_folders.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include <QCoreApplication>
#include <QDir>
#include <csignal>

void reportFileSizeLimitAsWriteError() {
  std::signal(SIGXFSZ, SIG_IGN);
}

void createStartupWindows() {
  Application->CreateForm(Form6);
  Application->CreateForm(Form5);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
}

int runMorvane() {
  return runMorvane(createStartupWindows);
}

int runMorvane(const std::function<void()> &createWindows) {
  // A start that failed is reported to whoever started the program, not only shown.
  constexpr int kStartFailed = 1;
  try {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->Title = "Morvane";
    QCoreApplication::setApplicationName(Application->Title);
    // Each export leaves its workbook's folder for the spreadsheet program; those of earlier
    // runs are no longer read.
    removeOldExportFolders(QDir::tempPath());
    createWindows();
    Application->Run();
  } catch (const std::exception &e) {
    Application->ShowException(e);
    return kStartFailed;
  } catch (...) {
    Application->ShowException(Exception(QString()));
    return kStartFailed;
  }
  return 0;
}
