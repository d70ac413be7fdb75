// Taking a long table out of the program: "Export to Excel" of the simple counter (the workbook
// written, the spreadsheet program scripted) and the padded print of the same table (the print
// buffer filled, the printer scripted).
#include "bench/bench_program.h"
#include "counting/table_output.h"
#include "vcl/os/output_seams.h"
#include "vcl/sysutils.h"
#include <QDir>
#include <QFileInfo>

namespace {

// Opens nothing; the workbook's folder goes at once, so runs do not fill the temporary folder.
struct DiscardingSpreadsheet : SpreadsheetSeam {
  qint64 bytes = 0;
  bool open(const QString &path) override {
    bytes = QFileInfo(path).size();
    QDir(QFileInfo(path).path()).removeRecursively();
    return true;
  }
};

struct ConfirmingPrinter : PrintDialogSeam, PrinterSeam {
  qsizetype lines = 0;
  bool execute(QPrinter &) override { return true; }
  void print(const PrintedText &text, QPrinter &) override { lines = text.lines.size(); }
};

void fillTable(TForm7 &counter, int rows) {
  TStringGrid &grid = *counter.StringGrid1;
  grid.setRowCount(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    grid.setCells(0, r, "Data " + IntToStr(r));
    grid.setCells(1, r, IntToStr(r % 97));
    grid.setCells(2, r, "slide_" + IntToStr(r / 50) + ".tif");
  }
}

void BM_ExportToExcel(benchmark::State &state) {
  Program program;
  DiscardingSpreadsheet spreadsheet;
  setSpreadsheetSeam(&spreadsheet);
  fillTable(*program.counter, int(state.range(0)));
  for (auto _ : state)
    program.counter->BtnExcel->Click();
  state.counters["workbook_bytes"] = double(spreadsheet.bytes);
  setSpreadsheetSeam(nullptr);
}
BENCHMARK(BM_ExportToExcel)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PrintTable(benchmark::State &state) {
  Program program;
  ConfirmingPrinter printer;
  setPrintDialogs(&printer);
  setPrinterSeam(&printer);
  TForm7 &counter = *program.counter;
  fillTable(counter, int(state.range(0)));
  for (auto _ : state)
    PrintTable(*counter.PrintDialog1, *counter.RPrint, *counter.StringGrid1, "Long table", "",
               countMeansLines("48 ± 28", "10000"));
  state.counters["lines"] = double(printer.lines);
  setPrintDialogs(nullptr);
  setPrinterSeam(nullptr);
}
BENCHMARK(BM_PrintTable)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return runBenchmarks(argc, argv);
}
