// The real seams: Qt's message boxes, file and colour dialogs, and the primary screen.
#include "vcl/os/seams.h"
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

class QtMessageBoxes : public MessageBoxSeam {
public:
  int show(const QString &text, const QString &caption, int flags) override {
    // No owner window and not application-modal: the other windows stay usable while a local
    // event loop waits for the answer, and timers go on ticking.
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(text);
    box.setWindowModality(Qt::NonModal);
    // Wide enough that the title is never cut off, however short the text.
    box.setStyleSheet("QLabel { min-width: 260px; }");
    switch (flags & 0xF0) {
    case MB_ICONERROR:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONWARNING:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
    }
    int kind = flags & 0xF;
    std::vector<std::pair<QAbstractButton *, int>> answers;
    auto add = [&](const QString &label, QMessageBox::ButtonRole role, int answer) {
      answers.push_back({box.addButton(label, role), answer});
    };
    if (kind == MB_YESNO || kind == MB_YESNOCANCEL) {
      add("&Yes", QMessageBox::YesRole, IDYES);
      add("&No", QMessageBox::NoRole, IDNO);
      if (kind == MB_YESNOCANCEL)
        add("Cancel", QMessageBox::RejectRole, IDCANCEL);
    } else {
      add("OK", QMessageBox::AcceptRole, IDOK);
      if (kind == MB_OKCANCEL)
        add("Cancel", QMessageBox::RejectRole, IDCANCEL);
    }
    box.setDefaultButton(static_cast<QPushButton *>(answers.front().first));
    // Closing the box answers Cancel where there is one, otherwise the only button.
    int closed = kind == MB_YESNO ? IDNO : (kind == MB_OK ? IDOK : IDCANCEL);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
    QAbstractButton *clicked = box.clickedButton();
    for (auto &[button, answer] : answers)
      if (button == clicked)
        return answer;
    return closed;
  }
};

// "Text|*.txt;*.log|All|*.*" becomes Qt's "Text (*.txt *.log);;All (*)".
QString qtFilter(const QString &filter, int index, QString &selected) {
  QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    if (patterns == "*.*")
      patterns = "*";
    QString entry = parts[i] + " (" + patterns + ")";
    out << entry;
    if (i / 2 + 1 == index)
      selected = entry;
  }
  return out.join(";;");
}

class QtFileDialogs : public FileDialogSeam {
public:
  bool open(const FileDialogRequest &r, QString &fileName) override {
    QString selected;
    QString filter = qtFilter(r.filter, r.filterIndex, selected);
    QString name = QFileDialog::getOpenFileName(nullptr, r.title.isEmpty() ? "Open" : r.title, startPath(r),
                                                filter, &selected, QFileDialog::DontUseNativeDialog);
    if (name.isEmpty())
      return false;
    fileName = name;
    return true;
  }
  bool save(const FileDialogRequest &r, QString &fileName) override {
    QString selected;
    QString filter = qtFilter(r.filter, r.filterIndex, selected);
    QString name =
        QFileDialog::getSaveFileName(nullptr, r.title.isEmpty() ? "Save As" : r.title, startPath(r), filter,
                                     &selected, QFileDialog::DontUseNativeDialog);
    if (name.isEmpty())
      return false;
    fileName = name;
    return true;
  }

private:
  static QString startPath(const FileDialogRequest &r) {
    if (!r.fileName.isEmpty())
      return r.fileName;
    return r.initialDir;
  }
};

class QtColorDialogs : public ColorDialogSeam {
public:
  bool choose(QColor &color) override {
    QColor chosen = QColorDialog::getColor(color, nullptr, "Color", QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
      return false;
    color = chosen;
    return true;
  }
};

class QtScreen : public ScreenSeam {
public:
  QSize size() override {
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1280, 1024);
  }
};

class QtClipboard : public ClipboardSeam {
public:
  QString text() override { return QGuiApplication::clipboard()->text(); }
  void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

// The allocation itself tells whether memory is there; nothing to ask beforehand.
class PlainMemory : public MemorySeam {
public:
  bool available(std::size_t) override { return true; }
};

QtMessageBoxes realMessages;
PlainMemory realMemory;
MemorySeam *memorySeamPtr = nullptr;
QtFileDialogs realFiles;
QtColorDialogs realColors;
QtScreen realScreen;
QtClipboard realClipboard;
ClipboardSeam *clipboardSeamPtr = nullptr;
MessageBoxSeam *messageSeam = nullptr;
FileDialogSeam *fileSeam = nullptr;
ColorDialogSeam *colorSeam = nullptr;
ScreenSeam *screenSeamPtr = nullptr;

} // namespace

MessageBoxSeam &messageBoxes() {
  return messageSeam ? *messageSeam : realMessages;
}
void setMessageBoxes(MessageBoxSeam *seam) {
  messageSeam = seam;
}
FileDialogSeam &fileDialogs() {
  return fileSeam ? *fileSeam : realFiles;
}
void setFileDialogs(FileDialogSeam *seam) {
  fileSeam = seam;
}
ColorDialogSeam &colorDialogs() {
  return colorSeam ? *colorSeam : realColors;
}
void setColorDialogs(ColorDialogSeam *seam) {
  colorSeam = seam;
}
ScreenSeam &screenSeam() {
  return screenSeamPtr ? *screenSeamPtr : realScreen;
}
void setScreenSeam(ScreenSeam *seam) {
  screenSeamPtr = seam;
}
ClipboardSeam &clipboardSeam() {
  return clipboardSeamPtr ? *clipboardSeamPtr : realClipboard;
}
void setClipboardSeam(ClipboardSeam *seam) {
  clipboardSeamPtr = seam;
}
MemorySeam &memorySeam() {
  return memorySeamPtr ? *memorySeamPtr : realMemory;
}
void setMemorySeam(MemorySeam *seam) {
  memorySeamPtr = seam;
}
