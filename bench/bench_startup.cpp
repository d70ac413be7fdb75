// Start-up to the welcome window shown: the application object, the four start-up windows
// built from their resources, the welcome window shown and its first events handled.
#include "bench/bench_program.h"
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
  return runBenchmarks(argc, argv);
}
