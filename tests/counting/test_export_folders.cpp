// The folders that exports leave in the temporary folder: their mark, and the clean-up at start
// that removes only those the program made and no one has touched since.
#include "counting/export_folders.h"
#include "counting/xlsx_workbook.h"
#include "support/files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDir::Name);
}

const QByteArray kHash(64, 'a');

TEST(ExportMark, ReadsBackOnlyAWholeMarkOfAPlainFileName) {
  const ExportMark mark{"Data.xlsx", 5432, 1700000000123456789, kHash};
  const QByteArray text = exportMarkText(mark);
  EXPECT_EQ(parseExportMark(text), mark);
  const struct {
    QByteArray text;
    const char *why;
  } refused[] = {
      {text.left(text.size() - 1), "cut before its last line break"},
      {text + "more\n", "a line too many"},
      {QByteArray(text).replace("Morvane export", "Other export"), "another heading"},
      {QByteArray(text).replace("Data.xlsx", "../Data.xlsx"), "a path, not a name"},
      {QByteArray(text).replace("Data.xlsx", ".."), "the parent folder"},
      {QByteArray(text).replace("Data.xlsx", ".morvane-export"), "the mark itself"},
      {QByteArray(text).replace("workbook=Data.xlsx", "workbook="), "no name"},
      {QByteArray(text).replace("size=5432", "size=-1"), "a negative size"},
      {QByteArray(text).replace("size=5432", "size=12kB"), "a size that is no number"},
      {QByteArray(text).replace(kHash, kHash.left(63)), "a short hash"},
      {QByteArray(text).replace(kHash, QByteArray(64, 'A')), "a hash in capitals"},
      {QByteArray(text).replace("size=", "length="), "a field of another name"},
      {"", "empty"},
  };
  for (const auto &c : refused)
    EXPECT_FALSE(parseExportMark(c.text)) << c.why;
}

// A temporary folder with folders in it, some made as an export makes them.
class ExportFolders : public testing::Test {
protected:
  // A folder as an export leaves it: the workbook and the mark.
  QString exported(const QString &name) {
    const QString folder = temp.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    writeWorkbook({{"Data", "Value", "Image"}, {"Data 1", "12", "0012"}}, folder + "/Data.xlsx", '.', {});
    markExportFolder(folder + "/Data.xlsx");
    return folder;
  }
  // A folder of the user's with a file at `file` inside it.
  QString userFolder(const QString &name, const QString &file) {
    const QString folder = temp.filePath(name);
    writeFile(folder + "/" + file, "the user's own");
    return folder;
  }
  QTemporaryDir temp, outside;
};

