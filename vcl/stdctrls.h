#pragma once
// Buttons, labels, edits, radio buttons, check boxes, list boxes and combo boxes.
#include "vcl/controls.h"
#include "vcl/strings.h"

class QImage;
class QPushButton;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QListWidget;
class QComboBox;

class TButton : public TWinControl {
  VCL_CLASS(TButton)
public:
  explicit TButton(TComponent *AOwner);
  QString Caption() const override;
  void setCaption(const QString &caption) override;
  bool clicksOnRelease() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;
  bool Default = false;
  bool Cancel = false;

protected:
  QPushButton *button() const;
  void applyColor() override {}
  // The user pressed and released the button: its Click runs.
  virtual void userClicked() { Click(); }
};

// A button with a picture; the picture is decoration only.
class TBitBtn : public TButton {
  VCL_CLASS(TBitBtn)
public:
  using TButton::TButton;
  bool setProperty(const QString &name, const DfmValue &value) override;
};

// A flat button without a window of its own.
// Speed buttons of one parent with the same non-zero GroupIndex form a group: a press puts the
// button down and the others of its group up, so the last pressed stays down.
class TSpeedButton : public TButton {
  VCL_CLASS(TSpeedButton)
public:
  explicit TSpeedButton(TComponent *AOwner);
  bool isWindowed() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;
  int GroupIndex() const { return groupIndex_; }
  void setGroupIndex(int index);
  bool Down() const { return down_; }
  // Down puts the other buttons of its group up.
  void setDown(bool down);
  // The picture shown on the button.
  void setGlyph(const QImage &glyph);

protected:
  // A press by the user puts a grouped button down before its Click runs; a Click from code
  // leaves the group as it is.
  void userClicked() override;

private:
  void showDown();
  int groupIndex_ = 0;
  bool down_ = false;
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
  TNotifyEvent OnChange;
  TNotifyEvent OnExit;
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  void applyColor() override;

private:
  static const Property<TEdit> properties_[];
  QLineEdit *lineEdit() const;
};

// What radio buttons and check boxes share: a caption beside a mark that is on or off. The state
// is ours, not Qt's: a click on the widget asks the control, which decides and runs OnClick.
class TButtonControl : public TWinControl {
  VCL_CLASS(TButtonControl)
public:
  bool Checked() const { return checked_; }
  virtual void setChecked(bool checked) = 0;
  QString Caption() const override;
  void setCaption(const QString &caption) override;
  bool clicksOnRelease() const override { return false; }
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  TButtonControl(TComponent *AOwner, QAbstractButton *button);
  // The user clicked the widget; on is the state Qt would have given it.
  virtual void userClicked(bool on) = 0;
  // Takes the new state and shows it; false when it was already so.
  bool changeChecked(bool checked);
  // The state written in the form resource: no handler is bound yet, none runs.
  void setDesignChecked(bool checked);

private:
  static const Property<TButtonControl> properties_[];
  QAbstractButton *button() const;
  bool checked_ = false;
};

class TRadioButton : public TButtonControl {
  VCL_CLASS(TRadioButton)
public:
  explicit TRadioButton(TComponent *AOwner);
  // Turning one on turns its sibling radio buttons off (hidden ones too) and runs OnClick.
  void setChecked(bool checked) override;

protected:
  // A click never turns a radio button off.
  void userClicked(bool) override { setChecked(true); }
};

class TCheckBox : public TButtonControl {
  VCL_CLASS(TCheckBox)
public:
  explicit TCheckBox(TComponent *AOwner);
  // A change from code runs OnClick too.
  void setChecked(bool checked) override;
  bool setProperty(const QString &name, const DfmValue &value) override;

protected:
  void userClicked(bool on) override { setChecked(on); }

private:
  static const Property<TCheckBox> properties_[];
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

private:
  static const Property<TComboBox> properties_[];
  QComboBox *combo() const;
  void refresh();
  TStrings items_;
  bool refreshing_ = false;
  // The text OnChange last reported, so that Qt telling the same text again reports nothing.
  QString reportedText_;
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
