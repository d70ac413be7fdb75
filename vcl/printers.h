#pragma once
// The program's printer: the one the print dialog sets up and the rich edits print on.
#include <memory>

class QPrinter;

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
  TPrinter();
  ~TPrinter();
  TPrinterOrientation Orientation() const { return orientation_; }
  void setOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
  // Made on first use: building a printer asks the system for its print queues.
  QPrinter &qprinter();

private:
  TPrinterOrientation orientation_ = poPortrait;
  std::unique_ptr<QPrinter> printer_;
};

// The one printer of the program; it keeps the dialog's choices from one print to the next.
TPrinter *Printer();
