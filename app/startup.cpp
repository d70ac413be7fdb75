#include "app/startup.h"
#include "app/Inicio_Form6.h"
#include "counting/table_output.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include <QDir>

void createStartupWindows() {
  Application->CreateForm(Form6);
  Application->CreateForm(Form5);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
}

int runMorvane() {
  try {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->Title = "Morvane";
    // Each export leaves its workbook's folder for the spreadsheet program; those of earlier
    // runs are no longer read.
    removeOldExportFolders(QDir::tempPath());
    createStartupWindows();
    Application->Run();
  } catch (const std::exception &e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(QString()));
  }
  return 0;
}
