#pragma once
// Scripted stand-ins for the operating system's dialogs, message boxes and screen.
#include "vcl/os/desktop.h"
#include "vcl/os/output_seams.h"
#include "vcl/os/seams.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct ShownMessage {
  QString text;
  QString caption;
  int flags = 0;
};

class FakeMessageBoxes : public MessageBoxSeam {
public:
  // Answers are taken in order; with none left, OK boxes answer IDOK and questions IDCANCEL.
  std::deque<int> answers;
  std::vector<ShownMessage> shown;
  // Runs while a box is up (after it was recorded, before it answers): a test looks at the
  // program's state at that moment.
  std::function<void(const ShownMessage &)> whileShown;
  int show(const QString &text, const QString &caption, int flags) override;
  QStringList texts() const;
};

class FakeDialogs : public FileDialogSeam, public ColorDialogSeam {
public:
  // Each queued name answers one open or save dialog; an empty name cancels it.
  std::deque<QString> openAnswers, saveAnswers;
  std::vector<FileDialogRequest> openRequests, saveRequests;
  std::deque<QColor> colorAnswers; // an invalid colour cancels
  int colorRequests = 0;
  bool open(const FileDialogRequest &request, QString &fileName) override;
  bool save(const FileDialogRequest &request, QString &fileName) override;
  bool choose(QColor &color) override;
};

class FakeScreen : public ScreenSeam {
public:
  QSize screen{1280, 1024};
  // The area windows may take; the whole screen when not set.
  QRect area;
  QSize size() override { return screen; }
  QRect available() override { return area.isValid() ? area : QRect(QPoint(0, 0), screen); }
};

// The clipboard's text, kept in memory.
class FakeClipboard : public ClipboardSeam {
public:
  QString contents;
  QString text() override { return contents; }
  void setText(const QString &text) override { contents = text; }
};

// The print dialog and the printer. Dialogs answer in order (true confirms); with none left they
// are cancelled. Jobs are recorded, not printed.
class FakePrinting : public PrintDialogSeam, public PrinterSeam {
public:
  std::deque<bool> dialogAnswers;
  int dialogsShown = 0;
  // When set, a confirmed dialog chooses printing to this PDF file, as a user can.
  QString pdfFile;
  std::vector<PrintedText> printed;
  bool execute(QPrinter &printer) override;
  void print(const PrintedText &text, QPrinter &printer) override;
};

// The desktop's spreadsheet program: records the workbooks it opens; none when not available.
class FakeSpreadsheet : public SpreadsheetSeam {
public:
  bool available = true;
  QStringList opened;
  bool open(const QString &path) override;
};

// Refuses every request of at least refuseFrom bytes; grants everything by default.
class FakeMemory : public MemorySeam {
public:
  std::size_t refuseFrom = std::size_t(-1);
  int refused = 0;
  bool available(std::size_t bytes) override {
    if (bytes < refuseFrom)
      return true;
    ++refused;
    return false;
  }
};

// Records the pages a browser was asked to open; opens none.
class FakeWebBrowser : public WebBrowserSeam {
public:
  QStringList opened;
  void openUrl(const QString &address) override { opened << address; }
};

// The running processes as a test lists them; none by default.
class FakeProcessList : public ProcessListSeam {
public:
  QStringList running;
  QStringList executableNames() override { return running; }
};

// Installs all fakes for the lifetime of a test and restores the real seams after.
class FakeSystem {
public:
  FakeSystem();
  ~FakeSystem();
  FakeMessageBoxes messages;
  FakeDialogs dialogs;
  FakeScreen screen;
  FakeClipboard clipboard;
  FakePrinting printing;
  FakeSpreadsheet spreadsheet;
  FakeMemory memory;
  FakeWebBrowser browser;
  FakeProcessList processes;
};
