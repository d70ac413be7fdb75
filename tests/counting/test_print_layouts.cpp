// The printed layouts and the number rule of the spreadsheet export, as tables of cases.
#include "counting/print_layouts.h"
#include "counting/xlsx_workbook.h"
#include <gtest/gtest.h>

namespace {

// Spaces are built by count, so each expected line reads as its widths: every field below is its
// padding followed by its text.
QString blanks(int n) {
  return QString(n, ' ');
}

TEST(PrintLayouts, PaddedTableTakesTheLongestTextPlusTwoForEveryColumn) {
  // "img.tif" is the longest text (7 characters): every field is 9 wide, the header too.
  const TableTexts table{{"Data", "Value", "Image"}, {"Data 1", "12", "img.tif"}, {"Data 2", "", "a.tif"}};
  ASSERT_EQ(printFieldWidth(table), 9);
  // Each field is right-aligned in 9 characters, with padding of 9 minus the text's length: 3
  // blanks before "Data 1" (6 characters), 7 before "12", and all 9 for the empty Value of the
  // second row. The header takes the same widths.
  const QStringList expected{
      "Title: Slide A",
      "/data/slide a.mvq",
      " ",
      blanks(5) + "Data" + blanks(4) + "Value" + blanks(4) + "Image",
      blanks(3) + "Data 1" + blanks(7) + "12" + blanks(2) + "img.tif",
      blanks(3) + "Data 2" + blanks(9) + blanks(4) + "a.tif",
      "",
      "     Means",
      "     Mean: 12 ± 0",
      "     n: 1",
  };
  // The means lines are indented by five blanks, not by the field width, so they stay where they
  // are when the table gets wider.
  EXPECT_EQ(tableReportLines("Slide A", "/data/slide a.mvq", table, countMeansLines("12 ± 0", "1")),
            expected);
}

TEST(PrintLayouts, FieldPadding) {
  struct Case {
    QString cell;
    int width;
    int blanks;
  };
  // The padding is the width less the text's length and never goes below zero: "abcdefghi" fills
  // all 9 places, and a longer text gets no blanks rather than a negative count.
  for (const Case &c : {Case{"12", 9, 7}, Case{"img.tif", 9, 2}, Case{"", 9, 9}, Case{"abcdefghi", 9, 0},
                        Case{"longer than the field", 9, 0}})
    EXPECT_EQ(padding(c.cell, c.width), blanks(c.blanks)) << c.cell.toStdString();
  // With no text at all the longest length is 0, so the width is 0 plus 2.
  EXPECT_EQ(printFieldWidth({}), 2) << "a table without texts";
  EXPECT_EQ(printFieldWidth({{"", ""}}), 2);
}

TEST(PrintLayouts, ShollMeansWithAndWithoutCalibration) {
  ShollMeans means;
  means.meanLabels = {"3.5 ± 0.5", "2 ± 0", "1 ± 1", "0", "0", "0", "0"};
  means.cells = {"2", "2", "2", "0", "0", "0", "0"};
  means.meanTotalLabels = "6.5 ± 0.5";
  means.totalCount = "2";

  means.radii = QStringList(7, "No calibration");
  QStringList lines = shollMeansLines(means);
  // There is one line for each of the seven circles, then one for the mean total labels.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], "     Circle 1: 3.5 ± 0.5 n: 2 length: No calibration");
  EXPECT_EQ(lines[6], "     Circle 7: 0 n: 0 length: No calibration");
  EXPECT_EQ(lines[7], "     Mean total labels: 6.5 ± 0.5 n: 2");

  // The length part takes each radius text as it stands, so a calibrated radius prints as a bare
  // number.
  means.radii = {"13.33", "26.66", "40", "53.33", "66.66", "80", "93.33"};
  lines = shollMeansLines(means);
  EXPECT_EQ(lines[0], "     Circle 1: 3.5 ± 0.5 n: 2 length: 13.33");
  EXPECT_EQ(lines[2], "     Circle 3: 1 ± 1 n: 2 length: 40");
  EXPECT_EQ(lines[6], "     Circle 7: 0 n: 0 length: 93.33");
}

TEST(PrintLayouts, FileBufferReportIndentsEveryLineUnderTheHeader) {
  // Each entry, an empty one too, becomes ten blanks followed by its text, under a header indented
  // the same way.
  EXPECT_EQ(fileBufferReportLines({"COUNTER", "", "Data 1", "3"}),
            (QStringList{blanks(10) + "Morvane_Data", blanks(10) + "COUNTER", blanks(10),
                         blanks(10) + "Data 1", blanks(10) + "3"}));
  EXPECT_EQ(fileBufferReportLines({}), QStringList{blanks(10) + "Morvane_Data"});
}

TEST(SpreadsheetNumbers, WholeTextMustBeOneNumberInTheUsersFormat) {
  struct Case {
    QString text;
    QChar separator;
    bool number;
    double value;
  };
  // A text counts as a number only if all of it parses. These cases fail: blanks around it, digit
  // grouping, the other separator, hex, inf, nan, non-ASCII digits and an exponent too large for a
  // double.
  const Case cases[] = {
      {"12", '.', true, 12},
      {"0", '.', true, 0},
      {"-3", '.', true, -3},
      {"+3", '.', true, 3},
      {"1.4", '.', true, 1.4},
      {"1,4", ',', true, 1.4},
      {"1,4", '.', false, 0},
      {"1.4", ',', false, 0},
      {".5", '.', true, 0.5},
      {"5.", '.', true, 5},
      {"1.33E-5", '.', true, 1.33e-5},
      {"1E15", '.', true, 1e15},
      {"", '.', false, 0},
      {".", '.', false, 0},
      {"-", '.', false, 0},
      {"1E", '.', false, 0},
      {"E5", '.', false, 0},
      {" 12", '.', false, 0},
      {"12 ", '.', false, 0},
      {"1 000", '.', false, 0},
      {"1.2.3", '.', false, 0},
      {"1.4 ± 0.48", '.', false, 0},
      {"Data 1", '.', false, 0},
      {"cells.tif", '.', false, 0},
      {"0x1A", '.', false, 0},
      {"inf", '.', false, 0},
      {"nan", '.', false, 0},
      {"1E999", '.', false, 0},
      {"١٢", '.', false, 0},
  };
  for (const Case &c : cases) {
    // The value is seeded with -1, so a match with the expected value shows that the function
    // wrote it; it is checked only when the text counts as a number.
    double value = -1;
    EXPECT_EQ(spreadsheetNumber(c.text, c.separator, value), c.number) << c.text.toStdString();
    if (c.number) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text.toStdString();
    }
  }
}

} // namespace
