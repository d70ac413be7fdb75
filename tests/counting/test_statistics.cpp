// Statistics under a counting table, the number cutting, the image area and the cell rules.
#include "counting/cell_editing.h"
#include "counting/image_area.h"
#include "counting/statistics.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Sets the user's decimal separator for one test and puts "." back after it.
class DecimalSeparator {
public:
  // The destructor always writes '.', whatever separator was in force before construction, so a
  // nested guard leaves '.' once the inner one ends and not the outer guard's separator.
  explicit DecimalSeparator(QChar separator) { FormatSettings.DecimalSeparator = separator; }
  ~DecimalSeparator() { FormatSettings.DecimalSeparator = '.'; }
};

// One cut: the input text, the number k of characters to keep after the separator, and the text
// expected back.
struct CutCase {
  const char *text;
  int k;
  const char *expected;
};

// Worked cases: in "1,234.5678" the comma at index 1 is found first, so two characters after it
// give "1,23". In "1.33333333333333E-5" the digits are cut to two and "E-5" is kept after them.
// "1.5E20" already has fewer than two digits after its point and is returned whole.
TEST(CutToDecimals, CutsAfterTheFirstSeparatorWithoutRounding) {
  const CutCase cases[] = {
      {"0.816496580927726", 2, "0.81"},
      {"1.39999997615814", 2, "1.39"}, // never rounded up
      {"45.209", 2, "45.20"},
      {"45,209", 2, "45,20"},
      {"45.209", 3, "45.209"},
      {"2.5", 2, "2.5"}, // shorter than the cut: whole text
      {"4", 2, "4"},     // neither separator: unchanged
      {"", 2, ""},
      {"1,234.5678", 2, "1,23"}, // the comma is looked for first
      {"1.234,5678", 2, "1.234,56"},
      {"1.5", 0, "1."},
      {"-0.005", 2, "-0.00"},
      {"1.33333333333333E-5", 2, "1.33E-5"}, // the exponent stays
      {"1,33333333333333E-5", 2, "1,33E-5"},
      {"1.5E20", 2, "1.5E20"},
      {"1E-7", 2, "1E-7"}, // no separator: unchanged
      {"abc", 2, "abc"},
  };
  // The input and k go into the failure message, so a failing row of the table can be named.
  for (const CutCase &c : cases)
    EXPECT_EQ(CutToDecimals(QString::fromUtf8(c.text), c.k), QString::fromUtf8(c.expected))
        << c.text << " cut at " << c.k;
}

// The cells are the Value column's texts. n is the count of non-empty cells, nText is the text
// shown for n, and meanText is "mean ± deviation" cut to two decimals.
struct StatsCase {
  QStringList cells;
  int n;
  const char *nText;
  const char *meanText;
};

// Worked deviations: for 1, 2, 3 the mean is 2, the variance is (1+0+1)/3 and its root 0.8165 is
// cut to 0.81. For 10, 20, 30, 41 the mean is 25.25, the squared gaps sum to 530.75, and the root
// of 530.75/4 is 11.519, giving 11.51. For six 0s and a 1 the mean is 1/7 and the deviation is
// √6/7 = 0.3499, shown as 0.34.
TEST(StatsBlock, MeanAndPopulationDeviationOfTheNonEmptyCells) {
  const StatsCase cases[] = {
      {{"3", "5"}, 2, "2", "4 \u00B1 1"},
      {{"2"}, 1, "1", "2 \u00B1 0"},
      {{"1", "2", "3"}, 3, "3", "2 \u00B1 0.81"},
      {{"10", "20", "30", "41"}, 4, "4", "25.25 \u00B1 11.51"},
      // Double precision: 7 / 5 is shown as 1.4, where single precision would give 1.39.
      {{"1", "1", "1", "2", "2"}, 5, "5", "1.4 \u00B1 0.48"},
      {{"", "4"}, 1, "1", "4 \u00B1 0"},
      {{"0", "4"}, 2, "2", "2 \u00B1 2"},
      {{"4", "", "", "6", ""}, 2, "2", "5 \u00B1 1"},
      {{"-3", "3"}, 2, "2", "0 \u00B1 3"},
      {{"1", "2"}, 2, "2", "1.5 \u00B1 0.5"},
      {{"0", "0", "0", "0", "0", "0", "1"}, 7, "7", "0.14 \u00B1 0.34"},
  };
  for (const StatsCase &c : cases) {
    const StatsBlock block = computeStatsBlock(c.cells);
    EXPECT_EQ(block.n, c.n) << c.cells.join(',').toStdString();
    EXPECT_EQ(block.nText, QString::fromUtf8(c.nText)) << c.cells.join(',').toStdString();
    EXPECT_EQ(block.meanText, QString::fromUtf8(c.meanText)) << c.cells.join(',').toStdString();
  }
}

