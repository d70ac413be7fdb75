// The real output seams: Qt's print dialog and printer, and the desktop's file associations.
#include "vcl/os/output_seams.h"
#include "vcl/printed_pages.h"
#include "vcl/strings.h"
#include <QBuffer>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

namespace {

class QtPrintDialogs : public PrintDialogSeam {
public:
  bool execute(QPrinter &printer) override {
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle("Print");
    return dialog.exec() == QDialog::Accepted;
  }
};

class QtPrinter : public PrinterSeam {
public:
  void print(const PrintedText &text, QPrinter &printer) override {
    printer.setPageOrientation(text.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(text.jobTitle);
    const QString file = printer.outputFileName();
    if (file.isEmpty()) {
      printPages(text, printer);
      return;
    }
    // A print to a file keeps the promise of a save: the printer would empty the file first and
    // say nothing when the disk is full. The document is made in memory with the printer's
    // settings and then written as a save writes, replacing the file only when all of it is on disk.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
      QPdfWriter pdf(&document);
      pdf.setPdfVersion(printer.pdfVersion());
      pdf.setResolution(printer.resolution());
      pdf.setPageLayout(printer.pageLayout());
      pdf.setTitle(printer.docName());
      pdf.setCreator(printer.creator());
      printPages(text, pdf);
    }
    writeWholeFile(file, document.data());
  }
};

class DesktopSpreadsheet : public SpreadsheetSeam {
public:
  bool open(const QString &path) override {
    // Handing the file to the desktop succeeds even when nothing can open it, so the desktop's
    // association for the file's type is asked first.
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
      return false;
    if (QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty())
      return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }
};

QtPrintDialogs realPrintDialogs;
QtPrinter realPrinter;
DesktopSpreadsheet realSpreadsheet;
PrintDialogSeam *printDialogSeamPtr = nullptr;
PrinterSeam *printerSeamPtr = nullptr;
SpreadsheetSeam *spreadsheetSeamPtr = nullptr;

} // namespace

PrintDialogSeam &printDialogs() {
  return printDialogSeamPtr ? *printDialogSeamPtr : realPrintDialogs;
}
void setPrintDialogs(PrintDialogSeam *seam) {
  printDialogSeamPtr = seam;
}
PrinterSeam &printerSeam() {
  return printerSeamPtr ? *printerSeamPtr : realPrinter;
}
void setPrinterSeam(PrinterSeam *seam) {
  printerSeamPtr = seam;
}
SpreadsheetSeam &spreadsheetSeam() {
  return spreadsheetSeamPtr ? *spreadsheetSeamPtr : realSpreadsheet;
}
void setSpreadsheetSeam(SpreadsheetSeam *seam) {
  spreadsheetSeamPtr = seam;
}
