// Start-up to the welcome window shown: the application object, the four start-up windows
// built from their resources, the welcome window shown and its first events handled.
#include "app/Inicio_Form6.h"
#include "app/startup.h"
#include "vcl/forms.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

static void BM_StartupToWelcomeShown(benchmark::State &state) {
  for (auto _ : state) {
    auto app = std::make_unique<TApplication>();
    app->Initialize();
    app->MainFormOnTaskBar = true;
    app->Title = "Morvane";
    createStartupWindows();
    Form6->Show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(Form6->Visible());
    // Freeing the windows is not part of the start.
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToWelcomeShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
