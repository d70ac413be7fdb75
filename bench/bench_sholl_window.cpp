// The Sholl window's waits: one counted click on a long data table, redrawing the circles, and one
// step of the circles' drag over a large picture.
#include "bench/bench_program.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// The program up to a Sholl window pair launched from the welcome window and shown.
struct ShollProgram : Program {
  ShollProgram() : Program([] { Form6->BitBtn1->Click(); }), sholl(Form1), data(Form4) {}
  ~ShollProgram() { setMoveLoopObserver(nullptr); }
  TForm1 *sholl;
  TForm4 *data;
};

void BM_CountedClickOnALongTable(benchmark::State &state) {
  ShollProgram program;
  TForm1 *f = program.sholl;
  TStringGrid *grid = program.data->StringGrid1;
  const int rows = int(state.range(0));
  grid->setRowCount(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    grid->setCells(0, r, "Data " + IntToStr(r));
    for (int c = 1; c <= 7; ++c)
      grid->setCells(c, r, IntToStr((r * c) % 9));
    grid->setCells(8, r, IntToStr(r % 50));
    grid->setCells(9, r, "neuron.tif");
  }
  f->LabelCellNum->setCaption(IntToStr(rows));
  f->LabelCell->setCaption("Data " + IntToStr(rows));
  f->BtnFix->Click();
  int i = 0;
  for (auto _ : state) {
    // Around the centre, 40 to 400 pixels out: every click counts in some band.
    const int x = 426 + 40 + (i * 7) % 360, y = 265 - 100 + (i * 13) % 200;
    ++i;
    f->ImageCirculos->mouseMove(0, x, y);
    f->ImageCirculos->Click();
  }
  benchmark::DoNotOptimize(program.data->MeanLabelsPerCircle[0]->Text());
}
BENCHMARK(BM_CountedClickOnALongTable)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void BM_RestoreNineWideCircles(benchmark::State &state) {
  ShollProgram program;
  TForm1 *f = program.sholl;
  f->CircleNum->setText("9");
  f->PenSize->setText("10");
  for (auto _ : state)
    f->BtnRestaurarCirculos->Click();
}
BENCHMARK(BM_RestoreNineWideCircles)->Unit(benchmark::kMicrosecond);

QString largePicture() {
  static QTemporaryDir dir;
  static QString path;
  if (path.isEmpty()) {
    QImage image(4000, 4000, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
      uchar *row = image.scanLine(y);
      for (int x = 0; x < image.width(); ++x) {
        row[3 * x] = uchar((x / 8) & 0xFF);
        row[3 * x + 1] = uchar((y / 8) & 0xFF);
        row[3 * x + 2] = uchar(((x ^ y) / 16) & 0xFF);
      }
    }
    path = dir.filePath("large.tif");
    image.save(path, "TIFF");
  }
  return path;
}

// One step of the drag: the pointer moves, the handle follows, and the window repaints what the
// handle uncovered and covers, over a 4000 x 4000 picture.
void BM_DragStepOverALargePicture(benchmark::State &state) {
  ShollProgram program;
  TForm1 *f = program.sholl;
  program.system.path = largePicture();
  f->BtnAbrir->Click();
  f->widget()->repaint();
  setMoveLoopObserver([&](TControl &handle) {
    const QPoint grab = QCursor::pos();
    int i = 0;
    for (auto _ : state) {
      const QPoint at = grab + QPoint((i * 5) % 200 - 100, (i * 3) % 120 - 60);
      ++i;
      QMouseEvent move(QEvent::MouseMove, QPointF(), QPointF(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(handle.widget(), &move);
      f->widget()->repaint();
    }
    QCoreApplication::postEvent(handle.widget(),
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(), QPointF(grab),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  });
  QWidget *overlay = f->ImageCirculos->widget();
  const QPoint at(426, 265);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(overlay->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(overlay, &press);
}
BENCHMARK(BM_DragStepOverALargePicture)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
