// Print and Export to Excel of the simple counter, and the shared padded print, driven through the
// window's buttons with the print dialog and the spreadsheet program scripted.
#include "counting/export_folders.h"
#include "counting/table_output.h"
#include "counting/xlsx_workbook.h"
#include "data_table_fixture.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/output_checks.h"
#include "support/printed_pages_check.h"
#include "vcl/exception.h"
#include "vcl/os/output_seams.h"
#include "vcl/printers.h"
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString indented(const QString &line) {
  return QString(10, ' ') + line;
}

class TableOutput : public DataTableWindow {
protected:
  void print() {
    user([&] { f->BtnPrint->Click(); });
  }
  void exportTable() {
    user([&] { f->BtnExcel->Click(); });
  }
  const PrintedText &lastJob() const { return fake->printing.printed.back(); }
};

QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDir::Name);
}

// Runs `action` with TMPDIR naming `folder`, so that the export's folder goes there.
template <typename Action> void withTempFolder(const QString &folder, Action action) {
  const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", folder.toLocal8Bit());
  action();
  if (hadTemp)
    qputenv("TMPDIR", oldTemp);
  else
    qunsetenv("TMPDIR");
}

TEST_F(TableOutput, PrintBeforeAnySavePrintsTheTagAndTheEmptyFirstRow) {
  fake->printing.dialogAnswers = {true};
  print();
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const PrintedText &job = lastJob();
  EXPECT_EQ(job.jobTitle, "Data");
  EXPECT_FALSE(job.landscape);
  // What a save would write now: the tag, the empty title and row 1, its empty cells as "0".
  EXPECT_EQ(job.lines, (QStringList{indented("Morvane_Data"), indented("COUNTER"), indented(""),
                                    indented("0"), indented("0"), indented("0")}));
  EXPECT_EQ(job.font.family(), "Tahoma");
  EXPECT_EQ(job.font.pixelSize(), 11);
  EXPECT_TRUE(f->RPrint->Lines().lines().isEmpty()) << "the buffer is emptied after printing";
  EXPECT_TRUE(f->RBsaved->Checked());
  EXPECT_EQ(f->ListBox1->Items().lines(), QStringList{"COUNTER"});
}

TEST_F(TableOutput, PrintShowsTheCurrentTableWithoutSaving) {
  openPicture("print/cells.png");
  count(3);
  user([&] { f->BtnDataUP->Click(); });
  count(2);
  f->EditTitle->setText("Slide A");
  f->RPrint->Lines().Add("left over from an earlier print");
  const QStringList bufferBefore = f->ListBox1->Items().lines();

  fake->printing.dialogAnswers = {true};
  print();
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  EXPECT_EQ(lastJob().lines, (QStringList{indented("Morvane_Data"), indented("COUNTER"), indented("Slide A"),
                                          indented("Data 1"), indented("3"), indented("cells.png"),
                                          indented("Data 2"), indented("2"), indented("cells.png")}));
  EXPECT_FALSE(f->RBsaved->Checked()) << "printing saves nothing";
  EXPECT_EQ(f->EditFile->Text(), "");
  EXPECT_EQ(f->ListBox1->Items().lines(), bufferBefore);
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}

TEST_F(TableOutput, CancelledDialogsPrintNothing) {
  f->RPrint->Lines().Add("kept");
  fake->printing.dialogAnswers = {false};
  print();
  EXPECT_EQ(fake->printing.dialogsShown, 1);
  EXPECT_TRUE(fake->printing.printed.empty());
  EXPECT_EQ(f->RPrint->Lines().lines(), QStringList{"kept"})
      << "the file-buffer print leaves its buffer alone";

  fake->printing.dialogAnswers = {false};
  user([&] { PrintTable(*f->PrintDialog1, *f->RPrint, *f->StringGrid1, "t", "f", {}); });
  EXPECT_TRUE(fake->printing.printed.empty());
  EXPECT_TRUE(f->RPrint->Lines().lines().isEmpty()) << "the padded print empties its buffer first";
}

