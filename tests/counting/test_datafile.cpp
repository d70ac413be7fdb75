// The data file: golden bytes, line ends, encodings, tag refusals and broken files.
#include "counting/datafile.h"
#include "support/files.h"
#include <gtest/gtest.h>

namespace {

// Builds from a C string, so the bytes stop at the first NUL.
QByteArray bytes(const char *text) {
  return QByteArray(text);
}
// Keeps every byte of the literal, embedded NULs included, and drops only the terminator, so
// "a\0b" gives 3 bytes.
template <size_t N> QByteArray rawBytes(const char (&text)[N]) {
  return QByteArray(text, qsizetype(N - 1));
}

// The layout most tests use. Its records are three lines long, as the incomplete-row messages
// below show.
const DataFileLayout counter = dataFileLayout(Tool::Counter);

// Data set 1 as saved, followed by the empty current row 2, the way the table holds it.
DataListFile slideA() {
  DataListFile file;
  file.title = QStringLiteral("Slide A");
  file.rows = {{"Data 1", "12", "img01.tif"}, {"Data 2", "", ""}};
  return file;
}

TEST(DataFileWriter, WritesTagTitleAndRecordsWithCrLfAndWithoutMark) {
  // The empty current row after the saved one is left out.
  EXPECT_EQ(writeDataListFile(slideA(), counter), fixture("counter_slide_a.mvq"));
  EXPECT_EQ(writeDataListFile(slideA(), counter),
            bytes("COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n"));
}

// Each empty cell of a kept row is written as 0, the label included, so reading the file back
// gives "0" instead of an empty cell.
TEST(DataFileWriter, EmptyCellsAreWrittenAsZeroAndAnEmptyTitleAsAnEmptyLine) {
  DataListFile file;
  file.rows = {{"Data 1", "3", ""}, {"", "5", "b.tif"}};
  EXPECT_EQ(writeDataListFile(file, counter),
            bytes("COUNTER\r\n\r\nData 1\r\n3\r\n0\r\n0\r\n5\r\nb.tif\r\n"));

  const DataFileReading back = readDataListFile(writeDataListFile(file, counter), counter);
  ASSERT_TRUE(back.accepted());
  EXPECT_EQ(back.file.title, "");
  EXPECT_EQ(back.file.rows, (QList<QStringList>{{"Data 1", "3", "0"}, {"0", "5", "b.tif"}}));
}

// The tag field is ignored when writing; the layout passed in decides the first line.
TEST(DataFileWriter, WritesItsOwnTagWhateverTheFileWasReadWith) {
  DataListFile file = slideA();
  file.tag = QStringLiteral("grid");
  EXPECT_TRUE(writeDataListFile(file, dataFileLayout(Tool::Grid)).startsWith("GRID\r\nSlide A\r\n"));
  EXPECT_TRUE(writeDataListFile(file, dataFileLayout(Tool::Area)).startsWith("AREA\r\n"));
  EXPECT_TRUE(writeDataListFile(file, counter).startsWith("COUNTER\r\n"));
}

// The cases fit this rule for the counter: trailing rows with an empty Value are dropped even when
// they name an image, rows inside the table stay, the first row is always kept, and "0" counts as
// a Value.
TEST(DataFileWriter, LeavesOutTrailingRowsWithoutData) {
  const struct {
    QList<QStringList> rows;
    int kept;
  } cases[] = {
      {{{"Data 1", "12", "a"}, {"Data 2", "", ""}}, 1},
      {{{"Data 1", "12", "a"}, {"Data 2", "", "b.tif"}, {"", "", ""}}, 1},  // an image without a Value
      {{{"Data 1", "", "a"}, {"Data 2", "4", "b"}, {"Data 3", "", ""}}, 2}, // empty rows inside stay
      {{{"Data 1", "", ""}}, 1},                                            // the only row is always written
      {{{"Data 1", "", ""}, {"Data 2", "", ""}}, 1},
      {{{"Data 1", "0", "a"}, {"Data 2", "0", ""}}, 2}, // "0" is data
  };
  for (const auto &c : cases)
    EXPECT_EQ(rowsToSave(c.rows, counter), c.kept) << c.rows.size();

  // Sholl rows are left out only when all ten cells are empty.
  const DataFileLayout sholl = dataFileLayout(Tool::Sholl);
  const QStringList empty(10, QString());
  QStringList labelOnly = empty;
  labelOnly[0] = "Data 2";
  QStringList counted = empty;
  counted[1] = "2";
  // For Sholl, labelOnly is kept because its label is not empty, and only the two all-empty rows
  // are dropped.
  EXPECT_EQ(rowsToSave({counted, labelOnly, empty, empty}, sholl), 2);
  EXPECT_EQ(rowsToSave({empty}, sholl), 1);
}

// CR LF becomes one blank and a lone CR or LF one blank each, so no written cell spreads over two
// lines.
TEST(DataFileWriter, LineBreaksInTitleAndCellsBecomeBlanks) {
  DataListFile file;
  file.title = QStringLiteral("Slide\r\nA");
  file.rows = {{"Data\n1", "2", "a\rb.tif"}};
  const QByteArray written = writeDataListFile(file, counter);
  EXPECT_EQ(written, bytes("COUNTER\r\nSlide A\r\nData 1\r\n2\r\na b.tif\r\n"));
  // Reading the file back therefore gives one record, not more.
  EXPECT_EQ(readDataListFile(written, counter).file.rows.size(), 1);
}

// The writer goes straight from the rows to the bytes; it must give exactly the bytes of the
// lines joined with CR LF and encoded as a whole, for every encoding and awkward cell.
TEST(DataFileWriter, WritesTheBytesOfItsLinesEncodedAsAWhole) {
  // A full surrogate pair, plus a lone high and a lone low surrogate, which UTF-8 and UTF-16
  // cannot encode as they stand.
  const QString pair = QString::fromUcs4(U"\U0001F52C"), high = QString(QChar(0xD83D)),
                low = QString(QChar(0xDD2C));
  // The tables mix trailing empty rows, rows of one or two cells, control characters, NUL, tabs
  // and line breaks inside cells.
  const QList<QList<QStringList>> tables = {
      {{"Data 1", "12", "img01.tif"}, {"Data 2", "", ""}, {"", "", ""}},
      {{"", "", ""}},
      {{"Data 1", "", "a.tif"}, {"", "3", ""}, {"x", "", "y"}},
      {{"caf\u00E9 \u20AC \u0081", "1", " "}, {"  ", "2", "tab\there"}},
      {{"line\r\nbreak", "4", "cr\ronly"}, {"lf\nonly", "5", QString("nul") + QChar(0) + "x"}},
      {{"\u03B1\u03B2 \u4E2D", "6", "\u00B5m"}, {"Data 2", "", ""}},
      {{pair, "7", "a" + high}, {low + "b", "8", high + "\r" + low}},
      {{"short"}, {"Data 2", "9"}},
  };
  // 4 encodings × 2 layouts × 8 tables give 64 cases. Each is compared with the whole text encoded
  // once by encodeText.
  for (const TEncoding encoding : {TEncoding::Ansi, TEncoding::Utf8, TEncoding::Utf16LE, TEncoding::Utf16BE})
    for (const DataFileLayout &layout : {counter, dataFileLayout(Tool::Sholl)})
      for (const QList<QStringList> &rows : tables) {
        DataListFile file;
        file.title = QString::fromUtf8("T\u00EDtulo\r\n2");
        file.rows = rows;
        file.encoding = encoding;
        QString joined;
        for (const QString &line : dataFileLines(file, layout))
          joined += line + "\r\n";
        EXPECT_EQ(writeDataListFile(file, layout).toHex(' '), encodeText(joined, encoding).toHex(' '))
            << int(encoding) << " " << rows.size() << " " << rows[0].join('|').toStdString();
        // A save takes the bytes and its buffer's lines from one pass: the same bytes and lines.
        const WrittenDataFile both = writeDataListFileAndLines(file, layout);
        EXPECT_EQ(both.bytes, writeDataListFile(file, layout)) << int(encoding) << " " << rows.size();
        EXPECT_EQ(both.lines, dataFileLines(file, layout)) << int(encoding) << " " << rows.size();
      }
}

TEST(DataFileReader, ReadsTheSavedFileBackIntoTheTable) {
  const DataFileReading reading = readDataListFile(fixture("counter_slide_a.mvq"), counter);
  ASSERT_TRUE(reading.accepted()) << reading.message.toStdString();
  EXPECT_TRUE(reading.message.isEmpty());
  EXPECT_EQ(reading.file.tag, "COUNTER");
  EXPECT_EQ(reading.file.title, "Slide A");
  EXPECT_EQ(reading.file.rows, (QList<QStringList>{{"Data 1", "12", "img01.tif"}}));
  // A file without a mark is read as Ansi.
  EXPECT_EQ(reading.file.encoding, TEncoding::Ansi);
  EXPECT_EQ(fileBufferLines(reading.file), (QStringList{"COUNTER", "Slide A", "Data 1", "12", "img01.tif"}));

  // Row 1 as saved, then an empty current row 2.
  const TableFromFile table = tableFromFile(reading.file, 3);
  EXPECT_EQ(table.rows, (QList<QStringList>{{"Data 1", "12", "img01.tif"}, {"", "", ""}}));
  EXPECT_EQ(table.RowCount, 3);
  EXPECT_EQ(table.LabelCellNum, "2");
  EXPECT_EQ(table.LabelCell, "Data 2");

  // Saved again, with the empty current row, it gives the same bytes.
  DataListFile again = reading.file;
  again.rows = table.rows;
  EXPECT_EQ(writeDataListFile(again, counter), fixture("counter_slide_a.mvq"));
}

TEST(DataFileReader, LinesEndAtCrLfLfOrCrAndTheLastLineEndIsOptional) {
  // CR LF, LF and CR are each accepted, even mixed in one file, and the last line may lack its
  // end. Every variant saves to the same CR LF bytes.
  const QByteArray variants[] = {
      bytes("COUNTER\nSlide A\nData 1\n12\nimg01.tif\n"),
      bytes("COUNTER\rSlide A\rData 1\r12\rimg01.tif\r"),
      bytes("COUNTER\r\nSlide A\nData 1\r12\r\nimg01.tif"),
      bytes("COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif"),
  };
  for (const QByteArray &variant : variants) {
    const DataFileReading reading = readDataListFile(variant, counter);
    ASSERT_TRUE(reading.accepted()) << variant.toStdString();
    EXPECT_EQ(reading.file.title, "Slide A");
    EXPECT_EQ(reading.file.rows, (QList<QStringList>{{"Data 1", "12", "img01.tif"}}));
    EXPECT_EQ(writeDataListFile(reading.file, counter), fixture("counter_slide_a.mvq"));
  }
}

TEST(DataFileReader, KeepsTheEncodingOfAFileWithAMark) {
  const QByteArray withMark = fixture("counter_utf8_with_mark.mvq");
  const DataFileReading reading = readDataListFile(withMark, counter);
  ASSERT_TRUE(reading.accepted()) << reading.message.toStdString();
  EXPECT_EQ(reading.file.encoding, TEncoding::Utf8);
  EXPECT_EQ(reading.file.tag, "COUNTER");
  EXPECT_EQ(reading.file.title, QString::fromUtf8("Lamella \u00B5m \u03B1"));
  EXPECT_EQ(writeDataListFile(reading.file, counter), withMark); // re-saved with its mark

  // UTF-16 in both byte orders survives a read and a save unchanged.
  DataListFile file = slideA();
  file.title = QString::fromUtf8("\u00C4 \U0001F52C");
  for (const TEncoding encoding : {TEncoding::Utf16LE, TEncoding::Utf16BE}) {
    file.encoding = encoding;
    const QByteArray written = writeDataListFile(file, counter);
    // FF FE is the little-endian UTF-16 mark and FE FF the big-endian one.
    EXPECT_TRUE(written.startsWith(encoding == TEncoding::Utf16LE ? "\xFF\xFE" : "\xFE\xFF"));
    const DataFileReading back = readDataListFile(written, counter);
    ASSERT_TRUE(back.accepted()) << back.message.toStdString();
    EXPECT_EQ(back.file.encoding, encoding);
    EXPECT_EQ(back.file.title, file.title);
    EXPECT_EQ(writeDataListFile(back.file, counter), written);
  }
}

TEST(DataFileReader, AnsiFilesKeepEveryByteAndOtherTextFallsBackToUtf8WithMark) {
  // Windows-1252: "µ" is B5, "€" is 80, and the undefined 81 survives as it is.
  const QByteArray ansi = rawBytes("COUNTER\r\n\xB5m \x80 \x81\r\nData 1\r\n1\r\n\xE9.tif\r\n");
  const DataFileReading reading = readDataListFile(ansi, counter);
  ASSERT_TRUE(reading.accepted());
  EXPECT_EQ(reading.file.encoding, TEncoding::Ansi);
  EXPECT_EQ(reading.file.title, QString::fromUtf8("\u00B5m \u20AC \u0081"));
  EXPECT_EQ(writeDataListFile(reading.file, counter), ansi);

  // Greek alpha is not in Windows-1252, so the writer falls back to UTF-8 and writes its mark.
  DataListFile greek = slideA();
  greek.title = QString::fromUtf8("\u03B1-Tubulin");
  EXPECT_EQ(writeDataListFile(greek, counter),
            bytes("\xEF\xBB\xBF"
                  "COUNTER\r\n\xCE\xB1-Tubulin\r\nData 1\r\n12\r\nimg01.tif\r\n"));
}

TEST(DataFileReader, RefusesFilesOfTheOtherToolsByTheirTag) {
  const QString sholl = tagRefusalMessage(Tool::Sholl), counterMessage = tagRefusalMessage(Tool::Counter),
                grid = tagRefusalMessage(Tool::Grid), area = tagRefusalMessage(Tool::Area);
  // The cases fit a case-sensitive substring search for the other tools' tags in the order Sholl,
  // Counter, Grid, Area, skipping the reader's own tag. For example, "COUNTER AREA" read by the
  // counter gets the Area message.
  const struct {
    Tool reader;
    const char *firstLine;
    QString message; // empty: accepted
  } cases[] = {
      {Tool::Counter, "COUNTER", {}},
      {Tool::Counter, "xxGRIDxx", grid}, // a substring anywhere
      {Tool::Counter, "grid", {}},       // case-sensitive: read as a counter file
      {Tool::Counter, "", {}},
      {Tool::Counter, "SHOLL", sholl},
      {Tool::Counter, "AREA", area},
      {Tool::Counter, "GRID SHOLL", sholl}, // Sholl is tested first
      {Tool::Counter, "COUNTER AREA", area},
      {Tool::Grid, "COUNTER AREA", counterMessage}, // Counter before Area
      {Tool::Grid, "GRID", {}},
      {Tool::Grid, "AREAS", area},
      {Tool::Area, "GRIDCOUNTER", counterMessage},
      {Tool::Area, "GRID", grid},
      {Tool::Area, "AREA", {}},
      {Tool::Sholl, "COUNTER", counterMessage},
      {Tool::Sholl, "AREA GRID", grid},
  };
  for (const auto &c : cases) {
    const DataFileLayout layout = dataFileLayout(c.reader);
    // Numbered lines after the title make one complete record of the reader's layout, so only the
    // tag can cause a refusal.
    QStringList lines{QString::fromUtf8(c.firstLine), "title"};
    for (int i = 0; i < layout.recordLines; ++i)
      lines << QString::number(i);
    const DataFileReading reading = readDataListLines(lines, TEncoding::Ansi, layout);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(reading.accepted()) << c.firstLine << ": " << reading.message.toStdString();
      EXPECT_EQ(reading.file.tag, QString::fromUtf8(c.firstLine));
    } else {
      EXPECT_EQ(reading.outcome, DataFileReading::Outcome::RefusedTag) << c.firstLine;
      EXPECT_EQ(reading.message, c.message) << c.firstLine;
      EXPECT_TRUE(reading.file.rows.isEmpty());
    }
  }
  // The tag is tested before anything else: a lone tag line of another tool gets its message.
  EXPECT_EQ(readDataListFile(bytes("SHOLL\r\n"), counter).message, sholl);
}

