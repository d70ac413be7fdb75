// A Sholl data file handed over at start: the data window checks the bytes, takes the lines, shows
// the path and fills its table through the hand-off reader; a broken file leaves everything as it
// was.
#include "sholl_data_fixture.h"
#include "vcl/strings.h"

namespace {

using ShollHandOff = ShollData;

TEST_F(ShollHandOff, TheLinesFillTheTableAndThePathIsShown) {
  const QByteArray bytes = "\xEF\xBB\xBF" + fixture("sholl_two_cells.mvq");
  TStrings lines;
  lines.LoadFromBytes(bytes);
  const QString path = tempPath("two cells.mvq");
  EXPECT_TRUE(f->takeHandedOverFile(bytes, path));
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  EXPECT_EQ(f->EditFile->Text(), path);
  EXPECT_EQ(f->EditTitle->Text(), "Cortex slice 4");
  EXPECT_EQ(f->StringGrid1->RowCount(), 3) << "no empty row after a hand-off";
  EXPECT_EQ(rows()[1][9], "neuron b.tif");
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(f->ListBox1->Items().lines(), lines.lines());
  EXPECT_EQ(f->ListBox1->Items().Encoding(), TEncoding::Utf8) << "the encoding comes with the lines";
}

TEST_F(ShollHandOff, ABrokenFileIsNamedAndChangesNothing) {
  const QList<QStringList> before = rows();
  const QStringList buffer = f->ListBox1->Items().lines();
  EXPECT_FALSE(f->takeHandedOverFile("SHOLL\r\nT\r\nData 1\r\n3\r\n1\r\n", tempPath("broken cells.mvq")));
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(fake->messages.shown[0].text.contains("broken cells.mvq"))
      << fake->messages.shown[0].text.toStdString();
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(f->ListBox1->Items().lines(), buffer);
  EXPECT_TRUE(f->EditFile->Text().isEmpty());
  EXPECT_TRUE(clicks.isEmpty()) << "the Sholl window is not reset";
}

} // namespace
