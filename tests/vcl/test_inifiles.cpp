// Ini files read into memory: sections, keys, integer values and their fallbacks.
#include "support/files.h"
#include "vcl/exception.h"
#include "vcl/inifiles.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char *const positions = "; control positions\r\n"
                              "[PanelClose]\r\n"
                              "Left=120\r\n"
                              "\r\n"
                              "[ BtnData ]\r\n"
                              "  Top =  33  \r\n"
                              "Left=abc\r\n"
                              ";Top=1\r\n"
                              "Top=44\r\n"
                              "Width\r\n"
                              "[Image1]\r\n"
                              "Left=$10\r\n"
                              "Top=\r\n"
                              "[panelclose]\r\n"
                              "Left=999\r\n"
                              "Top=7";

} // namespace

TEST(TMemIniFile, ReadIntegerFallsBackOnMissingOrNonIntegerValues) {
  const TMemIniFile ini = TMemIniFile::fromText(positions);
  const struct {
    const char *section, *key;
    int expected;
  } cases[] = {
      {"PanelClose", "Left", 120},  // first occurrence wins over the repeated section
      {"PANELCLOSE", "left", 120},  // names match without regard to case
      {"PanelClose", "Top", 7},     // a repeated section still adds new keys
      {"BtnData", "Top", 33},       // blanks around names and values dropped; first "Top" wins
      {"BtnData", "Left", -1},      // not an integer
      {"BtnData", "Width", -1},     // a line without "=" is no key
      {"Image1", "Left", 16},       // "$10": hex as StrToInt reads it
      {"Image1", "Top", -1},        // empty value
      {"Unknown", "Left", -1},      // no such section
      {"PanelClose", "Height", -1}, // no such key
  };
  for (const auto &c : cases)
    EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.expected) << c.section << "." << c.key;
}

TEST(TMemIniFile, SectionsAndValuesAsWritten) {
  const TMemIniFile ini = TMemIniFile::fromText(positions);
  EXPECT_EQ(ini.sections(), QStringList({"PanelClose", "BtnData", "Image1"}));
  EXPECT_TRUE(ini.SectionExists("btndata"));
  EXPECT_FALSE(ini.SectionExists("Width"));
  EXPECT_TRUE(ini.ValueExists("image1", "TOP"));
  EXPECT_FALSE(ini.ValueExists("BtnData", "Width"));
  EXPECT_EQ(ini.ReadString("BtnData", "Left", "none"), "abc");
  EXPECT_EQ(ini.ReadString("Image1", "Top", "none"), "");
  EXPECT_EQ(ini.ReadString("Image1", "Right", "none"), "none");

  const TMemIniFile noSections = TMemIniFile::fromText("Left=1\n; only a comment\n");
  EXPECT_TRUE(noSections.sections().isEmpty());
  EXPECT_EQ(noSections.ReadInteger("", "Left", 5), 5);
}

TEST(TMemIniFile, ReadsAFileAndTreatsAMissingOneAsEmpty) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("ctrl_pos.ini");
  writeFile(path, "\xEF\xBB\xBF[PanelClose]\nLeft=-20\n");
  EXPECT_EQ(TMemIniFile(path).ReadInteger("PanelClose", "Left", 0), -20);
  EXPECT_TRUE(TMemIniFile(dir.filePath("missing.ini")).sections().isEmpty());
  EXPECT_TRUE(TMemIniFile(dir.path()).sections().isEmpty()); // a folder is no ini file
}

// A file of many sections and keys, each repeated in other case further down: the first of each
// wins, every section is listed once in file order, and names match without regard to case
// beyond ASCII too.
TEST(TMemIniFile, ManySectionsAndKeysKeepTheFirstOfEach) {
  QString text = "[Étage]\nHöhe=1\n[ÉTAGE]\nHÖHE=2\nbreite=3\n";
  const int sections = 300, keys = 40;
  for (int pass = 0; pass < 2; ++pass)
    for (int s = 0; s < sections; ++s) {
      text += QStringLiteral("[%1%2]\n").arg(pass ? "SECTION" : "Section").arg(s);
      for (int k = 0; k < keys; ++k)
        text += QStringLiteral("%1%2=%3\n").arg(pass ? "key" : "Key").arg(k).arg(pass ? -1 : s * keys + k);
    }
  const TMemIniFile ini = TMemIniFile::fromText(text);
  QStringList expected{"Étage"};
  for (int s = 0; s < sections; ++s)
    expected << QStringLiteral("Section%1").arg(s);
  EXPECT_EQ(ini.sections(), expected);
  for (int s = 0; s < sections; s += 37)
    for (int k = 0; k < keys; k += 7)
      EXPECT_EQ(ini.ReadInteger(QStringLiteral("section%1").arg(s), QStringLiteral("KEY%1").arg(k), 0),
                s * keys + k)
          << s << " " << k;
  EXPECT_EQ(ini.ReadInteger("étage", "höhe", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Étage", "Breite", 0), 3);
  EXPECT_FALSE(ini.ValueExists("Section1", QStringLiteral("Key%1").arg(keys)));
  EXPECT_FALSE(ini.ValueExists("Section", "Key1"));
}
