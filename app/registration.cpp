/*
 * Installs the data-file association in the user's own folders. The folders come from
 * XDG_CONFIG_HOME and XDG_DATA_HOME, with fallbacks under the home folder, and a marker file under
 * the config folder asks for the work. registerDataFileType writes the MIME package, the icon and
 * the desktop entry from built-in resources, then runs the desktop's update tools on them. Each
 * step raises an Exception on failure, and the steps after it do not run.
 */
#include "app/registration.h"
#include "app/desktop_entry.h"
#include "vcl/exception.h"
#include "vcl/os/desktop.h"
#include "vcl/strings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An unset variable gives an empty string, which is not absolute, so it takes the fallback too.
// For example, XDG_DATA_HOME="data" becomes $HOME/.local/share.
QString absoluteOr(const QString &value, const QString &fallback) {
  // The base-directory rules ignore a relative folder in these variables.
  return QDir::isAbsolutePath(value) ? value : fallback;
}

void makeFolder(const QString &folder) {
  // mkpath is also true for a folder that already exists, so a repeated registration passes this
  // check; isDir is tested as well.
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
    throw Exception(QStringLiteral("Cannot create the folder \"%1\"").arg(folder));
}

void writeFile(const QString &path, const QByteArray &bytes) {
  makeFolder(QFileInfo(path).path());
  // A failed write (a full disk) raises and leaves the file that was there before.
  writeWholeFile(path, bytes);
}

QByteArray resource(const QString &name) {
  QFile file(QStringLiteral(":/desktop/") + name);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("The program's own file \"%1\" is missing").arg(name));
  return file.readAll();
}

// A helper that cannot start, or ends with a non-zero exit code, raises an Exception carrying the
// program's name and its error output.
void runHelper(const UserFolders &folders, const QString &program, const QStringList &arguments) {
  // The helpers work in the same folders as the files written here.
  const QStringList environment = {QStringLiteral("XDG_CONFIG_HOME=") + folders.config,
                                   QStringLiteral("XDG_DATA_HOME=") + folders.data};
  const HelperResult result = helperPrograms().run(program, arguments, environment);
  if (!result.started)
    throw Exception(QStringLiteral("Cannot run %1. %2").arg(program, result.errorOutput));
  if (result.exitCode != 0)
    throw Exception(QStringLiteral("%1 failed (exit code %2). %3")
                        .arg(program)
                        .arg(result.exitCode)
                        .arg(result.errorOutput));
}

} // namespace

UserFolders currentUserFolders() {
  const QString home = QDir::homePath();
  return {absoluteOr(qEnvironmentVariable("XDG_CONFIG_HOME"), home + QStringLiteral("/.config")),
          absoluteOr(qEnvironmentVariable("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"))};
}

QString registrationMarker(const UserFolders &folders) {
  return folders.config + QStringLiteral("/morvane/register");
}

bool registrationRequested(const UserFolders &folders) {
  return QFileInfo::exists(registrationMarker(folders));
}

void registerDataFileType(const UserFolders &folders, const QString &programPath) {
  const QString mime = folders.data + QStringLiteral("/mime");
  const QString applications = folders.data + QStringLiteral("/applications");
  writeFile(mime + QStringLiteral("/packages/morvane.xml"), resource(QStringLiteral("morvane.xml")));
  // The database update reads the package just written, so it must follow that write.
  runHelper(folders, QStringLiteral("update-mime-database"), {mime});
  writeFile(folders.data + QStringLiteral("/icons/hicolor/256x256/apps/morvane.png"),
            resource(QStringLiteral("morvane.png")));
  writeFile(applications + QLatin1Char('/') + kDesktopEntryName, desktopEntryFor(programPath).toUtf8());
  runHelper(folders, QStringLiteral("update-desktop-database"), {applications});
  // xdg-mime runs last, after the desktop entry it names has been written and
  // update-desktop-database has run over that folder.
  runHelper(folders, QStringLiteral("xdg-mime"),
            {QStringLiteral("default"), kDesktopEntryName, kDataFileMimeType});
}