TEST(DataFileReader, RefusalMessagesAreTheTools) {
  EXPECT_EQ(tagRefusalMessage(Tool::Sholl), "That file was produced with the Sholl application. To open, "
                                            "close this application and click Sholl in the main form");
  EXPECT_EQ(tagRefusalMessage(Tool::Counter),
            "That file was produced with the Counter application. To open, "
            "close this application and click Simple counter in the main form");
  EXPECT_EQ(tagRefusalMessage(Tool::Grid), "That file was produced with the Grid application. To open, "
                                           "close this application and click Grid in the main form");
  EXPECT_EQ(tagRefusalMessage(Tool::Area), "That file was produced with the Area application. To open, "
                                           "close this application and click Area in the main form");
}

TEST(DataFileReader, ABrokenFileNamesWhatIsWrongAndYieldsNothing) {
  const struct {
    QByteArray content;
    const char *message;
  } cases[] = {
      {QByteArray(), "The file is empty"},
      {bytes("\xEF\xBB\xBF"), "The file is empty"},
      {bytes("COUNTER\r\n"), "The file has no title line"},
      {bytes("COUNTER\r\nSlide A\r\n"), "The file holds no data rows"},
      {bytes("COUNTER\r\nSlide A\r\nData 1\r\n12\r\n"),
       "The last data row of the file is incomplete: it has 2 of its 3 lines"},
      {fixture("counter_truncated_record.mvq"),
       "The last data row of the file is incomplete: it has 2 of its 3 lines"},
      {bytes("COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n\r\n"),
       "The last data row of the file is incomplete: it has 1 of its 3 lines"},
      {bytes("COUNTER\r\nSlide A\r\nData 1\r\n1.5\r\nimg01.tif\r\n"),
       "Line 4 of the file: '1.5' is not a valid integer value"},
      {bytes("COUNTER\r\nT\r\nData 1\r\n12\r\na\r\nData 2\r\nx12\r\nb\r\n"),
       "Line 7 of the file: 'x12' is not a valid integer value"},
      {fixture("picture_not_text.mvq"), "The file is not a text file"},
      {rawBytes("COUNTER\r\nT\0\r\nData 1\r\n1\r\na\r\n"), "The file is not a text file"},
      {bytes("\xEF\xBB\xBF"
             "COUNTER\r\n\xFF\xFE\r\nData 1\r\n1\r\na\r\n"),
       "The file is not valid UTF-8 text"},
      {rawBytes("\xFF\xFE"
                "C\0"
                "\r\0"
                "x"),
       "The file is not valid UTF-16 text"}, // a lone last byte
      {rawBytes("\xFF\xFE"
                "C\0"
                "\x00\xD8"
                "\r\0"),
       "The file is not valid UTF-16 text"}, // half a pair
      {rawBytes("\xFE\xFF"
                "\xDC\x00"
                "\x00"
                "C"),
       "The file is not valid UTF-16 text"},
  };
  // Every broken case gives the Broken outcome with no title and no rows.
  for (const auto &c : cases) {
    const DataFileReading reading = readDataListFile(c.content, counter);
    EXPECT_EQ(reading.outcome, DataFileReading::Outcome::Broken) << c.message;
    EXPECT_EQ(reading.message, QString::fromUtf8(c.message));
    EXPECT_TRUE(reading.file.rows.isEmpty());
    EXPECT_TRUE(reading.file.title.isEmpty());
  }
}