TEST_F(ExportFolders, OnlyUntouchedOlderExportsGo) {
  writeFile(outside.filePath("keep.txt"), "outside");
  // The user's folders that merely look like ours.
  const QString images = userFolder("morvane-images", "cell01.tif");
  const QString master = userFolder("morvane-master", "src/main.cpp");
  const QString empty = temp.filePath("morvane-000000");
  ASSERT_TRUE(QDir().mkpath(empty));
  ASSERT_TRUE(QFile::link(outside.path(), temp.filePath("morvane-l1nk00")));
  writeFile(temp.filePath("morvane-f1le00"), "a file, not a folder");

  // Exports, each in its own way since.
  const QString untouched = exported("morvane-a1B2c3");
  const QString markOnly = exported("morvane-m0ved0");
  ASSERT_TRUE(QFile::remove(markOnly + "/Data.xlsx")) << "the user moved the workbook away";
  const QString extra = exported("morvane-eXtra0");
  writeFile(extra + "/notes.txt", "the user's notes");
  const QString savedAgain = exported("morvane-sav3d0");
  writeFile(savedAgain + "/Data.xlsx", bytesOf(savedAgain + "/Data.xlsx") + "more");
  const QString touched = exported("morvane-t0uch0");
  setModifiedHoursAgo(touched + "/Data.xlsx", 1);
  const QString sameSize = exported("morvane-s1ze00");
  QByteArray changed = bytesOf(sameSize + "/Data.xlsx");
  changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
  const ExportMark before = *parseExportMark(bytesOf(sameSize + "/.morvane-export"));
  writeFile(sameSize + "/Data.xlsx", changed);
  // Same size and time, other contents: only the hash tells.
  timespec times[2] = {{before.modifiedNs / 1000000000, before.modifiedNs % 1000000000},
                       {before.modifiedNs / 1000000000, before.modifiedNs % 1000000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(sameSize + "/Data.xlsx").constData(), times, 0), 0);
  const QString linked = exported("morvane-l1nked");
  ASSERT_TRUE(QFile::remove(linked + "/Data.xlsx"));
  ASSERT_TRUE(QFile::link(outside.filePath("keep.txt"), linked + "/Data.xlsx"));
  const QString borrowedMark = temp.filePath("morvane-b0rrow");
  ASSERT_TRUE(QDir().mkpath(borrowedMark));
  ASSERT_TRUE(QFile::link(untouched + "/.morvane-export", borrowedMark + "/.morvane-export"));
  exported("morvane-abcdefg"); // marked, but no name an export gives
  const QString newest = exported("morvane-zzzzzz");

  QStringList expected = entriesOf(temp.path());
  expected.removeAll("morvane-a1B2c3");
  expected.removeAll("morvane-m0ved0");
  if (geteuid() == 0) {
    // Another user's export is not ours to remove, even for root.
    const QString foreign = exported("morvane-n0b0dy");
    for (const QString &path : {foreign + "/Data.xlsx", foreign + "/.morvane-export", foreign})
      ASSERT_EQ(lchown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    setModifiedHoursAgo(foreign, 30);
    expected << "morvane-n0b0dy";
  }
  for (const QString &name : entriesOf(temp.path()))
    setModifiedHoursAgo(temp.filePath(name), 20);
  setModifiedHoursAgo(newest, 5);

  removeOldExportFolders(temp.path());
  expected.sort();
  EXPECT_EQ(entriesOf(temp.path()), expected) << entriesOf(temp.path()).join(" ").toStdString();
  EXPECT_EQ(entriesOf(images), QStringList{"cell01.tif"});
  EXPECT_EQ(bytesOf(master + "/src/main.cpp"), "the user's own");
  EXPECT_EQ(entriesOf(extra), (QStringList{".morvane-export", "Data.xlsx", "notes.txt"}));
  EXPECT_TRUE(bytesOf(savedAgain + "/Data.xlsx").endsWith("more"));
  EXPECT_EQ(bytesOf(sameSize + "/Data.xlsx"), changed);
  EXPECT_EQ(entriesOf(newest), (QStringList{".morvane-export", "Data.xlsx"}));
  EXPECT_EQ(entriesOf(outside.path()), QStringList{"keep.txt"});
  EXPECT_EQ(bytesOf(outside.filePath("keep.txt")), "outside");

  // Another start finds nothing more to remove.
  removeOldExportFolders(temp.path());
  EXPECT_EQ(entriesOf(temp.path()), expected) << entriesOf(temp.path()).join(" ").toStdString();
}

// The latest export is the one whose mark records the latest export, whatever has happened in the
// folders since: a spreadsheet program that makes and removes its lock file beside an older
// workbook makes that folder the one used last, which stays too, while the export between them goes.
TEST_F(ExportFolders, TheLatestExportByItsMarkAndTheFolderUsedLastStay) {
  // Each workbook as written that many hours ago, then marked.
  const auto exportedHoursAgo = [&](const QString &name, int hours) {
    const QString folder = temp.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    writeWorkbook({{"Data", "Value"}, {"Data 1", "12"}}, folder + "/Data.xlsx", '.', {});
    setModifiedHoursAgo(folder + "/Data.xlsx", hours);
    markExportFolder(folder + "/Data.xlsx");
    setModifiedHoursAgo(folder, hours);
    return folder;
  };
  // Named so that neither the names' order nor the order of creation tells the newest.
  const QString oldest = exportedHoursAgo("morvane-zzzzz1", 30);
  const QString newest = exportedHoursAgo("morvane-000003", 10);
  exportedHoursAgo("morvane-mmmmm2", 20);
  // The oldest workbook opened again: its lock file comes and goes.
  writeFile(oldest + "/.~lock.Data.xlsx#", "lock");
  ASSERT_TRUE(QFile::remove(oldest + "/.~lock.Data.xlsx#"));
  ASSERT_GT(QFileInfo(oldest).lastModified(), QFileInfo(newest).lastModified());

  const QStringList kept{"morvane-000003", "morvane-zzzzz1"};
  removeOldExportFolders(temp.path());
  EXPECT_EQ(entriesOf(temp.path()), kept);
  EXPECT_EQ(entriesOf(newest), (QStringList{".morvane-export", "Data.xlsx"}));
  EXPECT_EQ(entriesOf(oldest), (QStringList{".morvane-export", "Data.xlsx"}));
  removeOldExportFolders(temp.path());
  EXPECT_EQ(entriesOf(temp.path()), kept);
}

} // namespace