TEST_F(TableOutput, PaddedPrintIsLandscapeMonospacedAndKeepsItsBuffer) {
  setRows({{"Data 1", "12", "img.tif"}, {"Data 2", "7", "b.tif"}});
  f->EditTitle->setText("Slide A");
  fake->printing.dialogAnswers = {true};
  user([&] {
    PrintTable(*f->PrintDialog1, *f->RPrint, *f->StringGrid1, f->EditTitle->Text(), f->EditFile->Text(),
               countMeansLines("9.5 ± 2.5", "2"));
  });
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const PrintedText &job = lastJob();
  EXPECT_EQ(job.jobTitle, "DATA");
  EXPECT_TRUE(job.landscape);
  EXPECT_TRUE(QFontInfo(job.font).fixedPitch()) << QFontInfo(job.font).family().toStdString();
  EXPECT_EQ(job.lines.mid(0, 6), (QStringList{"Title: Slide A", "", " ", "     Data    Value    Image",
                                              "   Data 1       12  img.tif", "   Data 2        7    b.tif"}));
  EXPECT_EQ(job.lines.mid(6), (QStringList{"", "     Means", "     Mean: 9.5 ± 2.5", "     n: 2"}));
  EXPECT_EQ(f->RPrint->Lines().lines(), job.lines) << "the buffer keeps the report until the next print";
}

