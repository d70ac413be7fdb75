// Print and Export to Excel of the Sholl data window, with the print dialog and the spreadsheet
// program scripted.
#include "counting/print_layouts.h"
#include "imageprep/Calibration_Form5.h"
#include "sholl_data_fixture.h"
#include "support/output_checks.h"
#include "support/printed_pages_check.h"

namespace {

// Fixture for the print and export tests: three data rows with counts and image names, and the
// title "Neurons", set after the base fixture has built the data window.
class ShollOutput : public ShollData {
protected:
  void SetUp() override {
    ShollData::SetUp();
    setRows({{"Data 1", "1", "1", "", "", "", "", "", "2", "a.tif"},
             {"Data 2", "2", "", "", "", "", "", "", "2", "a.tif"},
             {"Data 3", "4", "3", "1", "", "", "", "", "8", "b.tif"}});
    f->EditTitle->setText("Neurons");
  }
  // Answers the next print dialog with OK, presses Print as the user would, and requires exactly
  // one job. It returns the fake printer's last job, so each test checks the output of a single
  // Print press.
  const PrintedText &printOnce() {
    fake->printing.dialogAnswers = {true};
    user([&] { f->BtnPrint->Click(); });
    EXPECT_EQ(fake->printing.printed.size(), 1u);
    return fake->printing.printed.back();
  }
};

TEST_F(ShollOutput, PrintsThePaddedTableAndTheCircleMeansWithoutCalibration) {
  user([&] { f->BtnMean->Click(); });
  const PrintedText &job = printOnce();
  EXPECT_EQ(job.jobTitle, "DATA");
  EXPECT_TRUE(job.landscape);
  EXPECT_EQ(job.font.family(), "Courier New");
  EXPECT_EQ(job.font.pixelSize(), 16);

  // "Total number of labels in image" (31 characters) sets every field to 33.
  const int w = 33;
  // 3 title lines, 4 table lines (the header and three rows), a blank line and the "Means"
  // heading, then 7 circle lines and the mean total line.
  ASSERT_EQ(job.lines.size(), 3 + 4 + 2 + 8);
  EXPECT_EQ(job.lines.mid(0, 3), (QStringList{"Title: Neurons", "", " "}));
  EXPECT_EQ(job.lines[3], paddedRow(headers(), w));
  // Each cell is right-aligned in a field of 33. "Data 1" has 6 characters, so 27 spaces come
  // before it, and each single-digit count gets 32. The five empty circle cells take 5 × 33
  // spaces, and "a.tif" gets 28.
  EXPECT_EQ(job.lines[4], QString(w - 6, ' ') + "Data 1" + QString(w - 1, ' ') + "1" + QString(w - 1, ' ') +
                              "1" + QString(5 * w, ' ') + QString(w - 1, ' ') + "2" + QString(w - 5, ' ') +
                              "a.tif");
  EXPECT_EQ(job.lines.mid(7, 2), (QStringList{"", "     Means"}));
  // Circle 1 counts are 1, 2 and 4: the mean is 7 / 3 = 2.33. The squared deviations sum to 4.67,
  // and over 3 that gives about 1.56, whose root is 1.247, shown cut to 1.24.
  EXPECT_EQ(job.lines[9], "     Circle 1: 2.33 \u00B1 1.24 n: 3 length: No calibration");
  EXPECT_EQ(job.lines[15], "     Circle 7: " + f->MeanLabelsPerCircle[6]->Text() +
                               " n: " + f->CellsPerCircle[6]->Text() + " length: No calibration");
  EXPECT_EQ(job.lines[16], "     Mean total labels: " + f->MeanTotalLabels[0]->Text() + " n: 3")
      << "the count of the total labels ends the line";
  EXPECT_EQ(f->RichEdit1->Lines().lines(), job.lines);
  // Edit10 keeps the last padding run the table writer used.
  EXPECT_EQ(f->Edit10->Text(), QString(w - 5, ' ')) << "the run before the last cell, b.tif";
}

TEST_F(ShollOutput, PrintsTheRadiiOfACalibration) {
  Form5->Edit1->setText("10");
  Form5->EditHipotenuse->setText("123");
  Form5->ComboBox1->setText("um");
  user([&] { f->BtnMean->Click(); });
  const PrintedText &job = printOnce();
  // The calibration is 10 units over 123 pixels, with circles 40 pixels apart. Circle 1 is 400 /
  // 123 = 3.252, cut to 3.25; circle 3 is 1200 / 123 = 9.756, cut to 9.75; circle 7 is 22.76.
  EXPECT_TRUE(job.lines[9].endsWith(" length: 3.25")) << job.lines[9].toStdString();
  EXPECT_TRUE(job.lines[11].startsWith("     Circle 3: ")) << job.lines[11].toStdString();
  EXPECT_TRUE(job.lines[11].endsWith(" length: 9.75")) << job.lines[11].toStdString();
  EXPECT_TRUE(job.lines[15].endsWith(" length: 22.76")) << job.lines[15].toStdString();
}

TEST_F(ShollOutput, ACancelledDialogEmptiesTheBufferAndPrintsNothing) {
  // A cancelled dialog clears the print buffer to zero lines and leaves Edit10 untouched.
  ASSERT_EQ(f->RichEdit1->Lines().Count(), 1) << "the buffer starts with one empty line";
  f->Edit10->setText("kept");
  fake->printing.dialogAnswers = {false};
  user([&] { f->BtnPrint->Click(); });
  EXPECT_TRUE(fake->printing.printed.empty());
  EXPECT_EQ(f->RichEdit1->Lines().Count(), 0);
  EXPECT_EQ(f->Edit10->Text(), "kept");
}

TEST_F(ShollOutput, ExportsTheTableWithItsHeaderRow) {
  user([&] { f->Button2->Click(); });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 1);
  const SheetContents book = readWorkbook(fake->spreadsheet.opened[0]);
  EXPECT_EQ(book.sheetNames, QStringList{"Data"});
  // One header row plus three data rows, and ten columns.
  EXPECT_EQ(book.maxRow, 4);
  EXPECT_EQ(book.maxColumn, 10);
  ASSERT_GE(book.cells.size(), 12);
  EXPECT_EQ(book.cells[0], (SheetCell{1, 1, "s", "'        '"})) << "a header of blanks is a text";
  EXPECT_EQ(book.cells[1], (SheetCell{1, 2, "s", "'Circle 1'"}));
  // Row 1 holds all ten header cells at indices 0 to 9, so index 10 is the first data row. Empty
  // grid cells write nothing, so after Data 1's two counts come its total and its image.
  EXPECT_EQ(book.cells[10], (SheetCell{2, 1, "s", "'Data 1'"}));
  EXPECT_EQ(book.cells[11], (SheetCell{2, 2, "n", "1"}));
  EXPECT_EQ(book.cells[12], (SheetCell{2, 3, "n", "1"}));
  EXPECT_EQ(book.cells[13], (SheetCell{2, 9, "n", "2"})) << "empty cells stay empty";
  EXPECT_EQ(book.cells[14], (SheetCell{2, 10, "s", "'a.tif'"}));

