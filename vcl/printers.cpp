/*
 * Keeps one TPrinter, made on the first call to Printer() and deleted by a post routine when the
 * core application goes away. The print dialog and a rich edit's Print both use its QPrinter,
 * which is built on first use.
 */
#include "vcl/printers.h"
#include "vcl/dialogs.h"
#include "vcl/os/output_seams.h"
#include "vcl/stdctrls.h"
#include <QCoreApplication>
#include <QPrinter>

namespace {

TPrinter *thePrinter = nullptr;

void freePrinter() {
  delete thePrinter;
  thePrinter = nullptr;
}

} // namespace

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

QPrinter &TPrinter::qprinter() {
  if (!printer_)
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

TPrinter *Printer() {
  if (!thePrinter) {
    thePrinter = new TPrinter;
    // The printer's engine belongs to the application's print support: it goes with it.
    qAddPostRoutine(freePrinter);
  }
  return thePrinter;
}

bool TPrintDialog::Execute() {
  return printDialogs().execute(Printer()->qprinter());
}

void TRichEdit::Print(const QString &Caption) {
  PrintedText text;
  text.jobTitle = Caption;
  // The rich edit's lines go out as plain text in its font, with the orientation passed as a flag
  // in the printed text.
  text.lines = Lines().lines();
  text.font = Font().toQFont();
  text.landscape = Printer()->Orientation() == poLandscape;
  printerSeam().print(text, Printer()->qprinter());
}
