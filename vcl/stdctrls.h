#pragma once
// Buttons, labels, edits, radio buttons, check boxes, list boxes and combo boxes.
#include "vcl/controls.h"
#include "vcl/strings.h"

class QPushButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QListWidget;
class QComboBox;

class TButton : public TWinControl {
  VCL_CLASS(TButton)
public:
  explicit TButton(TComponent *AOwner);
  void setCaption(const QString &caption) override;
  bool clicksOnRelease() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;
  bool Default = false;
  bool Cancel = false;

protected:
  QPushButton *button() const;
  void applyColor() override {}
};

// A button with a picture; the picture is decoration only.
class TBitBtn : public TButton {
  VCL_CLASS(TBitBtn)
public:
  using TButton::TButton;
  bool setProperty(const QString &name, const DfmValue &value) override;
};

// A flat button without a window of its own.
class TSpeedButton : public TButton {
  VCL_CLASS(TSpeedButton)
public:
  explicit TSpeedButton(TComponent *AOwner);
  bool isWindowed() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;
};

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
  void SelectAll();
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  bool setProperty(const QString &name, const DfmValue &value) override;
  QLineEdit *lineEdit() const;

protected:
  void applyColor() override;
};

class TRadioButton : public TWinControl {
  VCL_CLASS(TRadioButton)
public:
  explicit TRadioButton(TComponent *AOwner);
  bool Checked() const { return checked_; }
  // Turning one on turns its sibling radio buttons off (hidden ones too) and runs OnClick.
  void setChecked(bool checked);
  void setCaption(const QString &caption) override;
  bool clicksOnRelease() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  QRadioButton *radio() const;
  bool checked_ = false;
};

class TCheckBox : public TWinControl {
  VCL_CLASS(TCheckBox)
public:
  explicit TCheckBox(TComponent *AOwner);
  bool Checked() const { return checked_; }
  // A change from code runs OnClick too.
  void setChecked(bool checked);
  void setCaption(const QString &caption) override;
  bool clicksOnRelease() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  QCheckBox *box() const;
  bool checked_ = false;
};

class TListBox : public TWinControl {
  VCL_CLASS(TListBox)
public:
  explicit TListBox(TComponent *AOwner);
  TStrings &Items() { return items_; }
  const TStrings &Items() const { return items_; }
  int ItemIndex() const;
  void setItemIndex(int index);
  void setVisible(bool visible) override;
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  void refresh();
  QListWidget *list() const;
  bool dirty_ = false;
  TStrings items_;
  bool refreshing_ = false;
};

class TComboBox : public TWinControl {
  VCL_CLASS(TComboBox)
public:
  explicit TComboBox(TComponent *AOwner);
  QString Caption() const override;
  void setCaption(const QString &text) override;
  TStrings &Items() { return items_; }
  int ItemIndex() const;
  void setItemIndex(int index);
  TNotifyEvent OnChange;
  bool setProperty(const QString &name, const DfmValue &value) override;
  QComboBox *combo() const;

private:
  void refresh();
  TStrings items_;
  bool refreshing_ = false;
};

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
