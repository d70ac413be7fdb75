/*
 * Gives each test a fresh program. SetUp fixes the picture size limit and the '.' separator,
 * installs the fake system seams, creates a new application and clears the global window pointers,
 * then builds the start-up windows unless startWindows is false. TearDown undoes this in reverse
 * order.
 */
#include "support/app_fixture.h"
#include "app/Inicio_Form6.h"
#include "app/startup.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "vcl/picture_limits.h"
#include "vcl/sysutils.h"
#include <QCoreApplication>
#include <QImageReader>

// Clears every global window pointer, so a test never reaches a window that belonged to an earlier
// application.
static void resetGlobals() {
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
  Form7 = nullptr;
  Form8 = nullptr;
  Form9 = nullptr;
}

void AppFixture::SetUp() {
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  FormatSettings.DecimalSeparator = '.';
  setCommandLine({QCoreApplication::applicationFilePath()});
  fake = std::make_unique<FakeSystem>();
  app = std::make_unique<TApplication>();
  resetGlobals();
  if (startWindows)
    startProgram();
}

void AppFixture::startProgram() {
  Application->Initialize();
  Application->Title = "Morvane";
  createStartupWindows();
}

// The application goes first and the pending events run before the fakes are removed, so work
// deferred by the teardown still reaches the fake seams.
void AppFixture::TearDown() {
  app.reset();
  resetGlobals();
  processEvents();
  fake.reset();
  FormatSettings.DecimalSeparator = '.';
}

void AppFixture::processEvents() {
  QCoreApplication::processEvents();
}
