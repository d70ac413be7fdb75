// The real output seams: Qt's print dialog and printer, and the desktop's file associations.
#include "vcl/os/output_seams.h"
#include "vcl/exception.h"
#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTextDocument>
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
    // The text is laid out in the printer's own resolution; a font given in screen pixels keeps
    // its size on paper (96 pixels to the inch).
    QFont font = text.font;
    if (font.pixelSize() > 0)
      font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // Plain text keeps runs of blanks, so padded columns stay where they were put; long lines wrap
    // at the page's edge as a rich edit's print does.
    document.setPlainText(text.lines.join('\n'));
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    document.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer))
      throw Exception(QStringLiteral("The printer could not start the job \"%1\".").arg(text.jobTitle));
    for (int p = 0; p < document.pageCount(); ++p) {
      if (p > 0)
        printer.newPage();
      painter.save();
      painter.translate(0, -p * page.height());
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(0, p * page.height(), page.width(), page.height());
      document.documentLayout()->draw(&painter, context);
      painter.restore();
    }
    painter.end();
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
