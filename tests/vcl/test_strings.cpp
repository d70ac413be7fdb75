// String lists: the Windows-1252 codec, line ends, byte-order marks, list operations and safe saving.
#include "support/file_size_limit.h"
#include "support/files.h"
#include "vcl/ansi.h"
#include "vcl/exception.h"
#include "vcl/strings.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a byte array from int values, each cut to a char so that 128 to 255 become the raw byte
// of that value. The later calls that pass a path go to a different function, one that reads the
// file's bytes.
QByteArray bytesOf(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values)
    bytes.append(char(v));
  return bytes;
}

} // namespace

// All 256 byte values go through decodeAnsi and encodeAnsi. decodeAnsi must give exactly one QChar
// per byte, hence the size of 256, and encodeAnsi must report success and give back the same
// bytes.
TEST(Ansi, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(char(b));
  const QString text = decodeAnsi(all);
  ASSERT_EQ(text.size(), 256);
  QByteArray back;
  EXPECT_TRUE(encodeAnsi(text, back));
  EXPECT_EQ(back, all);

  // Spot checks: 0x80 and 0x9F decode to characters outside Latin-1, while 0xE9 keeps its own code
  // point.
  EXPECT_EQ(text[0x80], QChar(0x20AC)); // euro sign
  EXPECT_EQ(text[0x9F], QChar(0x0178));
  EXPECT_EQ(text[0xE9], QChar(0x00E9));
  // The five undefined bytes decode to the code point with the same number, which is what lets
  // them encode back to themselves in the round trip above.
  for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_EQ(text[undefined], QChar(undefined)) << undefined;
}

// encodeAnsi returns false as soon as any character has no byte, but it still fills the output,
// with '?' in place of each such character.
TEST(Ansi, CharactersOutsideTheCodePageAreReported) {
  QByteArray bytes;
  EXPECT_FALSE(encodeAnsi(QString::fromUtf8("a\u65E5b"), bytes));
  EXPECT_EQ(bytes, "a?b");
  // U+0080 is not the euro sign's byte: 0x80 belongs to U+20AC.
  EXPECT_FALSE(encodeAnsi(QString(QChar(0x80)), bytes));
  // After the failed calls, bytes holds only the three new bytes, so each call replaces what the
  // array held before.
  EXPECT_TRUE(encodeAnsi(QString::fromUtf8("\u20AC\u0178\u00FF"), bytes));
  EXPECT_EQ(bytes, bytesOf({0x80, 0x9F, 0xFF}));
}

// "\r\n" counts as one break and a lone "\r" or "\n" as one each, so "a\n\rb" has an empty middle
// line. A trailing break adds no empty last line, so "" gives no lines and "\r\n" gives one empty
// line.
TEST(SplitLines, LinesEndAtCrLfLfOrCr) {
  const struct {
    const char *text;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\n", {"a", ""}},
      {"x\r\ny\nz\rw", {"x", "y", "z", "w"}},
  };
  // The input is printed as hex, since its line-end bytes would not show.
  for (const auto &c : cases)
    EXPECT_EQ(splitLines(c.text), c.lines) << QByteArray(c.text).toHex().constData();
}

