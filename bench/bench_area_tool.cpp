// One rubber-band step of the area tool over a large picture: it runs at every pointer move while
// a rectangle is dragged, so it must keep up with the pointer.
#include "bench/bench_program.h"
#include "counting/Area_Form9.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include <QImage>
#include <QTemporaryDir>

namespace {

void BM_AreaRubberBandStep(benchmark::State &state) {
  Program program;
  QTemporaryDir dir;
  const QString path = dir.filePath("large.png");
  QImage picture(4000, 4000, QImage::Format_RGB888);
  picture.fill(QColor(30, 90, 160));
  picture.save(path);
  program.system.path = path;
  Form6->BitBtn6->Click();
  TForm9 *area = Form9;
  area->BtnAbrir->Click();
  area->CrossBrush->Click();
  TImage *overlay = area->ImageCirculos;
  overlay->mouseMove(0, 40, 40);
  overlay->mouseDown(mbLeft, 0, 40, 40);
  int step = 0;
  for (auto _ : state) {
    // The pointer sweeps back and forth over most of the overlay.
    const int x = 400 + (step % 400), y = 250 + (step % 250);
    overlay->mouseMove(0, x, y);
    ++step;
    benchmark::DoNotOptimize(overlay->Picture().image().constBits());
  }
  overlay->mouseUp(mbLeft, 0, 400, 250);
}
BENCHMARK(BM_AreaRubberBandStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