TEST(DataFileReader, CountCellsMayBeEmptyOrAnyWholeNumber) {
  // An empty Value, a negative number and zero are all accepted.
  const DataFileReading reading = readDataListFile(
      bytes("COUNTER\r\nT\r\nData 1\r\n\r\na\r\nData 2\r\n-4\r\nb\r\nData 3\r\n0\r\n\r\n"), counter);
  ASSERT_TRUE(reading.accepted()) << reading.message.toStdString();
  EXPECT_EQ(reading.file.rows,
            (QList<QStringList>{{"Data 1", "", "a"}, {"Data 2", "-4", "b"}, {"Data 3", "0", ""}}));
  // Labels and image names take any text; only the Value is checked.
  EXPECT_TRUE(readDataListFile(bytes("COUNTER\r\nT\r\n1.5\r\n2\r\n3.5\r\n"), counter).accepted());
}

TEST(DataFileReader, ShollRecordsAreTenLinesWithCountsInColumnsOneToEight) {
  // A Sholl record is ten lines: the label, eight checked counts and the image.
  const DataFileLayout sholl = dataFileLayout(Tool::Sholl);
  const QStringList record{"Data 1", "1", "2", "0", "0", "0", "0", "0", "3", "n1.tif"};
  DataListFile file;
  file.title = "Neurons";
  file.rows = {record, QStringList(10, QString())};
  // The all-empty second row is left out of the written bytes.
  const QByteArray written = writeDataListFile(file, sholl);
  EXPECT_EQ(written, QByteArray("SHOLL\r\nNeurons\r\n") + record.join("\r\n").toLatin1() + "\r\n");

  const DataFileReading back = readDataListFile(written, sholl);
  ASSERT_TRUE(back.accepted()) << back.message.toStdString();
  EXPECT_EQ(back.file.rows, (QList<QStringList>{record}));

  QStringList badTotal = record;
  badTotal[8] = "three";
  EXPECT_EQ(readDataListLines(QStringList{"SHOLL", "t"} + badTotal, TEncoding::Ansi, sholl).message,
            "Line 11 of the file: 'three' is not a valid integer value");
  // Nine lines of a ten-line record.
  EXPECT_EQ(readDataListLines(QStringList{"SHOLL", "t"} + record.mid(0, 9), TEncoding::Ansi, sholl).message,
            "The last data row of the file is incomplete: it has 9 of its 10 lines");
  // Only a tag and a title, yet the tag refusal comes before any row check.
  EXPECT_EQ(readDataListLines({"GRID", "t"}, TEncoding::Ansi, sholl).message, tagRefusalMessage(Tool::Grid));
}

