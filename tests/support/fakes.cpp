/*
 * Provides fakes that stand in for message boxes, file, colour and print dialogs, the printer and
 * a spreadsheet. Each fake records every request and answers from a queue that the test fills
 * beforehand, and an empty queue reads as cancelled or declined. FakeSystem installs all of its
 * fakes as the program's seams when it is constructed, and sets them back to null when it is
 * destroyed, so the seams last exactly as long as the fake system.
 */
#include "support/fakes.h"
#include <QPrinter>

// Records the box first and then calls the whileShown hook with it. Next it returns the oldest
// queued answer. With no answer queued, a box whose low four flag bits equal MB_OK returns IDOK,
// and any other box returns IDCANCEL.
int FakeMessageBoxes::show(const QString &text, const QString &caption, int flags) {
  shown.push_back({text, caption, flags});
  if (whileShown)
    whileShown(shown.back());
  if (!answers.empty()) {
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return (flags & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

QStringList FakeMessageBoxes::texts() const {
  QStringList result;
  for (const auto &m : shown)
    result << m.text;
  return result;
}

// An empty queue and a queued empty name both mean the dialog was cancelled, and fileName is then
// left untouched.
static bool takeAnswer(std::deque<QString> &answers, QString &fileName) {
  if (answers.empty())
    return false;
  QString name = answers.front();
  answers.pop_front();
  if (name.isEmpty())
    return false;
  fileName = name;
  return true;
}

bool FakeDialogs::open(const FileDialogRequest &request, QString &fileName) {
  openRequests.push_back(request);
  return takeAnswer(openAnswers, fileName);
}

bool FakeDialogs::save(const FileDialogRequest &request, QString &fileName) {
  saveRequests.push_back(request);
  return takeAnswer(saveAnswers, fileName);
}

// A queued invalid colour stands for a cancelled dialog and leaves color unchanged.
bool FakeDialogs::choose(QColor &color) {
  ++colorRequests;
  if (colorAnswers.empty())
    return false;
  QColor answer = colorAnswers.front();
  colorAnswers.pop_front();
  if (!answer.isValid())
    return false;
  color = answer;
  return true;
}

// With no queued answer the dialog counts as cancelled. When it is confirmed and pdfFile is set,
// the printer is sent to that PDF file.
bool FakePrinting::execute(QPrinter &printer) {
  ++dialogsShown;
  bool confirmed = false;
  if (!dialogAnswers.empty()) {
    confirmed = dialogAnswers.front();
    dialogAnswers.pop_front();
  }
  if (confirmed && !pdfFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
  }
  return confirmed;
}

void FakePrinting::print(const PrintedText &text, QPrinter &) {
  printed.push_back(text);
}

// When no spreadsheet program is available, the fake refuses and records nothing.
bool FakeSpreadsheet::open(const QString &path) {
  if (!available)
    return false;
  opened << path;
  return true;
}

FakeSystem::FakeSystem() {
  setMessageBoxes(&messages);
  setFileDialogs(&dialogs);
  setColorDialogs(&dialogs);
  setScreenSeam(&screen);
  setClipboardSeam(&clipboard);
  setPrintDialogs(&printing);
  setPrinterSeam(&printing);
  setSpreadsheetSeam(&spreadsheet);
  setMemorySeam(&memory);
  setWebBrowser(&browser);
  setProcessList(&processes);
}

FakeSystem::~FakeSystem() {
  setMessageBoxes(nullptr);
  setFileDialogs(nullptr);
  setColorDialogs(nullptr);
  setScreenSeam(nullptr);
  setClipboardSeam(nullptr);
  setPrintDialogs(nullptr);
  setPrinterSeam(nullptr);
  setSpreadsheetSeam(nullptr);
  setMemorySeam(nullptr);
  setWebBrowser(nullptr);
  setProcessList(nullptr);
}
