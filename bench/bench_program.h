#pragma once
// What the window benchmarks share: scripted dialogs, the program up to a launched simple
// counter, and a main() that runs the benchmarks offscreen.
#include "app/Inicio_Form6.h"
#include "app/startup.h"
#include "counting/SimpleCounter_Form7.h"
#include "vcl/forms.h"
#include "vcl/os/seams.h"
#include <QApplication>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <memory>

// Both file dialogs answer with one path; message boxes answer No at once.
struct ScriptedSystem : FileDialogSeam, MessageBoxSeam {
  QString path;
  bool open(const FileDialogRequest &, QString &fileName) override {
    fileName = path;
    return true;
  }
  bool save(const FileDialogRequest &, QString &fileName) override {
    fileName = path;
    return true;
  }
  int show(const QString &, const QString &, int) override { return IDNO; }
};

// The program up to a simple counter launched from the welcome window and shown.
class Program {
public:
  Program() {
    setFileDialogs(&system);
    setMessageBoxes(&system);
    app = std::make_unique<TApplication>();
    app->Initialize();
    app->Title = "Morvane";
    createStartupWindows();
    Form6->BitBtn4->Click();
    counter = Form7;
    QCoreApplication::processEvents();
  }
  ~Program() {
    app.reset();
    QCoreApplication::processEvents();
    setFileDialogs(nullptr);
    setMessageBoxes(nullptr);
  }
  ScriptedSystem system;
  std::unique_ptr<TApplication> app;
  TForm7 *counter = nullptr;
};

inline int runBenchmarks(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  QImageReader::setAllocationLimit(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
