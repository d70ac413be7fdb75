// The transform palette's operations and one step of the brightness and contrast bars on a
// 4000 × 4000 24-bit picture in the simple counter, each with its repaint, as the user waits for it.
#include "bench/bench_program.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include <QImage>
#include <QTemporaryDir>

namespace {

QString largeBitmap() {
  static QTemporaryDir dir;
  static QString path;
  if (path.isEmpty()) {
    const QImage image = microscopeLikePicture(4000, 11);
    path = dir.filePath("large.bmp");
    image.save(path, "BMP");
  }
  return path;
}

// The program with the large picture open in the simple counter and the palette opened from it;
// the picture has been through one operation already, so every run starts from a 24-bit bitmap
// of its own.
struct PaletteProgram : Program {
  PaletteProgram() {
    system.path = largeBitmap();
    counter->BtnAbrir->Click();
    counter->OpenTransformForm->Click();
    Form3->Button4->Click();
    Form3->Button4->Click();
    QCoreApplication::processEvents();
    prepared.Assign(counter->Image2->Picture());
  }
  // Puts the prepared 24-bit picture back, unshared, outside the measured time.
  void reset() {
    counter->Image2->Picture().Assign(prepared);
    counter->Image2->Picture().Bitmap().ScanLine(0);
  }
  TPicture prepared;
};

void runOperation(benchmark::State &state, TButton *(*button)(), bool resetEachTime) {
  PaletteProgram program;
  for (auto _ : state) {
    if (resetEachTime) {
      state.PauseTiming();
      program.reset();
      state.ResumeTiming();
    }
    button()->Click();
    benchmark::DoNotOptimize(program.counter->Image2->Picture().Width());
  }
}

void BM_FlipHorizontal(benchmark::State &state) {
  runOperation(
      state, [] { return Form3->FlipH; }, false);
}
void BM_FlipVertical(benchmark::State &state) {
  runOperation(
      state, [] { return Form3->FlipV; }, false);
}
void BM_Negative(benchmark::State &state) {
  runOperation(
      state, [] { return Form3->Button4; }, false);
}
void BM_GrayScale(benchmark::State &state) {
  runOperation(
      state, [] { return Form3->Button6; }, true);
}
void BM_Sobel(benchmark::State &state) {
  runOperation(
      state, [] { return Form3->Button3; }, true);
}

// One position change of the brightness bar while the window is up: the whole picture worked out
// again from the snapshot and repainted.
void BM_BrightnessContrastStep(benchmark::State &state) {
  PaletteProgram program;
  Form3->Button1->Click();
  int step = 0;
  for (auto _ : state) {
    Form2->ScrollBar1->setPosition(++step % 2 ? 10 : 11);
    benchmark::DoNotOptimize(program.counter->Image2->Picture().Width());
  }
}

} // namespace

BENCHMARK(BM_FlipHorizontal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipVertical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Negative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sobel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrightnessContrastStep)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
