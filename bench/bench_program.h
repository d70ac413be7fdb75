#pragma once
// What the window benchmarks share: scripted dialogs, the program up to a launched simple
// counter, and a main() that runs the benchmarks offscreen.
#include "app/Inicio_Form6.h"
#include "app/startup.h"
#include "counting/SimpleCounter_Form7.h"
#include "vcl/forms.h"
#include "vcl/os/seams.h"
#include "vcl/picture_limits.h"
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

// A microscope-like 24-bit picture: smooth structure with noise, so that a file of it is not
// trivially small.
inline QImage microscopeLikePicture(int side, quint32 seed) {
  QImage image(side, side, QImage::Format_RGB888);
  QRandomGenerator rng(seed);
  for (int y = 0; y < image.height(); ++y) {
    uchar *row = image.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const int noise = int(rng.bounded(32));
      row[3 * x] = uchar((x / 16 + noise) & 0xFF);
      row[3 * x + 1] = uchar((y / 16 + noise) & 0xFF);
      row[3 * x + 2] = uchar(((x + y) / 32) & 0xFF);
    }
  }
  return image;
}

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

// The program up to a tool launched from the welcome window and shown: the simple counter unless
// another launch is given.
class Program {
public:
  explicit Program(void (*launch)() = [] { Form6->BitBtn4->Click(); }) {
    setFileDialogs(&system);
    setMessageBoxes(&system);
    app = std::make_unique<TApplication>();
    app->Initialize();
    app->Title = "Morvane";
    createStartupWindows();
    launch();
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
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
