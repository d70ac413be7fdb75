// The real seams: Qt's message boxes, file and colour dialogs, and the primary screen.
#include "vcl/os/seams.h"
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The widest a message's text may stand before it wraps, and the least, so that the title of a
// short message is never cut off.
constexpr int kMessageMaxWidth = 440;
constexpr int kMessageMinWidth = 220;

QStyle::StandardPixmap messageIcon(int flags, bool &hasIcon) {
  hasIcon = true;
  switch (flags & 0xF0) {
  case MB_ICONERROR:
    return QStyle::SP_MessageBoxCritical;
  case MB_ICONQUESTION:
    return QStyle::SP_MessageBoxQuestion;
  case MB_ICONWARNING:
    return QStyle::SP_MessageBoxWarning;
  case MB_ICONINFORMATION:
    return QStyle::SP_MessageBoxInformation;
  default:
    hasIcon = false;
    return QStyle::SP_MessageBoxInformation;
  }
}

class QtMessageBoxes : public MessageBoxSeam {
public:
  int show(const QString &text, const QString &caption, int flags) override {
    // Modal to the whole program: its other windows wait for the answer (a second question about
    // the same data cannot open over this one) while timers go on ticking. It stands above the
    // window that was active when it opened.
    QDialog box;
    box.setObjectName("MessageBox");
    box.setWindowTitle(caption);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    layout->addLayout(row);
    bool hasIcon = false;
    const QStyle::StandardPixmap icon = messageIcon(flags, hasIcon);
    if (hasIcon) {
      auto *iconLabel = new QLabel(&box);
      iconLabel->setObjectName("icon");
      const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
      iconLabel->setPixmap(box.style()->standardIcon(icon, nullptr, &box).pixmap(side, side));
      iconLabel->setFixedSize(side, side);
      row->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    // The whole text, wrapped at word boundaries where a line would be too wide.
    auto *label = new QLabel(&box);
    label->setObjectName("text");
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    const QFontMetrics metrics(label->font());
    int natural = 0;
    for (const QString &line : text.split('\n'))
      natural = std::max(natural, metrics.horizontalAdvance(line) + 2);
    const int titleRoom = metrics.horizontalAdvance(caption) + 80 - (hasIcon ? 44 : 0);
    // A word that cannot wrap (a long path) widens the box instead, up to the screen's width.
    int longestWord = 0;
    for (const QString &word : text.split(QRegularExpression("\\s+")))
      longestWord = std::max(longestWord, metrics.horizontalAdvance(word) + 2);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenRoom = screen ? screen->availableGeometry().width() - 120 : kMessageMaxWidth;
    const int width = std::max(std::clamp(std::max(natural, titleRoom), kMessageMinWidth, kMessageMaxWidth),
                               std::min(longestWord, screenRoom));
    label->setFixedWidth(width);
    label->setMinimumHeight(label->heightForWidth(width));
    row->addWidget(label, 1, Qt::AlignTop);

    int kind = flags & 0xF;
    std::vector<std::pair<QPushButton *, int>> answers;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto add = [&](const QString &caption, int answer) {
      auto *button = new QPushButton(caption, &box);
      button->setAutoDefault(true);
      buttons->addWidget(button);
      QObject::connect(button, &QPushButton::clicked, &box, [&box, answer] { box.done(answer); });
      answers.push_back({button, answer});
    };
    if (kind == MB_YESNO || kind == MB_YESNOCANCEL) {
      add("&Yes", IDYES);
      add("&No", IDNO);
      if (kind == MB_YESNOCANCEL)
        add("Cancel", IDCANCEL);
    } else {
      add("OK", IDOK);
      if (kind == MB_OKCANCEL)
        add("Cancel", IDCANCEL);
    }
    buttons->addStretch(1);
    answers.front().first->setDefault(true);
    answers.front().first->setFocus();
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible()) {
      box.winId();
      if (box.windowHandle() && active->windowHandle())
        box.windowHandle()->setTransientParent(active->windowHandle());
    }
    // Closing the box (Escape or its title bar) answers Cancel where there is one, otherwise the
    // only button, or No.
    const int closed = kind == MB_YESNO ? IDNO : (kind == MB_OK ? IDOK : IDCANCEL);
    const int answer = box.exec();
    for (auto &[button, value] : answers)
      if (value == answer)
        return answer;
    return closed;
  }
};

QString lastFolder;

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
  bool open(const FileDialogRequest &r, QString &fileName) override { return run(r, false, fileName); }
  bool save(const FileDialogRequest &r, QString &fileName) override { return run(r, true, fileName); }

private:
  static bool run(const FileDialogRequest &r, bool save, QString &fileName) {
    QFileDialog dialog;
    configureFileDialog(dialog, r, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return false;
    fileName = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(fileName).absolutePath();
    return true;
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
  QRect available() override {
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
  }
};

class QtClipboard : public ClipboardSeam {
public:
  QString text() override { return QGuiApplication::clipboard()->text(); }
  void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

QString lastFileDialogFolder() {
  return lastFolder;
}

void configureFileDialog(QFileDialog &dialog, const FileDialogRequest &r, bool save) {
  QString selected;
  const QString filter = qtFilter(r.filter, r.filterIndex, selected);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(r.title.isEmpty() ? (save ? "Save As" : "Open") : r.title);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setNameFilter(filter);
  if (!selected.isEmpty())
    dialog.selectNameFilter(selected);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A typed name that does not exist reaches the program, which reports it, unless the file must exist.
  dialog.setFileMode(save || !r.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The extension is added before the dialog looks for an existing file, so "slide" asks before
  // it replaces "slide.mvq".
  QString ext = r.defaultExt.startsWith('.') ? r.defaultExt.mid(1) : r.defaultExt;
  dialog.setDefaultSuffix(ext);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && r.overwritePrompt));
  // The dialog opens where the name given points, else in its starting folder, else where the
  // user last chose a file.
  const QFileInfo given(r.fileName);
  QString folder;
  if (!r.fileName.isEmpty() && r.fileName.contains('/'))
    folder = given.absolutePath();
  else if (!r.initialDir.isEmpty())
    folder = r.initialDir;
  else
    folder = lastFolder;
  if (!folder.isEmpty())
    dialog.setDirectory(folder);
  if (!r.fileName.isEmpty())
    dialog.selectFile(given.fileName());
}

namespace {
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
