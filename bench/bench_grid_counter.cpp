// The grid counter's full redraw with many marks: it runs at every change of the line settings,
// the mark size and at undo, while the user waits.
#include "bench/bench_program.h"
#include "counting/Grid_Form8.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace {

void BM_GridFullRedraw(benchmark::State &state) {
  Program program;
  Form6->BitBtn5->Click();
  TForm8 *grid = Form8;
  grid->CircleNum->setText(IntToStr(20));
  const int marks = int(state.range(0));
  TStrings xs, ys;
  for (int i = 0; i < marks; ++i) {
    xs.Add(IntToStr(10 + (i * 37) % 830));
    ys.Add(IntToStr(10 + (i * 53) % 510));
  }
  grid->ListBox2->Items().Assign(xs);
  grid->ListBox3->Items().Assign(ys);
  for (auto _ : state) {
    grid->BorrarYRepintar->Click();
    benchmark::DoNotOptimize(grid->ImageCirculos->Picture().image().constBits());
  }
}
BENCHMARK(BM_GridFullRedraw)->ArgName("marks")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
