#include "app/startup.h"
#include "app/Inicio_Form6.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include <QCoreApplication>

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
    QCoreApplication::setApplicationName(Application->Title);
    createStartupWindows();
    Application->Run();
  } catch (const std::exception &e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(QString()));
  }
  return 0;
}
