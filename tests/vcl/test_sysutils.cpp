// Run-time functions: number texts in both directions, trimming, the command line and paths.
#include "vcl/exception.h"
#include "vcl/sysutils.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Sets the user's decimal separator for one test and restores it afterwards.
class Separator {
public:
  // Keeps the current separator so that the destructor can put it back, even when an expectation
  // in the test fails.
  explicit Separator(char separator) : saved_(FormatSettings.DecimalSeparator) {
    FormatSettings.DecimalSeparator = QLatin1Char(separator);
  }
  ~Separator() { FormatSettings.DecimalSeparator = saved_; }

private:
  QChar saved_;
};

// A long double field, so the float and double values below are widened without change and their
// binary error shows in the 15 digits.
struct FloatCase {
  long double value;
  const char *text;
};

} // namespace

// FloatToStr rounds to 15 significant digits and drops trailing zeros, and the point too when
// nothing follows it. 1234567890123445 has 16 digits; its 16th, a 5, rounds the 15th up to give
// 1.23456789012345E15. 999999999999999.9 rounds to 1E15 and so switches to exponent form.
TEST(FloatToStr, GeneralFormatWith15SignificantDigits) {
  const FloatCase cases[] = {
      {0.0L, "0"},
      {100.0L, "100"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {-2.0L / 3, "-0.666666666666667"},
      {45.2090L, "45.209"},
      {25.25L, "25.25"},
      {11.5L, "11.5"},
      {-2.5L, "-2.5"},
      // A mean kept in double shows its short text; kept in single precision it does not.
      {double(7.0 / 5.0), "1.4"},
      {float(7.0f / 5.0f), "1.39999997615814"},
      {std::sqrt(2.0 / 3.0), "0.816496580927726"},
      {float(std::sqrt(float(2.0f / 3.0f))), "0.816496610641479"},
      {0.81649658092773L, "0.81649658092773"},
      // Exponent form below 1E-4 and from 1E15 on, without plus sign or leading zeros.
      {0.0001L, "0.0001"},
      {0.00012345L, "0.00012345"},
      {1E-5L, "1E-5"},
      {-1E-5L, "-1E-5"},
      {1.0L / 75000, "1.33333333333333E-5"},
      {2.5E-300L, "2.5E-300"},
      {999999999999999.0L, "999999999999999"},
      {123456789012345.0L, "123456789012345"},
      {1E15L, "1E15"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {-123456789012345678.0L, "-1.23456789012346E17"},
      // Rounding carries into a new leading digit and may move the value into exponent form.
      {0.99999999999999999L, "1"},
      {999999999999999.9L, "1E15"},
      // A 16th digit of exactly 5 rounds away from zero.
      {1234567890123445.0L, "1.23456789012345E15"},
      {0.5L, "0.5"},
  };
  for (const FloatCase &c : cases)
    EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
}

// Only the decimal point changes to a comma. The exponent and the sign are written as before, and
// 1E15 has no separator at all.
TEST(FloatToStr, UsesTheUsersDecimalSeparator) {
  Separator comma(',');
  EXPECT_EQ(FloatToStr(1.5L), "1,5");
  EXPECT_EQ(FloatToStr(1.0L / 75000), "1,33333333333333E-5");
  EXPECT_EQ(FloatToStr(1E15L), "1E15");
  EXPECT_EQ(FloatToStr(-0.25L), "-0,25");
}

// The float macros are widened to long double, and the texts come out in upper case.
TEST(FloatToStr, NonFiniteValues) {
  EXPECT_EQ(FloatToStr(INFINITY), "INF");
  EXPECT_EQ(FloatToStr(-INFINITY), "-INF");
  EXPECT_EQ(FloatToStr(NAN), "NAN");
}

// StrToInt and TryStrToInt must agree on each text. Leading blanks are skipped, and '$', "0x" or
// "0X" mark hex. A hex text of up to 32 bits wraps into int, so $FFFFFFFF is -1, while decimal
// 2147483648 is refused.
TEST(StrToInt, AcceptsClassicIntegerTexts) {
  const struct {
    const char *text;
    int value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"  42", 42},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"$1F", 31},
      {"0x1f", 31},
      {"0X1F", 31},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    int value = 0;
    EXPECT_TRUE(TryStrToInt(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// Trailing blanks, points, commas, doubled signs, a sign or prefix without digits, and values
// outside int are all refused. The message quotes the text as given, TryStrToInt returns false and
// StrToIntDef returns its default.
TEST(StrToInt, RefusesOtherTextsWithTheClassicMessage) {
  const char *const cases[] = {"",
                               " ",
                               "12 ",
                               "1.5",
                               "1,5",
                               "abc",
                               "12a",
                               "- 1",
                               "--1",
                               "+",
                               "$",
                               "0x",
                               "$G",
                               "2147483648",
                               "-2147483649",
                               "$100000000",
                               "99999999999999999999"};
  for (const char *text : cases) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError &e) {
      EXPECT_EQ(e.Message, QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    int value = 99;
    EXPECT_FALSE(TryStrToInt(text, value)) << text;
    EXPECT_EQ(StrToIntDef(text, -5), -5) << text;
  }
  // Digits of other scripts are not decimal digits here.
  EXPECT_THROW(StrToInt(QString::fromUtf8("１２")), EConvertError);
}

// Unlike StrToInt, blanks are allowed at both ends. Digits may be missing on one side of the
// point, and e or E takes a signed exponent. 1E-5000 gives 0, while 1E5000 is refused in the next
// test.
TEST(StrToFloat, ReadsDecimalTextsWithTheUsersSeparator) {
  const struct {
    const char *text;
    long double value;
  } cases[] = {
      {"1.5", 1.5L},     {"  2  ", 2.0L}, {"-1.25E-3", -1.25E-3L}, {"1e5", 1E5L},
      {"+.5", 0.5L},     {"5.", 5.0L},    {"1E+2", 100.0L},        {"0.333333333333333", 0.333333333333333L},
      {"1E-5000", 0.0L},
  };
  for (const auto &c : cases)
    EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;

  // Under the comma, a period is refused. FloatToStr's text reads back as its 15-digit literal.
  Separator comma(',');
  EXPECT_EQ(StrToFloat("1,5"), 1.5L);
  EXPECT_EQ(StrToFloat(FloatToStr(1.0L / 75000)), 1.33333333333333E-5L);
  long double value = 0;
  EXPECT_FALSE(TryStrToFloat("1.5", value));
}

TEST(StrToFloat, RefusesOtherTextsWithTheClassicMessage) {
  const char *const cases[] = {"",    " ",   "abc", "1,5",    "1.5.2", ".",   "E5",  "1e",
                               "1e+", "--1", "1 5", "1E5000", "inf",   "nan", "0x10"};
  for (const char *text : cases) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError &e) {
      EXPECT_EQ(e.Message, QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
  }
}

// The read-back value prints the same text, and stays within 1E-14 of the original, since only 15
// digits were kept.
TEST(FloatToStr, TextReadsBackAsTheValueRoundedTo15Digits) {
  for (long double v : {1.0L / 3, 40.0L * 100 / 300, 1.0L / 75000, 123456789012345678.0L}) {
    const long double back = StrToFloat(FloatToStr(v));
    EXPECT_EQ(FloatToStr(back), FloatToStr(v));
    EXPECT_NEAR(double(back / v), 1.0, 1E-14);
  }
}

// Blanks and control characters such as tab, CR, LF, 0x01 and 0x1F are removed. The no-break space
// U+00A0 stays at both ends.
TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim(QString::fromUtf8("\x01x\x1f")), "x");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(QString::fromUtf8("\u00A0x\u00A0")), QString::fromUtf8("\u00A0x\u00A0"));
}

// ParamCount excludes ParamStr(0), the program. Indexes outside the list, on either side, give an
// empty string. The last line restores the real arguments for later tests.
TEST(ParamStr, CommandLineArgumentsAndBeyond) {
  setCommandLine({"/opt/morvane/morvane", "/data/cells.mvq"});
  EXPECT_EQ(ParamCount(), 1);
  EXPECT_EQ(ParamStr(0), "/opt/morvane/morvane");
  EXPECT_EQ(ParamStr(1), "/data/cells.mvq");
  EXPECT_EQ(ParamStr(2), "");
  EXPECT_EQ(ParamStr(-1), "");
  setCommandLine({"/opt/morvane/morvane"});
  EXPECT_EQ(ParamCount(), 0);
  EXPECT_EQ(ParamStr(1), "");
  setCommandLine(QCoreApplication::arguments());
}

// Symbolic links are followed: a link to a file counts, while a dangling link, a folder and an
// empty path do not.
TEST(FileExists, TrueOnlyForAnExistingRegularFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("a.txt");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
  ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(dir.filePath("link")));
  EXPECT_FALSE(FileExists(dir.filePath("dangling")));
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(dir.filePath("missing.txt")));
  EXPECT_FALSE(FileExists(""));
}

// ExtractFilePath keeps the trailing slash. The extension starts at the last dot of the name
// alone, so a dot in a folder name gives none, and a name that starts with a dot is all extension.
TEST(ExtractFile, PartsOfSlashSeparatedPaths) {
  const struct {
    const char *path, *folder, *name, *ext;
  } cases[] = {
      {"/a/b/c.txt", "/a/b/", "c.txt", ".txt"},
      {"c.txt", "", "c.txt", ".txt"},
      {"/a.b/c", "/a.b/", "c", ""},
      {"/a/", "/a/", "", ""},
      {"/data/archive.tar.gz", "/data/", "archive.tar.gz", ".gz"},
      {"/home/u/.hidden", "/home/u/", ".hidden", ".hidden"},
      {"", "", "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
  }
}

// The trailing slash lets a file name be appended directly.
TEST(ApplicationFolder, IsTheExecutablesFolderWithASlash) {
  EXPECT_EQ(applicationFolder(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + "/");
}
