// The data-file type registered for the user at start, in folders of the test's own, with the
// desktop's real tools; and the desktop entry's command, which must survive any program path.
#include "app/Inicio_Form6.h"
#include "app/desktop_entry.h"
#include "app/registration.h"
#include "counting/SimpleCounter_Form7.h"
#include "support/app_fixture.h"
#include "support/file_size_limit.h"
#include "vcl/exception.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString textOf(const QString &path) {
  return QString::fromUtf8(bytesOf(path));
}

class Registration : public AppFixture {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    folders = {home.filePath("config"), home.filePath("data")};
    useFolders();
  }
  void TearDown() override {
    AppFixture::TearDown();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
  }
  void useFolders() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.data));
  }
  void askForRegistration() { writeFile(folders.config + "/morvane/register", ""); }

  QTemporaryDir home;
  UserFolders folders;
  QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME"), savedData = qgetenv("XDG_DATA_HOME");
};

TEST_F(Registration, WithoutTheMarkerNothingIsWrittenAndNothingShown) {
  startProgram();
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_FALSE(QDir(folders.data).exists());
  EXPECT_TRUE(QDir(folders.config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Registration, TheMarkerRegistersTheTypeForTheUserAndSaysSoAtEveryStart) {
  askForRegistration();
  startProgram();
  ASSERT_EQ(fake->messages.texts(), QStringList{kRegisteredMessage});
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  EXPECT_EQ(fake->messages.shown[0].flags, MB_OK);

  // The MIME type, installed into the user's database by update-mime-database.
  EXPECT_TRUE(QFile::exists(folders.data + "/mime/packages/morvane.xml"));
  EXPECT_TRUE(textOf(folders.data + "/mime/globs2").contains("application/x-morvane-data:*.mvq"));
  // The desktop entry, its command naming this program and taking the file as one argument.
  const QString entry = textOf(folders.data + "/applications/morvane.desktop");
  EXPECT_TRUE(
      entry.contains("\nExec=" + desktopExecProgram(QCoreApplication::applicationFilePath()) + " %f\n"))
      << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-morvane-data;\n"));
  EXPECT_TRUE(entry.contains("\nIcon=morvane\n"));
  EXPECT_TRUE(QFile::exists(folders.data + "/icons/hicolor/256x256/apps/morvane.png"));
  // The default handler, as the desktop's own tool reports it.
  QProcess query;
  query.start("xdg-mime", {"query", "default", "application/x-morvane-data"});
  ASSERT_TRUE(query.waitForFinished());
  EXPECT_EQ(query.readAllStandardOutput().trimmed(), "morvane.desktop");
  EXPECT_TRUE(
      textOf(folders.config + "/mimeapps.list").contains("application/x-morvane-data=morvane.desktop"));

  // The next start rewrites it all and says so again.
  QFile::remove(folders.data + "/applications/morvane.desktop");
  Form6->Registro->Click();
  EXPECT_EQ(fake->messages.texts(), QStringList({kRegisteredMessage, kRegisteredMessage}));
  EXPECT_TRUE(QFile::exists(folders.data + "/applications/morvane.desktop"));
}

TEST_F(Registration, AFolderThatCannotBeMadeGivesOneErrorAndTheStartGoesOn) {
  askForRegistration();
  writeFile(home.filePath("not-a-folder"), "");
  folders.data = home.filePath("not-a-folder/data");
  useFolders();
  fake->screen.screen = QSize(800, 600);
  const QString path = tempPath("registered_counter.mvq");
  writeFile(path, "COUNTER\r\nT\r\nData 1\r\n5\r\na.tif\r\n");
  setCommandLine({"morvane", path});
  startProgram();
  Form6->Show();

  ASSERT_EQ(fake->messages.shown.size(), 1u) << fake->messages.texts().join("\n").toStdString();
  EXPECT_TRUE(fake->messages.shown[0].text.contains(folders.data))
      << fake->messages.shown[0].text.toStdString();
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  // The start went on: the window was fitted, the file read and handed over.
  EXPECT_EQ(Form6->ClientWidth(), 725);
  ASSERT_NE(Form7, nullptr);
  EXPECT_EQ(Form7->StringGrid1->Cells(1, 1), "5");
}

// A helper that reports failure stops the registration with its own words.
class FailingHelper : public HelperProgramSeam {
public:
  QStringList ran;
  HelperResult run(const QString &program, const QStringList &, const QStringList &) override {
    ran << program;
    return {true, program == "xdg-mime" ? 4 : 0, program == "xdg-mime" ? "no desktop found" : ""};
  }
};

TEST_F(Registration, AHelperThatFailsIsNamedInTheError) {
  FailingHelper helper;
  setHelperPrograms(&helper);
  askForRegistration();
  startProgram();
  setHelperPrograms(nullptr);
  EXPECT_EQ(helper.ran, QStringList({"update-mime-database", "update-desktop-database", "xdg-mime"}));
  ASSERT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(fake->messages.shown[0].text.contains("xdg-mime"))
      << fake->messages.shown[0].text.toStdString();
  EXPECT_TRUE(fake->messages.shown[0].text.contains("no desktop found"));
}

// A full disk (here a size limit) when the registration writes its files: the error shows, the
// file written before stays as it was and no part of the new one is left beside it.
TEST_F(Registration, AFullDiskLeavesTheFilesThatWereThere) {
  FailingHelper helper;
  setHelperPrograms(&helper);
  startProgram();
  askForRegistration();
  const QString package = folders.data + "/mime/packages/morvane.xml";
  writeFile(package, "<old/>\n");
  {
    FileSizeLimit full(16);
    Form6->Registro->Click();
  }
  setHelperPrograms(nullptr);
  EXPECT_EQ(fake->messages.texts().join("\n").toStdString(),
            ("Cannot write file \"" + package + "\". File too large").toStdString());
  EXPECT_EQ(textOf(package), "<old/>\n");
  EXPECT_EQ(QDir(folders.data + "/mime/packages").entryList(QDir::Files | QDir::Hidden),
            QStringList{"morvane.xml"});
  EXPECT_TRUE(helper.ran.isEmpty());
}

TEST(DesktopEntry, TheProgramPathIsOneArgumentWhateverItHolds) {
  const std::pair<QString, QString> cases[] = {
      {"/usr/bin/morvane", "/usr/bin/morvane"},
      {"/opt/100%/morvane", "/opt/100%%/morvane"},
      {"/home/a b/Morvane app/morvane", R"("/home/a b/Morvane app/morvane")"},
      {"/opt/100% sure/morvane", R"("/opt/100%% sure/morvane")"},
      {"/opt/say \"hi\"/morvane", R"("/opt/say \\"hi\\"/morvane")"},
      {"/opt/$HOME/`id`/morvane", R"("/opt/\\$HOME/\\`id\\`/morvane")"},
      {"/opt/back\\slash/morvane", R"("/opt/back\\\\slash/morvane")"},
      {"/opt/it's;|&<>~*?#()/morvane", R"("/opt/it's;|&<>~*?#()/morvane")"},
  };
  for (const auto &[path, exec] : cases)
    EXPECT_EQ(desktopExecProgram(path), exec) << path.toStdString();
  EXPECT_THROW(desktopExecProgram("/opt/two\nlines/morvane"), Exception);
}

TEST(DesktopEntry, AnEntryForAnAwkwardPathIsValid) {
  QTemporaryDir dir;
  const QString path = dir.filePath("morvane.desktop");
  writeFile(path, desktopEntryFor("/opt/say \"hi\" $HOME 100%/back\\slash/morvane").toUtf8());
  QProcess validate;
  validate.start("desktop-file-validate", {path});
  ASSERT_TRUE(validate.waitForFinished());
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

} // namespace