// A running tally built by add and remove must give the same block as a full recomputation over
// the values still present.
TEST(ValueTally, TotalsChangedOneValueAtATimeGiveTheBlockOfTheValuesLeft) {
  const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  struct Step {
    bool add;
    int value;
  };
  const std::vector<std::vector<Step>> cases = {
      {{true, 1}, {true, 2}, {true, 3}},
      {{true, 3}, {true, 4}, {false, 3}, {true, 5}, {true, 5}},
      {{true, 7}, {false, 7}},
      // Values at the ends of int: the totals neither overflow nor lose the deviation.
      {{true, most}, {true, most}, {true, least}, {true, least}, {true, most}, {false, least}},
      {{true, most}, {true, most - 1}, {true, most}},
      {{true, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 1}},
  };
  // Each case starts a new tally, so no totals carry over from the case before.
  for (const auto &steps : cases) {
    ValueTally tally;
    QStringList left;
    for (const Step &s : steps) {
      if (s.add) {
        tally.add(s.value);
        // `left` mirrors the tally as texts, which is the form computeStatsBlock reads.
        left << IntToStr(s.value);
      } else {
        tally.remove(s.value);
        // removeOne drops a single copy, matching one remove on the tally when a value appears
        // twice.
        left.removeOne(IntToStr(s.value));
      }
    }
    // The expected block comes from recomputing over every remaining text, so any drift in the
    // tally's running totals shows up here.
    const StatsBlock expected = computeStatsBlock(left), got = tally.block();
    EXPECT_EQ(got.n, expected.n) << left.join(',').toStdString();
    EXPECT_EQ(got.nText, expected.nText) << left.join(',').toStdString();
    EXPECT_EQ(got.meanText, expected.meanText) << left.join(',').toStdString();
  }
  // With max and min int the mean is (2147483647 − 2147483648)/2 = −0.5. Each value lies
  // 2147483647.5 from it, so that is the population deviation.
  ValueTally extremes;
  extremes.add(most);
  extremes.add(least);
  EXPECT_EQ(extremes.block().meanText, "-0.5 ± 2147483647.5");
}

TEST(StatsBlock, NoValuesShowsZeroAndLeavesTheCountAlone) {
  // Each list here holds no values: none at all, or only empty cells.
  for (const QStringList &cells : {QStringList{}, QStringList{""}, QStringList{"", "", ""}}) {
    const StatsBlock block = computeStatsBlock(cells);
    EXPECT_EQ(block.n, 0);
    EXPECT_TRUE(block.nText.isEmpty()); // EditN keeps what it showed
    EXPECT_EQ(block.meanText, "0");
  }
}

TEST(StatsBlock, UsesTheUsersDecimalSeparator) {
  DecimalSeparator comma(',');
  EXPECT_EQ(computeStatsBlock({"1", "2"}).meanText, QString::fromUtf8("1,5 \u00B1 0,5"));
  EXPECT_EQ(computeStatsBlock({"1", "2", "3"}).meanText, QString::fromUtf8("2 \u00B1 0,81"));
}

// The first cell that is not a whole number stops the computation, and the exception's message
// names its text.
TEST(StatsBlock, AValueThatIsNotAWholeNumberRaisesTheConversionError) {
  try {
    computeStatsBlock({"3", "1.5", "4"});
    FAIL() << "no error raised";
  } catch (const EConvertError &e) {
    EXPECT_EQ(e.Message, "'1.5' is not a valid integer value");
  }
}

// 853 × 530 = 452090 square pixels. At 1/100 per pixel that is 452090/10000 = 45.209. For the grid
// counter, 850 × 530 gives 45.05.
TEST(ImageArea, WholeImageAreaOfTheSimpleCounterAndTheGridCounter) {
  // Real length 1 over 100 pixels: 8.53 × 5.3 on the simple counter, 8.5 × 5.3 on the grid counter.
  const QString simple = *imageAreaText(853, 530, "1", "100");
  EXPECT_EQ(simple, "45.209");
  const ImageAreaDisplay simpleShown = simpleCounterAreaDisplay(simple);
  EXPECT_EQ(simpleShown.area, "45.209"); // not cut without a comma
  // Without a comma the simple counter's display leaves the unit labels as they were.
  EXPECT_FALSE(simpleShown.setUnitLabels);

  const QString grid = *imageAreaText(850, 530, "1", "100");
  EXPECT_EQ(grid, "45.05");
  EXPECT_EQ(gridCounterAreaDisplay(grid).area, "45.05");
  EXPECT_TRUE(gridCounterAreaDisplay(grid).setUnitLabels);
}

