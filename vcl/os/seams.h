#pragma once
// Where the operating system speaks. Each seam has a real implementation (Qt) and can be
// replaced by a fake in tests. Install a fake with the set* function; nullptr restores the real one.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>

// Message box flags and answers, as the windows pass and test them.
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

class MessageBoxSeam {
public:
  virtual ~MessageBoxSeam() = default;
  // Shown without an owner window; waits for the answer while other windows stay usable.
  virtual int show(const QString &text, const QString &caption, int flags) = 0;
};

struct FileDialogRequest {
  QString title;
  QString filter; // classic form: "Text|*.txt|All|*.*"
  int filterIndex = 1;
  QString defaultExt; // without the dot
  QString initialDir;
  QString fileName;
  bool overwritePrompt = false; // a save asks before it replaces an existing file
  bool fileMustExist = false;   // an open refuses a typed name that does not exist
};

class FileDialogSeam {
public:
  virtual ~FileDialogSeam() = default;
  // Return false when the user cancels; otherwise set fileName.
  virtual bool open(const FileDialogRequest &request, QString &fileName) = 0;
  virtual bool save(const FileDialogRequest &request, QString &fileName) = 0;
};

class ColorDialogSeam {
public:
  virtual ~ColorDialogSeam() = default;
  // color comes in as the current one; false when cancelled.
  virtual bool choose(QColor &color) = 0;
};

class ScreenSeam {
public:
  virtual ~ScreenSeam() = default;
  virtual QSize size() = 0;
  // The part of the screen windows may take: the screen less the desktop's panels.
  virtual QRect available() { return QRect(QPoint(0, 0), size()); }
};

// The system clipboard's text.
class ClipboardSeam {
public:
  virtual ~ClipboardSeam() = default;
  // The empty text when the clipboard holds no text.
  virtual QString text() = 0;
  virtual void setText(const QString &text) = 0;
};

// Memory that a window asks for before it copies a picture, so that a refusal can be reported
// instead of ending the program.
class MemorySeam {
public:
  virtual ~MemorySeam() = default;
  // False when that many bytes cannot be had.
  virtual bool available(std::size_t bytes) = 0;
};

MessageBoxSeam &messageBoxes();
void setMessageBoxes(MessageBoxSeam *seam);
FileDialogSeam &fileDialogs();
void setFileDialogs(FileDialogSeam *seam);
ColorDialogSeam &colorDialogs();
void setColorDialogs(ColorDialogSeam *seam);
ScreenSeam &screenSeam();
void setScreenSeam(ScreenSeam *seam);
ClipboardSeam &clipboardSeam();
void setClipboardSeam(ClipboardSeam *seam);

class QFileDialog;
// How the real file dialogs are set up (exposed for tests): filter, default extension, the
// overwrite question, the folder they open in.
void configureFileDialog(QFileDialog &dialog, const FileDialogRequest &request, bool save);
// The folder of the file last chosen in a real file dialog; empty before the first.
QString lastFileDialogFolder();
MemorySeam &memorySeam();
void setMemorySeam(MemorySeam *seam);
