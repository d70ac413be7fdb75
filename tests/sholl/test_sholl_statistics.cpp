// The results under the Sholl data table and the calibrated radii, as tables of cases over texts.
#include "sholl/circle_radii.h"
#include "sholl/sholl_statistics.h"
#include "sholl/sholl_table.h"
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>

namespace {

// Sets the global decimal separator for as long as one case runs, and always puts back '.' when it
// goes out of scope, so a comma case cannot leak into the cases and tests after it.
class DecimalSeparator {
public:
  explicit DecimalSeparator(QChar separator) { FormatSettings.DecimalSeparator = separator; }
  ~DecimalSeparator() { FormatSettings.DecimalSeparator = '.'; }
};

// The plus-minus sign with a space on each side, used to build the expected "mean ± deviation"
// texts.
const QString PM = QStringLiteral(" \u00B1 ");

// A data row "Data n" with the given band counts (bands 1 to 7, then the total); missing cells empty.
QStringList row(const QString &label, const QStringList &counts) {
  // The label fills the first cell and the counts follow it in column order. Empty cells then pad
  // the row to ShollColumns, so every row has the full width. For example, row("Data 1", {"1"})
  // gives the label, "1" and then empty cells.
  QStringList cells{label};
  cells += counts;
  while (cells.size() < ShollColumns)
    cells << QString();
  return cells;
}

// Builds one data row per count, labelled "Data 1", "Data 2" and so on, with each count in band 1.
// So {"1", "2"} gives two cells that both reached circle 1.
QList<QStringList> bandOne(const QStringList &counts) {
  QList<QStringList> rows;
  for (int i = 0; i < counts.size(); ++i)
    rows << row("Data " + QString::number(i + 1), {counts[i]});
  return rows;
}

// One per-circle mean case: the band-1 counts, the decimal separator in force while computing, and
// the expected mean text.
struct BandCase {
  QStringList band1;
  QChar separator;
  const char *mean;
};

// The deviation is taken over N, not N - 1. For {"1", "2"} the mean is 1.5 and the deviation 0.5.
// For {"1", "2", "4"} the mean is 7/3 = 2.333… and the deviation is sqrt((1.78 + 0.11 + 2.78) / 3)
// = 1.247…, which shows as 2.33 ± 1.24. When no cell is counted, as in {"", "0"}, the text is a
// bare "0" with no deviation.
TEST(ShollStatistics, MeanLabelsPerCircleOverTheCellsThatReachedIt) {
  const BandCase cases[] = {
      {{"1", "2"}, '.', "1.5 \u00B1 0.5"},
      {{"1", "2", "4"}, '.', "2.33 \u00B1 1.24"}, // cut, never rounded
      {{"1", "2"}, ',', "1,5 \u00B1 0,5"},
      {{"3", "3"}, '.', "3 \u00B1 0"}, // a deviation without separator stays whole
      {{"123"}, '.', "123 \u00B1 0"},
      {{"2", "", "0", "4"}, '.', "3 \u00B1 1"}, // empty and "0" are both skipped
      {{"00", "4"}, '.', "2 \u00B1 2"},         // "00" is counted, with the value 0
      {{"", "0"}, '.', "0"},
  };
  // The separator guard is built inside the loop, so each case gets its own separator and '.' is
  // back before the next case starts.
  for (const BandCase &c : cases) {
    DecimalSeparator separator(c.separator);
    const ShollStatistics s = computeShollStatistics(bandOne(c.band1));
    EXPECT_EQ(s.meanLabelsPerCircle[0], QString::fromUtf8(c.mean)) << c.band1.join(",").toStdString();
  }
}

// Circle 1 has three cells. Circle 2 has rows 1 and 2. Circle 5 has row 1 only. The proportion for
// circle 2 is 2/3 = 66.666…, and cutResultText gives it its final two-decimal cut. Whole values
// such as "100" and "0" are compared as they come.
TEST(ShollStatistics, CellsAndProportionsPerCircle) {
  // Three cells, two of them reaching circle 2, one circle 5.
  const QList<QStringList> rows{row("Data 1", {"1", "2", "", "", "1"}), row("Data 2", {"2", "1"}),
                                row("Data 3", {"1"})};
  const ShollStatistics s = computeShollStatistics(rows);
  EXPECT_EQ(s.N, 3);
  EXPECT_EQ(QStringList(s.cellsPerCircle.begin(), s.cellsPerCircle.end()),
            (QStringList{"3", "2", "0", "0", "1", "0", "0"}));
  EXPECT_EQ(cutResultText(s.cellProportion[1]), "66.66") << "cut, not rounded to 66.67";
  EXPECT_EQ(s.cellProportion[0], "100");
  EXPECT_EQ(cutResultText(s.cellProportion[4]), "33.33");
  EXPECT_EQ(s.cellProportion[2], "0");
}

// Even with a "0" in band 1, the single data row counts as one cell at circle 1 (100 %), while the
// other circles show 0 cells. With no circle reached, the maximum circle is 0, and its length text
// is empty.
TEST(ShollStatistics, OneRowOfZeros) {
  const ShollStatistics s =
      computeShollStatistics({row("Data 1", {"0", "0", "0", "0", "0", "0", "0", "0", "img.tif"})});
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s.meanLabelsPerCircle[i], "0");
    EXPECT_EQ(s.cellsPerCircle[i], i == 0 ? "1" : "0");
    EXPECT_EQ(s.cellProportion[i], i == 0 ? "100" : "0");
  }
  for (const QString &text : s.meanTotalLabels)
    EXPECT_EQ(text, "0" + PM + "0");
  EXPECT_EQ(s.totalLabelsN, "1");
  EXPECT_EQ(s.maximumCircle, 0);
  EXPECT_EQ(maximumLengthText(s.maximumCircle, false, {}), "") << "no band reached: emptied";
}

