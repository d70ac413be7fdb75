#pragma once
// Where the program meets the desktop: the browser that opens web pages, the list of running
// processes, and the helper programs that register a file type. Each seam has a real
// implementation and can be replaced by a fake in tests (set* with nullptr restores the real one).
#include <QString>
#include <QStringList>

class WebBrowserSeam {
public:
  virtual ~WebBrowserSeam() = default;
  // Opens the address in the desktop's default browser; what the browser does is not reported.
  virtual void openUrl(const QString &address) = 0;
};

class ProcessListSeam {
public:
  virtual ~ProcessListSeam() = default;
  // The executable file name (no folder) of every running process, in no particular order.
  virtual QStringList executableNames() = 0;
};

struct HelperResult {
  bool started = false;
  int exitCode = -1;
  QString errorOutput; // what the helper wrote to its standard error
};

class HelperProgramSeam {
public:
  virtual ~HelperProgramSeam() = default;
  // Runs a program found on the search path with these arguments, without a shell, and waits
  // for it to end. environment holds "NAME=value" entries that replace or add to the program's
  // own environment.
  virtual HelperResult run(const QString &program, const QStringList &arguments,
                           const QStringList &environment) = 0;
};

WebBrowserSeam &webBrowser();
void setWebBrowser(WebBrowserSeam *seam);
ProcessListSeam &processList();
void setProcessList(ProcessListSeam *seam);
HelperProgramSeam &helperPrograms();
void setHelperPrograms(HelperProgramSeam *seam);

// The executable names of the processes listed under a /proc-like folder: the target of each
// numeric entry's "exe" link where it can be read, otherwise the first word of its command line,
// otherwise its short name.
QStringList executableNamesUnder(const QString &procFolder);
