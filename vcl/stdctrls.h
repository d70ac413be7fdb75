#pragma once
// Labels and edits; includes the buttons, lists and multi-line texts, so that one include brings
// all the standard controls.
#include "vcl/buttons.h"
#include "vcl/controls.h"
#include "vcl/lists.h"
#include "vcl/memo.h"
#include "vcl/strings.h"

class QLabel;
class QLineEdit;

class TLabel : public TGraphicControl {
  VCL_CLASS(TLabel)
public:
  explicit TLabel(TComponent *AOwner);
  void setCaption(const QString &caption) override;
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool v);
  void setAlignment(TAlignment a);
  void setWordWrap(bool v);
  bool Transparent = true;
  bool setProperty(const QString &name, const DfmValue &value) override;
  void loaded() override;
  // An auto-sized label takes its text's size again, also where the font keeps its point size.
  void ScaleBy(int M, int D) override;

protected:
  void applyFont() override;
  void applyColor() override;

private:
  void fit();
  QLabel *label() const;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool colorSet_ = false;
};

class TEdit : public TWinControl {
  VCL_CLASS(TEdit)
public:
  explicit TEdit(TComponent *AOwner);
  QString Caption() const override;
  void setCaption(const QString &text) override;
  bool ReadOnly() const;
  void setReadOnly(bool v);
  void setMaxLength(int v);
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  void applyColor() override;

private:
  static const Property<TEdit> properties_[];
  QLineEdit *lineEdit() const;
};
