// The real desktop seams: the default browser, /proc and helper programs run by QProcess.
#include "vcl/os/desktop.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

class DesktopBrowser : public WebBrowserSeam {
public:
  // Returns at once. Whether a browser opened is not checked.
  void openUrl(const QString &address) override { QDesktopServices::openUrl(QUrl(address)); }
};

class ProcFolder : public ProcessListSeam {
public:
  // Reads the real process table; tests can call executableNamesUnder on a folder of their own.
  QStringList executableNames() override { return executableNamesUnder(QStringLiteral("/proc")); }
};

class QtHelperPrograms : public HelperProgramSeam {
public:
  // Starts from the program's whole environment and overrides only the given names.
  HelperResult run(const QString &program, const QStringList &arguments,
                   const QStringList &environment) override {
    HelperResult result;
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment) {
      const qsizetype equals = entry.indexOf(QLatin1Char('='));
      variables.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(variables);
    process.setProgram(program);
    process.setArguments(arguments);
    // Input is the null device, so a helper that reads standard input sees end of file at once
    // instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // A program that cannot start returns started false and exitCode -1, with Qt's error text as
    // errorOutput.
    if (!process.waitForStarted()) {
      result.errorOutput = process.errorString();
      return result;
    }
    result.started = true;
    // The registration helpers finish in well under a second; one that hangs must not hold the
    // start of the program for ever.
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      result.errorOutput = QStringLiteral("%1 did not finish").arg(program);
      return result;
    }
    // A crash reports -1 rather than a misleading exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errorOutput = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
  }
};

DesktopBrowser realBrowser;
ProcFolder realProcesses;
QtHelperPrograms realHelpers;
// These always point somewhere: each setter falls back to the real object when given nullptr.
WebBrowserSeam *browserSeam = &realBrowser;
ProcessListSeam *processSeam = &realProcesses;
HelperProgramSeam *helperSeam = &realHelpers;

QString lastPathPart(const QString &path) {
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Tries three sources in order. First is the exe link, which may be unreadable for other users'
// processes. Next is the command line, then comm.
QString executableNameOf(const QDir &process) {
  const QString exe = QFile::symLinkTarget(process.filePath(QStringLiteral("exe")));
  if (!exe.isEmpty()) {
    QString name = lastPathPart(exe);
    // A program whose file was replaced while it runs.
    if (name.endsWith(QLatin1String(" (deleted)")))
      name.chop(10);
    return name;
  }
  QFile cmdline(process.filePath(QStringLiteral("cmdline")));
  if (cmdline.open(QIODevice::ReadOnly)) {
    // cmdline holds NUL-separated arguments; the first is the program as started. It is empty for
    // kernel threads, which fall through to comm.
    const QByteArray first = cmdline.readAll().split('\0').value(0);
    if (!first.isEmpty())
      return lastPathPart(QString::fromLocal8Bit(first));
  }
  QFile comm(process.filePath(QStringLiteral("comm")));
  if (comm.open(QIODevice::ReadOnly))
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
  return QString();
}

} // namespace

WebBrowserSeam &webBrowser() {
  return *browserSeam;
}
void setWebBrowser(WebBrowserSeam *seam) {
  browserSeam = seam ? seam : &realBrowser;
}
ProcessListSeam &processList() {
  return *processSeam;
}
void setProcessList(ProcessListSeam *seam) {
  processSeam = seam ? seam : &realProcesses;
}
HelperProgramSeam &helperPrograms() {
  return *helperSeam;
}
void setHelperPrograms(HelperProgramSeam *seam) {
  helperSeam = seam ? seam : &realHelpers;
}

QStringList executableNamesUnder(const QString &procFolder) {
  QStringList names;
  const QDir proc(procFolder);
  // Only entries whose names are whole numbers are processes. Others, such as "self" or "sys", are
  // skipped.
  for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    entry.toLongLong(&numeric);
    if (!numeric)
      continue;
    // A process may end while it is being read: it is then simply not listed.
    const QString name = executableNameOf(QDir(proc.filePath(entry)));
    if (!name.isEmpty())
      names << name;
  }
  return names;
}
