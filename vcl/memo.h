#pragma once
// Multi-line texts.
#include "vcl/controls.h"
#include "vcl/strings.h"

class QPlainTextEdit;

// A multi-line text; the rich edit of printed reports is one too.
class TMemo : public TWinControl {
  VCL_CLASS(TMemo)
public:
  explicit TMemo(TComponent *AOwner);
  TStrings &Lines() { return lines_; }
  void setReadOnly(bool v);
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  void applyColor() override;

private:
  QPlainTextEdit *edit() const;
  TStrings lines_;
  bool syncing_ = false;
};

class TRichEdit : public TMemo {
  VCL_CLASS(TRichEdit)
public:
  using TMemo::TMemo;
  // Prints the lines in the edit's font on the program's printer, as a job named Caption, in the
  // printer's orientation.
  void Print(const QString &Caption);
};
