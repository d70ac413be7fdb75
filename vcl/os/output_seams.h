#pragma once
// Where the program's data leaves it: the print dialog, the printer and the desktop's spreadsheet
// program. Each has a real implementation and can be replaced by a fake in tests (set* function;
// nullptr restores the real one).
#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

// The print dialog over the program's printer: the user picks a printer (or a PDF file) and its
// settings. False when cancelled.
class PrintDialogSeam {
public:
  virtual ~PrintDialogSeam() = default;
  virtual bool execute(QPrinter &printer) = 0;
};

// Plain lines of text in one font, as a rich edit prints its buffer.
struct PrintedText {
  QString jobTitle;
  QStringList lines;
  QFont font;
  bool landscape = false;
};

// Sends a job to the printer that the print dialog set up.
class PrinterSeam {
public:
  virtual ~PrinterSeam() = default;
  virtual void print(const PrintedText &text, QPrinter &printer) = 0;
};

// Opens a saved workbook in the desktop's spreadsheet program. False when no program can open it;
// nothing is opened then.
class SpreadsheetSeam {
public:
  virtual ~SpreadsheetSeam() = default;
  virtual bool open(const QString &path) = 0;
};

PrintDialogSeam &printDialogs();
void setPrintDialogs(PrintDialogSeam *seam);
PrinterSeam &printerSeam();
void setPrinterSeam(PrinterSeam *seam);
SpreadsheetSeam &spreadsheetSeam();
void setSpreadsheetSeam(SpreadsheetSeam *seam);
