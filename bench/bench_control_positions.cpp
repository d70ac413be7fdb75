// Reading a large "ctrl_pos.ini": the settings file alone with many keys or many sections, and
// the Sholl window in placement mode applying such a file. The cost grows with the file's size.
#include "bench/bench_program.h"
#include "frame/window_chrome.h"
#include "sholl/MainForm.h"
#include "vcl/inifiles.h"
#include "vcl/stdctrls.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// `n` keys in a few sections that name the window's controls, every tenth key a repeat in
// other case (the first one wins), and a real Left and Top in each.
QByteArray manyKeys(int n) {
  QByteArray text;
  const char *sections[] = {"PanelClose", "BtnData", "Image1", "PanelCircles"};
  const int perSection = n / 4;
  for (const char *section : sections) {
    text += "[" + QByteArray(section) + "]\r\nLeft=10\r\nTop=20\r\n";
    for (int k = 0; k < perSection; ++k) {
      if (k % 10 == 9)
        text += "KEY" + QByteArray::number(k - 1) + "=repeat\r\n";
      else
        text += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    }
  }
  return text;
}

// `n` sections, mostly naming no control, each with a Left and a Top.
QByteArray manySections(int n) {
  QByteArray text;
  for (int s = 0; s < n; ++s)
    text += "[Ctl" + QByteArray::number(s) + "]\r\nLeft=" + QByteArray::number(s % 500) + "\r\nTop=1\r\n";
  return text;
}

// Writes the settings file of `n` entries into `dir`; gives its path.
QString writeIni(const QTemporaryDir &dir, QByteArray (*make)(int), int n) {
  const QString path = dir.filePath("ctrl_pos.ini");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(make(n));
  return path;
}

void readIni(benchmark::State &state, QByteArray (*make)(int)) {
  const int n = int(state.range(0));
  QTemporaryDir dir;
  const QString path = writeIni(dir, make, n);
  for (auto _ : state) {
    const TMemIniFile ini(path);
    benchmark::DoNotOptimize(ini.ReadInteger("PanelClose", "Left", 0));
  }
  state.SetComplexityN(n);
  state.counters["file_bytes"] = double(QFileInfo(path).size());
}

void BM_ReadIniManyKeys(benchmark::State &state) {
  readIni(state, manyKeys);
}
BENCHMARK(BM_ReadIniManyKeys)
    ->ArgName("keys")
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadIniManySections(benchmark::State &state) {
  readIni(state, manySections);
}
BENCHMARK(BM_ReadIniManySections)
    ->ArgName("sections")
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The Sholl window in placement mode with its data window down reads the file and moves its
// controls, as when it opens.
void loadIntoTheShollWindow(benchmark::State &state, QByteArray (*make)(int)) {
  Program program([] { Form6->BitBtn1->Click(); });
  TForm1 *sholl = Form1;
  sholl->findComponent<TRadioButton>("RBSholl")->setChecked(true);
  sholl->findComponent<TRadioButton>("RBF4A")->setChecked(false);
  const int n = int(state.range(0));
  QTemporaryDir dir;
  const QString path = writeIni(dir, make, n);
  for (auto _ : state)
    loadControlPositionsFrom(*sholl, path);
  state.SetComplexityN(n);
  state.counters["file_bytes"] = double(QFileInfo(path).size());
}

void BM_ShollWindowLoadsManyKeys(benchmark::State &state) {
  loadIntoTheShollWindow(state, manyKeys);
}
BENCHMARK(BM_ShollWindowLoadsManyKeys)
    ->ArgName("keys")
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ShollWindowLoadsManySections(benchmark::State &state) {
  loadIntoTheShollWindow(state, manySections);
}
BENCHMARK(BM_ShollWindowLoadsManySections)
    ->ArgName("sections")
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