// A label of "0" is not a data row, so N is 0. Proportions and means over data rows then read a
// plain "0" instead of dividing by zero. The per-circle means still take in that row's counts:
// band 1 gives 3 ± 0.
TEST(ShollStatistics, WithoutDataRowsNothingIsDivided) {
  // A file whose only record is labelled "0": no row counts as a data row.
  const ShollStatistics s =
      computeShollStatistics({row("0", {"3", "1", "0", "0", "0", "0", "0", "4", "a.tif"})});
  EXPECT_EQ(s.N, 0);
  EXPECT_EQ(s.cellsPerCircle[0], "0");
  for (const QString &text : s.cellProportion)
    EXPECT_EQ(text, "0");
  for (const QString &text : s.meanTotalLabels)
    EXPECT_EQ(text, "0");
  EXPECT_EQ(s.totalLabelsN, "0");
  EXPECT_EQ(s.maximumCircle, 0);
  // Its counts still make the per-circle means.
  EXPECT_EQ(s.meanLabelsPerCircle[0], "3" + PM + "0");
}

// For the means over data rows, an empty cell counts as 0. Band 2 holds 4 and an empty cell,
// giving 2 ± 2. The totals 5 and 2 give 3.5 ± 1.5. The per-circle means, in contrast, skip empty
// cells and zeros.
TEST(ShollStatistics, MeanTotalLabelsCountsEmptyCellsAsZeroLikeASavedFile) {
  // Row 2 never reached band 2: empty before a save, "0" after it. Both show the same.
  const QList<QStringList> before{row("Data 1", {"1", "4", "", "", "", "", "", "5"}),
                                  row("Data 2", {"2", "", "", "", "", "", "", "2"})};
  QList<QStringList> after = before;
  for (QStringList &r : after)
    for (QString &c : r)
      if (c.isEmpty())
        c = "0";
  const ShollStatistics a = computeShollStatistics(before);
  const ShollStatistics b = computeShollStatistics(after);
  EXPECT_EQ(a.meanTotalLabels[1], "2" + PM + "2");
  EXPECT_EQ(QStringList(a.meanTotalLabels.begin(), a.meanTotalLabels.end()),
            QStringList(b.meanTotalLabels.begin(), b.meanTotalLabels.end()));
  EXPECT_EQ(a.meanTotalLabels[7], "3.5" + PM + "1.5");
}

