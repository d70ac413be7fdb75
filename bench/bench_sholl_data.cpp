// The Sholl data window with a long table: the full statistics run that follows every counted
// click, and "Save file" and "Open file" of a Sholl data file.
#include "bench/bench_program.h"
#include "counting/datafile.h"
#include "sholl/Data_Form4.h"
#include "sholl/sholl_statistics.h"
#include "vcl/sysutils.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// Cells of a few bands each, as counting leaves them: bands never reached stay empty.
QList<QStringList> shollRows(int count) {
  QList<QStringList> rows;
  rows.reserve(count);
  for (int r = 1; r <= count; ++r) {
    QStringList cells{"Data " + IntToStr(r)};
    int total = 0;
    const int reached = 1 + r % 7;
    for (int band = 1; band <= 7; ++band) {
      const int clicks = band <= reached ? 1 + (r * band) % 5 : 0;
      total += clicks;
      cells << (clicks ? IntToStr(clicks) : QString());
    }
    cells << IntToStr(total) << "neuron_" + IntToStr(r / 20) + ".tif";
    rows << cells;
  }
  return rows;
}

QString tempFile(const QString &name) {
  static QTemporaryDir dir;
  return dir.filePath(name);
}

// The program with a Sholl pair launched; the data window's table holds `count` rows.
struct ShollProgram {
  explicit ShollProgram(int count) {
    Form6->BitBtn1->Click();
    f = Form4;
    const QList<QStringList> rows = shollRows(count);
    f->StringGrid1->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 10; ++c)
        f->StringGrid1->setCells(c, r + 1, rows[r][c]);
    QCoreApplication::processEvents();
  }
  Program program;
  TForm4 *f = nullptr;
};

void BM_ShollStatisticsOfTheTexts(benchmark::State &state) {
  const QList<QStringList> rows = shollRows(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(computeShollStatistics(rows));
}
BENCHMARK(BM_ShollStatisticsOfTheTexts)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

// BtnMean as the Sholl window clicks it: the table read from the grid, every result written.
void BM_ShollStatisticsInTheWindow(benchmark::State &state) {
  ShollProgram sholl(int(state.range(0)));
  for (auto _ : state)
    sholl.f->BtnMean->Click();
  if (sholl.f->Edit52->Text() != IntToStr(state.range(0)))
    state.SkipWithError("the statistics did not run");
}
BENCHMARK(BM_ShollStatisticsInTheWindow)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ShollSaveFromTheWindow(benchmark::State &state) {
  ShollProgram sholl(int(state.range(0)));
  sholl.program.system.path = tempFile("sholl_saved.mvq");
  for (auto _ : state) {
    sholl.f->markUnsaved();
    sholl.f->BtnSalvarLista->Click();
  }
  if (!sholl.f->saved())
    state.SkipWithError("the save did not happen");
}
BENCHMARK(BM_ShollSaveFromTheWindow)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

// "Open file" after its dialog: the file checked whole, the table reset and filled, widths,
// statistics and radius row.
void BM_ShollOpenIntoTheWindow(benchmark::State &state) {
  ShollProgram sholl(1);
  const QString path = tempFile("sholl_to_open.mvq");
  {
    DataListFile file;
    file.title = "Long table";
    file.rows = shollRows(int(state.range(0)));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(writeDataListFile(file, dataFileLayout(Tool::Sholl)));
  }
  sholl.program.system.path = path;
  for (auto _ : state)
    sholl.f->BtnAbrirData->Click();
  if (sholl.f->StringGrid1->RowCount() != state.range(0) + 2)
    state.SkipWithError("the file was not read");
}
BENCHMARK(BM_ShollOpenIntoTheWindow)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