TEST(DataFileReader, HandedOverLinesGoThroughTheSameChecks) {
  // readDataListLines takes lines already split, together with their encoding, and keeps the tag
  // as given.
  const DataFileReading reading =
      readDataListLines({"grid", "Slide A", "Data 1", "12", "img01.tif"}, TEncoding::Utf8, counter);
  ASSERT_TRUE(reading.accepted());
  EXPECT_EQ(reading.file.encoding, TEncoding::Utf8);
  EXPECT_EQ(fileBufferLines(reading.file), (QStringList{"grid", "Slide A", "Data 1", "12", "img01.tif"}));
  // Three lines: the tag, the title and one line of a record.
  EXPECT_EQ(readDataListLines({"COUNTER", "Slide A", "Data 1"}, TEncoding::Ansi, counter).outcome,
            DataFileReading::Outcome::Broken);
}

TEST(DataTable, AFileOfNRecordsFillsRowsOneToNAndAnEmptyCurrentRow) {
  DataListFile file;
  for (int i = 1; i <= 12; ++i)
    file.rows << QStringList{QStringLiteral("Data %1").arg(i), QString::number(i), "x.tif"};
  // 12 records give 13 rows and RowCount 14, counting the header row, and make data set 13
  // current.
  const TableFromFile table = tableFromFile(file, 3);
  EXPECT_EQ(table.rows.size(), 13);
  EXPECT_EQ(table.rows[11], (QStringList{"Data 12", "12", "x.tif"}));
  EXPECT_EQ(table.rows[12], (QStringList{"", "", ""}));
  EXPECT_EQ(table.RowCount, 14);
  EXPECT_EQ(table.LabelCellNum, "13");
  EXPECT_EQ(table.LabelCell, "Data 13");
  EXPECT_EQ(countTableHeaders(), (QStringList{"Data", "Value", "Image"}));
}

} // namespace
