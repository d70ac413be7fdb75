#pragma once
// Push buttons, bit buttons and speed buttons; radio buttons and check boxes.
#include "vcl/controls.h"

class QImage;
class QPushButton;
class QAbstractButton;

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