// The real printer, set to a PDF file as the dialog's "print to file" does; the file read back.
TEST_F(TableOutput, PrintsToAPdfFileThatHoldsTheLinesInAMonospacedFont) {
  setPrinterSeam(nullptr);
  const QString pdf = tempPath("print/report.pdf");
  QDir().mkpath(QFileInfo(pdf).path());
  QFile::remove(pdf);
  fake->printing.pdfFile = pdf;

  setRows({{"Data 1", "12", "img.tif"}, {"Data 2", "7", "b.tif"}});
  f->EditTitle->setText("Slide A");
  fake->printing.dialogAnswers = {true};
  user([&] {
    PrintTable(*f->PrintDialog1, *f->RPrint, *f->StringGrid1, f->EditTitle->Text(), "",
               countMeansLines("x", "2"));
  });
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(text.contains("Title: Slide A")) << text.toStdString();
  // The columns' blanks are there; their exact count on paper is the font's business.
  EXPECT_TRUE(text.contains(QRegularExpression(" +Data 1 +12 +img\\.tif\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains("Mean: x")) << text.toStdString();
  EXPECT_TRUE(runTool("pdffonts", {pdf}).contains("LiberationMono"))
      << runTool("pdffonts", {pdf}).toStdString();
  const QString info = runTool("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains("landscape") || info.contains("842 x 595") || info.contains("792 x 612"))
      << info.toStdString();

  // The simple counter's print of the same table, portrait.
  QFile::remove(pdf);
  fake->printing.dialogAnswers = {true};
  print();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString buffer = runTool("pdftotext", {"-layout", pdf, "-"});
  for (const char *line : {"Morvane_Data", "COUNTER", "Slide A", "Data 2", "b.tif"})
    EXPECT_TRUE(buffer.contains(line)) << line << " in\n" << buffer.toStdString();
}

// Rows of a counter's table that need several pages: "Data 1", 1, "slide-1.tif" and on.
QList<QStringList> manyRows(int count) {
  QList<QStringList> rows;
  for (int i = 1; i <= count; ++i)
    rows << QStringList{QStringLiteral("Data %1").arg(i), QString::number(i),
                        QStringLiteral("slide-%1.tif").arg(i)};
  return rows;
}

// Both layouts of a long table flow down the pages, every line once and inside the printable area.
TEST_F(TableOutput, LongTablesPrintEveryLineOnceInsideThePrintableArea) {
  setRows(manyRows(400));
  fake->printing.dialogAnswers = {true};
  print();
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  ASSERT_EQ(lastJob().lines.size(), 3 + 3 * 400) << "the header, the tag, the title and the rows";
  EXPECT_GE(expectEveryLineOnceInsideThePrintableArea(lastJob()), 10);

  fake->printing.dialogAnswers = {true};
  user([&] {
    PrintTable(*f->PrintDialog1, *f->RPrint, *f->StringGrid1, "Slide A", "", countMeansLines("x", "400"));
  });
  ASSERT_EQ(fake->printing.printed.size(), 2u);
  EXPECT_GE(expectEveryLineOnceInsideThePrintableArea(lastJob()), 5);
}

// The simple counter's print of a 1,000-row table to a PDF file, read back: each line once, in
// order, none at the paper's edge.
TEST_F(TableOutput, APdfOfALongTableHoldsEveryLineOnce) {
  setPrinterSeam(nullptr);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("report.pdf");
  fake->printing.pdfFile = pdf;
  setRows(manyRows(1000));
  f->EditTitle->setText("Slide A");
  const QStringList expected =
      simplifiedLines(fileBufferReportLines(currentDataFileLines(Tool::Counter, "Slide A", manyRows(1000))));
  fake->printing.dialogAnswers = {true};
  print();
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  const QStringList lines = pdfLines(pdf);
  EXPECT_EQ(lines.size(), expected.size());
  EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
  EXPECT_EQ(lines.count("slide-28.tif"), 1);
  const QMarginsF margins = Printer()->qprinter().pageLayout().margins(QPageLayout::Point);
  ASSERT_GT(margins.bottom(), 0);
  for (const PdfWord &word : pdfWords(pdf))
    ASSERT_TRUE(word.paper.marginsRemoved(margins).adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box))
        << "page " << word.page << " \"" << word.text.toStdString() << "\" at " << word.box.top() << " to "
        << word.box.bottom();
}

// A print to a PDF file on a full disk (a size limit stands in for it): the reason shows, the PDF
// that was there stays as it was and nothing is left beside it.
TEST_F(TableOutput, APrintToAFullDiskShowsTheReasonAndKeepsTheOldPdf) {
  setPrinterSeam(nullptr);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("report.pdf");
  const QByteArray old = "%PDF-1.4 an earlier report " + QByteArray(10 * 1024, 'x');
  writeFile(pdf, old);
  fake->printing.pdfFile = pdf;
  setRows(manyRows(400));
  fake->printing.dialogAnswers = {true};
  {
    FileSizeLimit full(8192);
    print();
  }
  EXPECT_EQ(fake->messages.texts(), QStringList{"Cannot write file \"" + pdf + "\". File too large"});
  EXPECT_EQ(bytesOf(pdf), old);
  EXPECT_EQ(entriesOf(folder.path()), QStringList{"report.pdf"});
  EXPECT_TRUE(f->RPrint->Lines().lines().isEmpty()) << "the buffer is emptied all the same";
  EXPECT_FALSE(f->RBsaved->Checked());

  fake->printing.dialogAnswers = {true};
  print();
  EXPECT_EQ(pdfLines(pdf).size(), 2 + 3 * 400) << "the header, the tag and the rows under an empty title";
  EXPECT_EQ(entriesOf(folder.path()), QStringList{"report.pdf"});
}

TEST_F(TableOutput, ExportWritesEveryCellIntoANewWorkbookAndOpensIt) {
  setRows({{"Data 1", "12", "cells.tif"}, {"Data 2", "", "b.tif"}, {"Data 3", "1.5", ""}});
  exportTable();
  ASSERT_EQ(fake->spreadsheet.opened.size(), 1);
  const QString path = fake->spreadsheet.opened[0];
  EXPECT_TRUE(path.endsWith(".xlsx"));
  const SheetContents book = readWorkbook(path);
  EXPECT_EQ(book.sheetNames, QStringList{"Data"});
  EXPECT_EQ(book.maxRow, 4);
  EXPECT_EQ(book.maxColumn, 3);
  EXPECT_EQ(book.cells, (QList<SheetCell>{{1, 1, "s", "'Data'"},
                                          {1, 2, "s", "'Value'"},
                                          {1, 3, "s", "'Image'"},
                                          {2, 1, "s", "'Data 1'"},
                                          {2, 2, "n", "12"},
                                          {2, 3, "s", "'cells.tif'"},
                                          {3, 1, "s", "'Data 2'"},
                                          {3, 3, "s", "'b.tif'"},
                                          {4, 1, "s", "'Data 3'"},
                                          {4, 2, "n", "1.5"}}));
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();

  // A second export is a new workbook in a folder of its own; the first stays for its program.
  exportTable();
  ASSERT_EQ(fake->spreadsheet.opened.size(), 2);
  EXPECT_NE(QFileInfo(fake->spreadsheet.opened[1]).path(), QFileInfo(path).path());
  EXPECT_TRUE(QFileInfo::exists(path));
}

// Labels and image names are kept as typed, whatever they look like; counts stay numbers.
TEST_F(TableOutput, LabelsAndImageNamesThatLookLikeNumbersStayText) {
  setRows({{"Data 1", "12", "0012"}, {"7", "3", "2.50"}, {"-1e3", "0", "1,5"}, {"Data 4", "+5", "12"}});
  exportTable();
  ASSERT_EQ(fake->spreadsheet.opened.size(), 1);
  const QList<SheetCell> cells = readWorkbook(fake->spreadsheet.opened[0]).cells;
  EXPECT_EQ(cells.mid(3), (QList<SheetCell>{{2, 1, "s", "'Data 1'"},
                                            {2, 2, "n", "12"},
                                            {2, 3, "s", "'0012'"},
                                            {3, 1, "s", "'7'"},
                                            {3, 2, "n", "3"},
                                            {3, 3, "s", "'2.50'"},
                                            {4, 1, "s", "'-1e3'"},
                                            {4, 2, "n", "0"},
                                            {4, 3, "s", "'1,5'"},
                                            {5, 1, "s", "'Data 4'"},
                                            {5, 2, "n", "5"},
                                            {5, 3, "s", "'12'"}}));

  // Any other column still takes a number as a number.
  QTemporaryDir folder;
  const QString path = folder.filePath("Data.xlsx");
  writeWorkbook({{"0012", "2.50", "x"}}, path, '.', {2});
  EXPECT_EQ(readWorkbook(path).cells,
            (QList<SheetCell>{{1, 1, "n", "12"}, {1, 2, "n", "2.5"}, {1, 3, "s", "'x'"}}));
}

// Each export marks its folder; a later start removes it once a newer one exists, unless the
// user saved the workbook again there.
TEST_F(TableOutput, ALaterStartRemovesOnlyTheOlderUntouchedExports) {
  QTemporaryDir temp;
  setRows({{"Data 1", "12", "cells.tif"}});
  withTempFolder(temp.path(), [&] {
    exportTable();
    exportTable();
    exportTable();
  });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 3);
  QStringList folders;
  for (const QString &path : fake->spreadsheet.opened) {
    folders << QFileInfo(path).path();
    EXPECT_EQ(entriesOf(folders.last()), (QStringList{".morvane-export", "Data.xlsx"}));
  }
  // The user saved the first workbook again with a change.
  writeFile(fake->spreadsheet.opened[0], bytesOf(fake->spreadsheet.opened[0]) + " ");
  setModifiedHoursAgo(folders[0], 3);
  setModifiedHoursAgo(folders[1], 2);
  setModifiedHoursAgo(folders[2], 1);

  removeOldExportFolders(temp.path());
  QStringList kept{QFileInfo(folders[0]).fileName(), QFileInfo(folders[2]).fileName()};
  kept.sort();
  EXPECT_EQ(entriesOf(temp.path()), kept);
  EXPECT_EQ(readWorkbook(fake->spreadsheet.opened[2]).cells.size(), 6);
}

TEST_F(TableOutput, WithoutASpreadsheetProgramOnlyTheMessageShowsAndNothingIsLeft) {
  QTemporaryDir temp;
  fake->spreadsheet.available = false;
  setRows({{"Data 1", "12", "cells.tif"}});
  withTempFolder(temp.path(), [&] { exportTable(); });

  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_EQ(fake->messages.shown[0].text, "Probablye Microsoft Excel is not installed");
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_EQ(fake->messages.shown[0].flags, MB_OK | MB_ICONERROR);
  EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_FALSE(f->RBsaved->Checked());
}

// A full disk while the workbook is written (a size limit stands in for it): the error shows,
// nothing is opened and nothing is left; a workbook of that name stays as it was.
TEST_F(TableOutput, AFullDiskShowsTheErrorAndLeavesNoWorkbook) {
  QTemporaryDir temp;
  setRows({{"Data 1", "12", "cells.tif"}, {"Data 2", "3", "b.tif"}});
  withTempFolder(temp.path(), [&] {
    FileSizeLimit full(256);
    exportTable();
  });
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(fake->messages.shown[0].text.startsWith("Cannot write workbook \""))
      << fake->messages.shown[0].text.toStdString();
  EXPECT_TRUE(fake->spreadsheet.opened.isEmpty());
  EXPECT_EQ(entriesOf(temp.path()), QStringList());

  QTemporaryDir folder;
  const QString path = folder.filePath("Data.xlsx");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older workbook");
  old.close();
  const TableTexts table = tableTexts(*f->StringGrid1);
  {
    FileSizeLimit full(256);
    EXPECT_THROW(writeWorkbook(table, path, '.', {}), EInOutError);
  }
  EXPECT_EQ(bytesOf(path), "an older workbook");
  EXPECT_EQ(entriesOf(folder.path()), QStringList{"Data.xlsx"});
  writeWorkbook(table, path, '.', {});
  EXPECT_EQ(readWorkbook(path).maxRow, 3);
  EXPECT_EQ(entriesOf(folder.path()), QStringList{"Data.xlsx"});
}

} // namespace