// Each case loads raw bytes and checks three things: the encoding chosen from the leading mark,
// the decoded lines, and the bytes written back. The written bytes carry the same mark and end
// every line with CR LF in that encoding, including a last line that had no end.
TEST(TStringsBytes, DetectsTheMarkAndWritesItBackWithCrLf) {
  const struct {
    const char *name;
    QByteArray input;
    // Without a mark the choice is Ansi, even for bytes that are valid UTF-8, as the second case
    // shows.
    TEncoding encoding;
    QStringList lines;
    // An empty input saves as empty, and a mark alone saves as the mark alone.
    QByteArray saved;
  } cases[] = {
      {"Windows-1252",
       bytesOf({'c', 'a', 'f', 0xE9, '\n', 0x80}),
       TEncoding::Ansi,
       {QString::fromUtf8("caf\u00E9"), QString::fromUtf8("\u20AC")},
       bytesOf({'c', 'a', 'f', 0xE9, '\r', '\n', 0x80, '\r', '\n'})},
      {"UTF-8 without a mark is read as Windows-1252",
       bytesOf({0xC3, 0xA9}),
       TEncoding::Ansi,
       {QString::fromUtf8("\u00C3\u00A9")},
       bytesOf({0xC3, 0xA9, '\r', '\n'})},
      {"UTF-8",
       bytesOf({0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\r', 'x'}),
       TEncoding::Utf8,
       {QString::fromUtf8("\u00E9"), "x"},
       bytesOf({0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\r', '\n', 'x', '\r', '\n'})},
      {"UTF-16LE",
       bytesOf({0xFF, 0xFE, 'a', 0, '\n', 0, 0xE5, 0x65}),
       TEncoding::Utf16LE,
       {"a", QString::fromUtf8("\u65E5")},
       bytesOf({0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0xE5, 0x65, '\r', 0, '\n', 0})},
      {"UTF-16BE",
       bytesOf({0xFE, 0xFF, 0, 'a', 0, '\r', 0, '\n'}),
       TEncoding::Utf16BE,
       {"a"},
       bytesOf({0xFE, 0xFF, 0, 'a', 0, '\r', 0, '\n'})},
      {"empty file", QByteArray(), TEncoding::Ansi, {}, QByteArray()},
      {"mark only", bytesOf({0xEF, 0xBB, 0xBF}), TEncoding::Utf8, {}, bytesOf({0xEF, 0xBB, 0xBF})},
  };
  // Both sides are compared as hex so that a mismatch prints readable bytes.
  for (const auto &c : cases) {
    TStrings list;
    list.LoadFromBytes(c.input);
    EXPECT_EQ(list.Encoding(), c.encoding) << c.name;
    EXPECT_EQ(list.lines(), c.lines) << c.name;
    EXPECT_EQ(list.SaveToBytes().toHex(), c.saved.toHex()) << c.name;
  }
}

// A list filled in memory reports Ansi. Saving a character that Windows-1252 lacks, U+03BC here,
// switches the output to UTF-8 with its mark rather than writing '?'. Loading that output back
// then finds the mark and reports Utf8.
TEST(TStringsBytes, TextThatWindows1252CannotHoldIsWrittenAsUtf8WithMark) {
  TStrings list;
  list.Add(QString::fromUtf8("\u03BC\u006D"));
  ASSERT_EQ(list.Encoding(), TEncoding::Ansi);
  EXPECT_EQ(list.SaveToBytes().toHex(), bytesOf({0xEF, 0xBB, 0xBF, 0xCE, 0xBC, 'm', '\r', '\n'}).toHex());
  TStrings back;
  back.LoadFromBytes(list.SaveToBytes());
  EXPECT_EQ(back.lines(), list.lines());
  EXPECT_EQ(back.Encoding(), TEncoding::Utf8);
}

// Strings, operator[], setStrings and Delete accept 0 to Count-1, while Insert accepts 0 to Count.
// On this two-line list, Insert at 3 fails but Insert at 2 appends. The failed calls leave the
// lines unchanged.
TEST(TStrings, IndexOutsideTheListRaisesListError) {
  TStrings list;
  list.Add("a");
  list.Add("b");
  // Runs one call and returns the EListError message, or "no error" if nothing was thrown, so a
  // missing exception shows up as a wrong message.
  const auto message = [](auto action) -> QString {
    try {
      action();
    } catch (const EListError &e) {
      return e.Message;
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { list.Strings(2); }), "List index out of bounds (2)");
  EXPECT_EQ(message([&] { list.Strings(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(message([&] { list[5]; }), "List index out of bounds (5)");
  EXPECT_EQ(message([&] { list.setStrings(2, "x"); }), "List index out of bounds (2)");
  EXPECT_EQ(message([&] { list.Delete(2); }), "List index out of bounds (2)");
  EXPECT_EQ(message([&] { list.Insert(3, "x"); }), "List index out of bounds (3)");
  EXPECT_EQ(list.lines(), QStringList({"a", "b"}));
  list.Insert(2, "c"); // the end is a valid place to insert
  EXPECT_EQ(list.lines(), QStringList({"a", "b", "c"}));
}

// The onChanged count of nine is two Adds, Insert, setStrings, Delete, setText, Clear,
// LoadFromBytes and Assign: one for each edit, even an Assign from an empty list. IndexOf, Text
// and Count add none.
TEST(TStrings, EditsAndChangeNotifications) {
  TStrings list;
  int changes = 0;
  list.onChanged = [&] { ++changes; };
  EXPECT_EQ(list.Add("one"), 0);
  EXPECT_EQ(list.Add("two"), 1);
  list.Insert(0, "zero");
  list.setStrings(2, "TWO");
  list.Delete(1);
  EXPECT_EQ(list.lines(), QStringList({"zero", "TWO"}));
  // After the edits the list is "zero", "TWO", so finding "two" at 1 shows that IndexOf ignores
  // case.
  EXPECT_EQ(list.IndexOf("two"), 1);
  EXPECT_EQ(list.IndexOf("three"), -1);
  // Text ends every line with CR LF, the last one included.
  EXPECT_EQ(list.Text(), "zero\r\nTWO\r\n");
  list.setText("a\nb");
  EXPECT_EQ(list.Count(), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.LoadFromBytes("x");
  TStrings other;
  list.Assign(other);
  EXPECT_EQ(changes, 9);
}

// Assign replaces the target's old lines and also takes the source's encoding, so a later save
// starts with the UTF-16LE mark.
TEST(TStrings, AssignCopiesLinesAndEncoding) {
  TStrings source;
  source.LoadFromBytes(bytesOf({0xFF, 0xFE, 'a', 0}));
  TStrings target;
  target.Add("old");
  target.Assign(source);
  EXPECT_EQ(target.lines(), QStringList({"a"}));
  EXPECT_EQ(target.Encoding(), TEncoding::Utf16LE);
  EXPECT_TRUE(target.SaveToBytes().startsWith(bytesOf({0xFF, 0xFE})));
}

// Each test gets a fresh temporary folder, removed with the fixture; path() names a file inside
// it.
class TStringsFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString path(const QString &name) const { return dir.filePath(name); }
};

// The UTF-16BE encoding found on load is kept by SaveToFile, which also turns the loaded LF into
// CR LF. The folder listing shows that the save leaves no second file beside the target.
TEST_F(TStringsFile, ResaveKeepsTheEncodingOfTheLoadedFile) {
  writeFile(path("in.txt"), bytesOf({0xFE, 0xFF, 0, 'a', 0, '\n'}));
  TStrings list;
  list.LoadFromFile(path("in.txt"));
  list.Add("b");
  list.SaveToFile(path("in.txt"));
  EXPECT_EQ(bytesOf(path("in.txt")).toHex(),
            bytesOf({0xFE, 0xFF, 0, 'a', 0, '\r', 0, '\n', 0, 'b', 0, '\r', 0, '\n'}).toHex());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"in.txt"}));
}

// Each failed load raises EFOpenError with the path and the system's reason. A directory and the
// /dev/null device are refused too, and the lines already in the list stay.
TEST_F(TStringsFile, LoadFailuresNameTheFileAndKeepTheLines) {
  TStrings list;
  list.Add("kept");
  const QString missing = path("missing.txt");
  try {
    list.LoadFromFile(missing);
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError &e) {
    EXPECT_EQ(e.Message, "Cannot open file \"" + missing + "\". No such file or directory");
  }
  try {
    list.LoadFromFile(dir.path());
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError &e) {
    EXPECT_EQ(e.Message, "Cannot open file \"" + dir.path() + "\". Is a directory");
  }
  EXPECT_THROW(list.LoadFromFile("/dev/null"), EFOpenError); // a device, not a file
  EXPECT_EQ(list.lines(), QStringList({"kept"}));
}

// Only the text up to the reason is checked for the missing folder. Saving to a directory's path
// also raises, leaves the directory's content as it was, and leaves no file in the folder.
TEST_F(TStringsFile, SaveFailuresRaiseAndLeaveWhatWasThere) {
  TStrings list;
  list.Add("new");
  const QString noFolder = path("no/such/folder/out.txt");
  try {
    list.SaveToFile(noFolder);
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError &e) {
    EXPECT_TRUE(e.Message.startsWith("Cannot create file \"" + noFolder + "\". ")) << e.what();
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("target"));
  writeFile(path("target/inside.txt"), "inside");
  EXPECT_THROW(list.SaveToFile(path("target")), EFOpenError);
  EXPECT_EQ(bytesOf(path("target/inside.txt")), "inside");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// A write that fails (here: the file size limit, as on a full disk) must not touch the previous
// file: neither part-way through a long file nor when a short file's buffered bytes go out last.
TEST_F(TStringsFile, WriteFailingPartWayKeepsThePreviousFile) {
  // The same target is reused by both rounds, so each round must find the previous content still
  // there.
  const QString target = path("data.txt");
  writeFile(target, "previous\r\n");
  for (const int lines : {20000, 300}) {
    SCOPED_TRACE(lines);
    TStrings list;
    for (int i = 0; i < lines; ++i)
      list.Add(QStringLiteral("line %1 of a list").arg(i));
    QString message = "no error";
    {
      // The limit lives only inside this block, so the read-back checks and the next round run
      // without it. The larger list overruns 4096 bytes while writing; the shorter one overruns
      // 64.
      FileSizeLimit limit(lines == 300 ? 64 : 4096);
      try {
        list.SaveToFile(target);
      } catch (const EInOutError &e) {
        message = e.Message;
      }
    }
    EXPECT_EQ(message.toStdString(), ("Cannot write file \"" + target + "\". File too large").toStdString());
    EXPECT_EQ(bytesOf(target), "previous\r\n");
    // Hidden entries are listed too, so a leftover partly written file of any name would be
    // caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"data.txt"}));
  }
}