  // Labels and image names that look like numbers stay as typed; counts stay numbers.
  f->StringGrid1->setCells(0, 2, "2");
  f->StringGrid1->setCells(9, 2, "0012");
  f->StringGrid1->setCells(9, 3, "2.50");
  user([&] { f->Button2->Click(); });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 2);
  const QList<SheetCell> again = readWorkbook(fake->spreadsheet.opened[1]).cells;
  EXPECT_TRUE(again.contains(SheetCell{3, 1, "s", "'2'"}));
  EXPECT_TRUE(again.contains(SheetCell{3, 2, "n", "2"}));
  EXPECT_TRUE(again.contains(SheetCell{3, 10, "s", "'0012'"}));
  EXPECT_TRUE(again.contains(SheetCell{4, 9, "n", "8"}));
  EXPECT_TRUE(again.contains(SheetCell{4, 10, "s", "'2.50'"}));

  // With no spreadsheet program available, Export shows one message and nothing else.
  fake->spreadsheet.available = false;
  user([&] { f->Button2->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"Probablye Microsoft Excel is not installed"});
}

// A table longer than a page: its rows, wider than the landscape page, wrap; every part of every line
// stands once, inside the printable area.
TEST_F(ShollOutput, ALongTablePrintsEveryLineOnceInsideThePrintableArea) {
  QList<QStringList> rows;
  // 200 rows with varied counts, enough to run over several landscape pages.
  for (int r = 1; r <= 200; ++r)
    rows << QStringList{QStringLiteral("Data %1").arg(r),
                        QString::number(r % 5),
                        "2",
                        "",
                        "",
                        "",
                        "",
                        "1",
                        QString::number(r % 5 + 3),
                        QStringLiteral("neuron-%1.tif").arg(r)};
  setRows(rows);
  user([&] { f->BtnMean->Click(); });
  const PrintedText &job = printOnce();
  // The header and 200 rows make 201 table lines between the 3 title lines and the 10 means lines.
  ASSERT_EQ(job.lines.size(), 3 + 201 + 2 + 8);
  EXPECT_TRUE(job.landscape);
  EXPECT_GE(expectEveryLineOnceInsideThePrintableArea(job), 10);
}

} // namespace