// The "extra" row is left out of N only. Band 1 of the per-circle means uses 2 and 4, giving 3 ±
// 1. The means over data rows use the data row alone, giving 2 ± 0. The maximum circle divides the
// bands reached by all rows (2 + 3) by N = 1.
TEST(ShollStatistics, RowsWithoutDataLabelAreLeftOutOfNOnly) {
  const QList<QStringList> rows{row("Data 1", {"2", "2"}), row("extra", {"4", "2", "1"})};
  const ShollStatistics s = computeShollStatistics(rows);
  EXPECT_EQ(s.N, 1);
  EXPECT_EQ(s.meanLabelsPerCircle[0], "3" + PM + "1") << "both rows enter the per-circle means";
  EXPECT_EQ(s.meanTotalLabels[0], "2" + PM + "0") << "the means of all data rows run over the data rows";
  EXPECT_EQ(s.maximumCircle, 5) << "(2 + 3) bands over one data row";
}

// Without calibration, the maximum length reads "Circle n". With calibration it reads the n-th
// radius, counted from 1, so 2 gives "8". A circle past the radii, such as 8, gives an empty text.
// The maximum circle is an integer division.
TEST(ShollStatistics, MeanMaximumLength) {
  QList<QStringList> seven;
  for (int i = 1; i <= 3; ++i)
    seven << row("Data " + QString::number(i), {"1", "1", "1", "1", "1", "1", "1", "7"});
  const ShollStatistics s = computeShollStatistics(seven);
  EXPECT_EQ(s.maximumCircle, 7);
  const QStringList radii{"4", "8", "12", "16", "20", "24", "28"};
  EXPECT_EQ(maximumLengthText(7, false, radii), "Circle 7");
  EXPECT_EQ(maximumLengthText(7, true, radii), "28");
  EXPECT_EQ(maximumLengthText(2, true, radii), "8");
  EXPECT_EQ(maximumLengthText(8, true, radii), "");
  // Three reached bands in two rows: 3 div 2 = 1.
  EXPECT_EQ(computeShollStatistics({row("Data 1", {"1", "1"}), row("Data 2", {"1"})}).maximumCircle, 1);
}

// A count must be a whole number in every cell. Column 8 is the total column, and a "1.5" there
// throws as a "x" in a band does.
TEST(ShollStatistics, ACountThatIsNotAWholeNumberIsAConversionError) {
  EXPECT_THROW(computeShollStatistics({row("Data 1", {"x"})}), EConvertError);
  EXPECT_THROW(computeShollStatistics({row("Data 1", {"", "", "", "", "", "", "", "1.5"})}), EConvertError);
}

// Plain numbers are cut to two decimals, and an exponent suffix is kept. Texts holding a mean and
// deviation, or words, come back unchanged.
TEST(ShollStatistics, TheFinalCutLeavesMeanDeviationTextsAlone) {
  EXPECT_EQ(cutResultText("66.6666666666667"), "66.66");
  EXPECT_EQ(cutResultText("1.33333333333333E-5"), "1.33E-5");
  EXPECT_EQ(cutResultText("2.333 \u00B1 1.2472"), "2.333 \u00B1 1.2472");
  EXPECT_EQ(cutResultText("Circle 3"), "Circle 3");
  EXPECT_EQ(cutResultText("No calibration"), "No calibration");
}

// One radius case: the real length L and the pixel length P as typed, the separator in force, and
// the seven expected radius texts.
struct RadiusCase {
  const char *L, *P;
  QChar separator;
  QStringList radii;
};