// With a comma separator the same area becomes "45,209", and the simple counter's display cuts it
// to "45,20".
TEST(ImageArea, CommaSeparatorCutsWithoutRounding) {
  DecimalSeparator comma(',');
  const QString simple = *imageAreaText(853, 530, "1", "100");
  EXPECT_EQ(simple, "45,209");
  const ImageAreaDisplay shown = simpleCounterAreaDisplay(simple);
  EXPECT_EQ(shown.area, "45,20");
  EXPECT_TRUE(shown.setUnitLabels);
  EXPECT_EQ(gridCounterAreaDisplay(*imageAreaText(850, 530, "1", "100")).area, "45,05");
  // 2.5/100 = 0.025 per pixel, squared 0.000625, times 452090 gives 282.55625.
  EXPECT_EQ(imageAreaText(853, 530, "2,5", "100"), "282,55625");
}

TEST(ImageArea, LengthsThatCannotBeUsedGiveNoArea) {
  EXPECT_EQ(imageAreaText(853, 530, "", "100"), std::nullopt); // after the calibration's Skip
  EXPECT_EQ(imageAreaText(853, 530, "-5", "100"), std::nullopt);
  EXPECT_EQ(imageAreaText(853, 530, "1e308", "100"), std::nullopt);
  EXPECT_EQ(imageAreaText(853, 530, "1", "abc"), std::nullopt);
  EXPECT_EQ(imageAreaText(853, 530, "1", "0.0"), std::nullopt);
  {
    DecimalSeparator comma(',');
    // A length is read only with the current separator: "2.5" fails under ',' and, below, "2,5"
    // fails under '.'.
    EXPECT_EQ(imageAreaText(853, 530, "2.5", "100"), std::nullopt);
  }
  EXPECT_EQ(imageAreaText(853, 530, "2,5", "100"), std::nullopt);
}

// Each of CR and LF becomes one blank, with no pairing. So "\r\n" gives a single blank, and
// "a\r\r\nb" gives two blanks after the first CR.
TEST(CellEditing, LineBreaksBecomeBlanks) {
  const struct {
    const char *typed;
    const char *stored;
  } cases[] = {
      {"12", "12"},       {"a\r\nb", "a b"}, {"a\nb", "a b"},      {"a\rb", "a b"},
      {"a\n\nb", "a  b"}, {"\r\n", " "},     {"a\r\r\nb", "a  b"}, {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(withoutLineBreaks(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
  // A NUL character is also replaced by a blank.
  EXPECT_EQ(withoutLineBreaks(QString(QChar(0)) + "x"), " x");
}

// Line breaks are replaced before the integer check runs, so "12\r\n" is tested as "12 " and is
// refused.
TEST(CellEditing, CountCellsTakeOnlyWholeNumbersOrNothing) {
  const struct {
    const char *typed;
    bool countColumn;
    bool accepted;
    const char *text;
    const char *error;
  } cases[] = {
      {"12", true, true, "12", ""},
      {"-3", true, true, "-3", ""},
      {"", true, true, "", ""}, // an emptied Value is a normal state of the table
      {"1.5", true, false, "1.5", "'1.5' is not a valid integer value"},
      {"x", true, false, "x", "'x' is not a valid integer value"},
      {"12\r\n", true, false, "12 ", "'12 ' is not a valid integer value"},
      {"99999999999", true, false, "99999999999", "'99999999999' is not a valid integer value"},
      {"img\n01.tif", false, true, "img 01.tif", ""}, // labels and image names take any text
      {"x", false, true, "x", ""},
  };
  for (const auto &c : cases) {
    // The second argument says whether the cell is in the count column. Only that column is held
    // to whole numbers.
    const CellInput input = checkCellInput(QString::fromUtf8(c.typed), c.countColumn);
    EXPECT_EQ(input.accepted, c.accepted) << c.typed;
    EXPECT_EQ(input.text, QString::fromUtf8(c.text)) << c.typed;
    EXPECT_EQ(input.error, QString::fromUtf8(c.error)) << c.typed;
  }
}

TEST(CellEditing, DeleteTheLastRow) {
  // A RowCount of 4 means the header plus three data rows. After the deletion RowCount is 3 and
  // the last label is "Data 2".
  const LastRowDeletion three = deleteLastRow(4); // rows 1 to 3
  EXPECT_EQ(three.RowCount, 3);
  EXPECT_FALSE(three.emptyOnlyRow);
  EXPECT_EQ(three.LabelCellNum, "2");
  EXPECT_EQ(three.LabelCell, "Data 2");

  const LastRowDeletion only = deleteLastRow(2); // the only data row is emptied, never removed
  EXPECT_EQ(only.RowCount, 2);
  EXPECT_TRUE(only.emptyOnlyRow);
  EXPECT_EQ(only.LabelCellNum, "1");
  EXPECT_EQ(only.LabelCell, "Data 1");
}

} // namespace
