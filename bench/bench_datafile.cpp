// Writing and reading a data file of a long table: the pure writer and reader, and the simple
// counter's "Save file" and "Open file" reader with the table, buffer and statistics they fill.
#include "bench/bench_program.h"
#include "counting/datafile.h"
#include "vcl/sysutils.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

QList<QStringList> countRows(int count) {
  QList<QStringList> rows;
  rows.reserve(count);
  for (int r = 1; r <= count; ++r)
    rows << QStringList{"Data " + IntToStr(r), IntToStr(r % 97), "slide_" + IntToStr(r / 50) + ".tif"};
  return rows;
}

DataListFile countFile(int count) {
  DataListFile file;
  file.tag = "COUNTER";
  file.title = "Long table";
  file.rows = countRows(count);
  return file;
}

QString tempFile(const QString &name) {
  static QTemporaryDir dir;
  return dir.filePath(name);
}

void BM_WriteDataFileBytes(benchmark::State &state) {
  const DataListFile file = countFile(int(state.range(0)));
  const DataFileLayout layout = dataFileLayout(Tool::Counter);
  for (auto _ : state)
    benchmark::DoNotOptimize(writeDataListFile(file, layout));
}
BENCHMARK(BM_WriteDataFileBytes)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_ReadDataFileBytes(benchmark::State &state) {
  const DataFileLayout layout = dataFileLayout(Tool::Counter);
  const QByteArray bytes = writeDataListFile(countFile(int(state.range(0))), layout);
  for (auto _ : state)
    benchmark::DoNotOptimize(readDataListFile(bytes, layout));
}
BENCHMARK(BM_ReadDataFileBytes)->ArgName("rows")->Arg(100000)->Unit(benchmark::kMillisecond);

// The disk's share of a save: the file's bytes written beside the target, synced and renamed
// over it. What "Save file" spends beyond this is the program's own work.
void BM_WriteWholeFileSynced(benchmark::State &state) {
  const QByteArray bytes = writeDataListFile(countFile(int(state.range(0))), dataFileLayout(Tool::Counter));
  const QString path = tempFile("synced.mvq");
  for (auto _ : state)
    writeWholeFile(path, bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_WriteWholeFileSynced)->ArgName("rows")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// "Save file" from the window: the rows taken from the grid, the file written, the buffer rebuilt.
void BM_SaveFromTheWindow(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  const QList<QStringList> rows = countRows(int(state.range(0)));
  f->StringGrid1->setRowCount(int(rows.size()) + 1);
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 3; ++c)
      f->StringGrid1->setCells(c, r + 1, rows[r][c]);
  program.system.path = tempFile("saved.mvq");
  for (auto _ : state) {
    f->RBsaved->setChecked(false);
    f->BtnSalvarLista->Click();
  }
  if (!f->RBsaved->Checked())
    state.SkipWithError("the save did not happen");
}
// The time should grow with the rows, not faster: compare 1,000, 100,000 and 1,000,000.
BENCHMARK(BM_SaveFromTheWindow)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// "Open file" into the window: file read and checked, table reset and filled, buffer, column
// widths and statistics.
void BM_OpenIntoTheWindow(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  const QString path = tempFile("to_open.mvq");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(writeDataListFile(countFile(int(state.range(0))), dataFileLayout(Tool::Counter)));
  }
  program.system.path = path;
  for (auto _ : state) {
    f->BtnAbrirData->Click();
    // The table as the user sees it: the window repainted.
    QCoreApplication::processEvents();
  }
  if (f->StringGrid1->RowCount() != state.range(0) + 2)
    state.SkipWithError("the file was not read");
}
BENCHMARK(BM_OpenIntoTheWindow)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "Open file" of a file whose rows hold one cell of 10 MB (a label pasted from elsewhere), the
// title or a label.
void BM_OpenAHugeCell(benchmark::State &state) {
  Program program;
  TForm7 *f = program.counter;
  const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
  DataListFile file = countFile(3);
  if (state.range(0) == 0)
    file.title = huge;
  else
    file.rows[1][0] = huge;
  const QString path = tempFile("huge_cell.mvq");
  {
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(writeDataListFile(file, dataFileLayout(Tool::Counter)));
  }
  program.system.path = path;
  for (auto _ : state) {
    f->BtnAbrirData->Click();
    QCoreApplication::processEvents();
  }
  if (f->StringGrid1->RowCount() != 5)
    state.SkipWithError("the file was not read");
}
BENCHMARK(BM_OpenAHugeCell)->ArgName("inLabel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