// The expected radii are n × L / P × 40, cut to two decimals and never rounded. For 10/100 this
// gives 4, 8, …, 28. For 10/123 the step is 3.2520…, so circle 4 gives 13.008… and reads "13.00".
// An exact 40 keeps no decimals.
TEST(CircleRadii, EveryRadiusIsAMultipleOfTheNumericStep) {
  const RadiusCase cases[] = {
      {"10", "100", '.', {"4", "8", "12", "16", "20", "24", "28"}},
      {"10", "123", '.', {"3.25", "6.50", "9.75", "13.00", "16.26", "19.51", "22.76"}},
      {"100", "300", '.', {"13.33", "26.66", "40", "53.33", "66.66", "80", "93.33"}},
      {"2,5", "100", ',', {"1", "2", "3", "4", "5", "6", "7"}},
      {"10", "123", ',', {"3,25", "6,50", "9,75", "13,00", "16,26", "19,51", "22,76"}},
  };
  for (const RadiusCase &c : cases) {
    DecimalSeparator separator(c.separator);
    const CircleRadiusRow r = circleRadiusRow(true, c.L, c.P, "um");
    EXPECT_EQ(r.radii, c.radii) << c.L << " / " << c.P;
    EXPECT_EQ(r.unit, "um");
  }
}

// No line, or a length that cannot be used, gives seven "No calibration" texts, an empty unit and
// no exception. Lengths that cannot be used include empty text, words, a zero or negative length,
// a zero pixel length, a huge ratio such as 1e308 / 14, and a comma while '.' is the separator.
TEST(CircleRadii, WithoutALineOrWithABadLength) {
  const CircleRadiusRow none = circleRadiusRow(false, "10", "100", "um");
  EXPECT_EQ(none.radii, QStringList(7, "No calibration"));
  EXPECT_EQ(none.unit, "");
  EXPECT_FALSE(none.calibrated);
  // Lengths that cannot be used read as no calibration, with no error.
  for (auto [realLength, pixelLength] : {std::pair{"", "100"},
                                         {"ten", "100"},
                                         {"10", "00"},
                                         {"-5", "100"},
                                         {"0", "100"},
                                         {"1e308", "14"},
                                         {"2,5", "100"}}) {
    // Tags any failure inside this iteration with the pair of lengths being tried.
    SCOPED_TRACE(testing::Message() << realLength << " / " << pixelLength);
    const CircleRadiusRow row = circleRadiusRow(true, realLength, pixelLength, "um");
    EXPECT_EQ(row.radii, QStringList(7, "No calibration"));
    EXPECT_EQ(row.unit, "");
    EXPECT_FALSE(row.calibrated);
  }
  EXPECT_TRUE(circleRadiusRow(true, "10", "100", "um").calibrated);
}

// The table has one more row than the records (RowCount 4 for two records, rows 1 and 2). The
// dialog form adds an empty current row as data set 3. The hand-off form leaves that row out but
// still points the current data set at 3.
TEST(ShollTable, ReadersAndRowDeletion) {
  const QList<QStringList> records{row("Data 1", {"1"}), row("Data 2", {"2"})};
  const ShollTableFill dialog = shollTableFromRecords(records, false);
  EXPECT_EQ(dialog.RowCount, 4) << "rows 1 and 2, then the empty current row";
  EXPECT_EQ(dialog.rows.last(), QStringList(ShollColumns, QString()));
  EXPECT_EQ(dialog.currentDataSet, 3);
  const ShollTableFill handOff = shollTableFromRecords(records, true);
  EXPECT_EQ(handOff.RowCount, 3) << "no empty row";
  EXPECT_EQ(handOff.currentDataSet, 3);

  // Deleting the last row: the new last row holds counts, so the next click starts a new data set.
  const ShollRowDeletion finished =
      deleteLastShollRow({row("Data 1", {"1"}), row("Data 2", {"2"}), row("Data 3", {"3"})});
  // When the new last row holds counts, that data set is finished, so the current data set is the
  // next number.
  EXPECT_EQ(finished.RowCount, 3);
  EXPECT_FALSE(finished.emptyOnlyRow);
  EXPECT_EQ(finished.currentDataSet, 3);
  // When the new last row has no counts, it becomes the current data set again.
  const ShollRowDeletion open = deleteLastShollRow({row("Data 1", {"1"}), row("Data 2", {}), row("", {})});
  EXPECT_EQ(open.RowCount, 3);
  EXPECT_EQ(open.currentDataSet, 2) << "a row without counts is the current data set again";
  // Deleting the only data row leaves one emptied row, flagged, as data set 1.
  const ShollRowDeletion only = deleteLastShollRow({row("Data 1", {"5"})});
  EXPECT_TRUE(only.emptyOnlyRow);
  EXPECT_EQ(only.RowCount, 2);
  EXPECT_EQ(only.currentDataSet, 1);

  // Labels alone are not data. Any filled cell past the label, such as an image name, is.
  EXPECT_FALSE(shollTableHoldsData({row("Data 1", {}), row("Data 2", {})}));
  EXPECT_TRUE(shollTableHoldsData({row("Data 1", {}), row("", {"", "", "", "", "", "", "", "", "a.tif"})}));
  // There is one header per column. Column 8's header has a long or a short form, picked by the
  // argument.
  EXPECT_EQ(shollTableHeaders().size(), ShollColumns);
  EXPECT_EQ(shollTableHeaders(false)[8], "Total number of labels in image");
  EXPECT_EQ(shollTableHeaders(true)[8], "Total");
}

