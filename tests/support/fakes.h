#pragma once
// Scripted stand-ins for the operating system's dialogs, message boxes and screen.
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
  QSize size() override { return screen; }
};

// The clipboard's text, kept in memory.
class FakeClipboard : public ClipboardSeam {
public:
  QString contents;
  QString text() override { return contents; }
  void setText(const QString &text) override { contents = text; }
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
};
