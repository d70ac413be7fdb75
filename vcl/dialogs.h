#pragma once
// The open, save and colour dialogs as components; each asks the dialog seam.
#include "vcl/colors.h"
#include "vcl/component.h"
#include "vcl/os/seams.h"

class TOpenDialog : public TComponent {
  VCL_CLASS(TOpenDialog)
public:
  using TComponent::TComponent;
  // True when the user chose a file; FileName then holds it.
  virtual bool Execute();
  QString FileName;
  QString Filter;
  int FilterIndex = 1;
  QString DefaultExt;
  QString InitialDir;
  QString Title;
  // The ofOverwritePrompt and ofFileMustExist options.
  bool OverwritePrompt = false;
  bool FileMustExist = false;
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  FileDialogRequest request() const;
};

class TSaveDialog : public TOpenDialog {
  VCL_CLASS(TSaveDialog)
public:
  using TOpenDialog::TOpenDialog;
  bool Execute() override;
};

class TColorDialog : public TComponent {
  VCL_CLASS(TColorDialog)
public:
  using TComponent::TComponent;
  bool Execute();
  TColor Color = clBlack;
  bool setProperty(const QString &name, const DfmValue &value) override;
};

// The print dialog of the printed reports: it sets up the program's printer (vcl/printers.h).
class TPrintDialog : public TComponent {
  VCL_CLASS(TPrintDialog)
public:
  using TComponent::TComponent;
  // True when the user confirmed the dialog.
  bool Execute();
  bool setProperty(const QString &name, const DfmValue &value) override;
};