// A row's total adds the bands that hold text and skips empty ones. Negative counts are allowed.
// With no band filled, the total stays empty. A sum past the largest int, such as 2147483647 + 1,
// throws, as a non-number does.
TEST(ShollTable, ARowsTotalIsTheSumOfItsBandsAsTheyRead) {
  using Bands = std::array<QString, ShollBands>;
  const struct {
    Bands bands;
    const char *total;
  } cases[] = {
      {{"", "6", "", "", "1", "", ""}, "7"}, // a typed band counted with the clicked ones
      {{"0", "", "", "", "", "", ""}, "0"},  // a band corrected to 0
      {{"", "", "", "", "", "", ""}, ""},    // nothing counted: the total stays empty
      {{"1", "2", "3", "4", "5", "6", "7"}, "28"},
      {{"-2", "5", "", "", "", "", ""}, "3"},
      {{"2147483647", "0", "", "", "", "", ""}, "2147483647"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(shollRowTotal(c.bands), c.total) << c.bands[0].toStdString() << " " << c.bands[1].toStdString();
  EXPECT_THROW(shollRowTotal(Bands{"1", "x", "", "", "", "", ""}), EConvertError);
  EXPECT_THROW(shollRowTotal(Bands{"2147483647", "1", "", "", "", "", ""}), EConvertError) << "past an int";
}

// A new band value replaces that band's own count, and only the sum of the other bands is checked
// against the int range. For nearTheTop, band 5 holds 2147483640: with 7 in band 2 the total is
// 2147483647, which is allowed, and with 8 it goes past. An empty text means the band is accepted.
// Emptying a cell can also overflow: withNegative without its -10 sums 2147483647 + 5. Column 8 is
// not checked.
TEST(ShollTable, ABandIsRefusedWhenTheRowsTotalCouldNotHoldIt) {
  using Bands = std::array<QString, ShollBands>;
  const Bands clicked{"", "1", "", "", "1", "", ""};
  const Bands nearTheTop{"", "1", "", "", "2147483640", "", ""};
  const Bands withNegative{"2147483647", "5", "-10", "", "", "", ""};
  const struct {
    const char *what;
    Bands bands;
    int band;
    const char *text;
    const char *refusal;
  } cases[] = {
      {"just under", clicked, 2, "2147483646", ""},
      {"at the largest count", clicked, 2, "2147483647",
       "'2147483647' would take the row's total past 2147483647"},
      {"the band's own count is replaced, not added", nearTheTop, 5, "2147483646", ""},
      {"the others' sum reaches the largest", nearTheTop, 2, "7", ""},
      {"one past it", nearTheTop, 2, "8", "'8' would take the row's total past 2147483647"},
      {"an empty row takes the largest count", Bands{}, 7, "2147483647", ""},
      {"below the smallest", Bands{"-2147483648", "", "", "", "", "", ""}, 2, "-1",
       "'-1' would take the row's total below -2147483648"},
      {"a cell emptied", withNegative, 3, "",
       "Emptying this cell would take the row's total past 2147483647"},
      {"the total column is no band", clicked, 8, "2147483647", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(shollBandRefusal(c.bands, c.band, QString::fromLatin1(c.text)), c.refusal) << c.what;
}

} // namespace
