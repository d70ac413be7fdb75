// The simple counter's waits: opening a large picture, one count on a long table, and redrawing
// many marks.
#include "bench/bench_program.h"
#include "counting/mark_painter.h"
#include "vcl/sysutils.h"
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QString largeTiff() {
  static QTemporaryDir dir;
  static QString path;
  if (path.isEmpty()) {
    const QImage image = microscopeLikePicture(4000, 7);
    path = dir.filePath("large.tif");
    image.save(path, "TIFF");
  }
  return path;
}

void BM_OpenLargeTiff(benchmark::State &state) {
  Program program;
  program.system.path = largeTiff();
  const bool painted = state.range(0) != 0;
  for (auto _ : state) {
    program.counter->BtnAbrir->Click();
    if (painted) {
      program.counter->Image2->widget()->repaint();
      program.counter->ImageCirculos->widget()->repaint();
    }
    benchmark::DoNotOptimize(program.counter->Image2->Picture().Width());
  }
}
BENCHMARK(BM_OpenLargeTiff)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One counted click on a long table over a large picture: the Value and the labels written, the
// statistics updated, the mark drawn and the window repainted where it changed.
void BM_CountOnALongTable(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  const int rows = int(state.range(0));
  const int side = int(state.range(1));
  QImage picture(side, side, QImage::Format_BGR888);
  picture.fill(QColor(90, 120, 150));
  f->Image2->Picture().Bitmap().setImage(picture);
  f->Image25->Picture().Assign(f->Image2->Picture());
  f->StringGrid1->setRowCount(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    f->StringGrid1->setCells(0, r, "Data " + IntToStr(r));
    f->StringGrid1->setCells(1, r, IntToStr(r % 17));
    f->StringGrid1->setCells(2, r, "slide.tif");
  }
  f->LabelCellNum->setCaption(IntToStr(rows));
  f->LabelCell->setCaption("Data " + IntToStr(rows));
  f->BtnMean->Click();
  QCoreApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    const int x = 10 + (i * 7) % 800, y = 10 + (i * 13) % 500;
    ++i;
    f->ImageCirculos->mouseMove(0, x, y);
    f->ImageCirculos->Click();
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(f->EditMean->Text());
}
BENCHMARK(BM_CountOnALongTable)
    ->ArgNames({"rows", "side"})
    ->Args({10000, 1000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMicrosecond);

void fillMarks(TForm7 *f, int count) {
  QRandomGenerator rng(11);
  for (int i = 0; i < count; ++i) {
    f->ListBox2->Items().Add(IntToStr(rng.bounded(853)));
    f->ListBox3->Items().Add(IntToStr(rng.bounded(530)));
  }
}

void BM_RepaintMarks(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  fillMarks(f, int(state.range(0)));
  const MarkStyle style{MarkShape::Rectangle, clRed, 3};
  for (auto _ : state)
    RepaintMarks(f->ImageCirculos->Canvas(), f->ListBox2->Items(), f->ListBox3->Items(), style);
}
BENCHMARK(BM_RepaintMarks)->ArgName("marks")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The size arrows with many marks: the overlay cleared, every mark drawn, the overlay repainted.
void BM_SizeStepWithMarks(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  fillMarks(f, int(state.range(0)));
  int step = 0;
  for (auto _ : state) {
    f->UpDown3->arrowClick(step++ % 2 ? btPrev : btNext);
    f->ImageCirculos->widget()->repaint();
  }
}
BENCHMARK(BM_SizeStepWithMarks)->ArgName("marks")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
