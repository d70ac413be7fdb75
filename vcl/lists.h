/*
 * List box and combo box controls, each keeping its entries in a TStrings and showing them in a Qt
 * widget that it reaches through list() or combo(). Both read form-file properties through
 * setProperty and expose the selected entry as ItemIndex. The combo box also has editable text and
 * reports it through OnChange.
 */
#pragma once
// List boxes and combo boxes.
#include "vcl/controls.h"
#include "vcl/strings.h"

class QListWidget;
class QComboBox;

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
  // Table of property setters for the combo box, of the same Property type that the memo's table
  // uses.
  static const Property<TComboBox> properties_[];
  QComboBox *combo() const;
  void refresh();
  TStrings items_;
  bool refreshing_ = false;
  // The text OnChange last reported, so that Qt telling the same text again reports nothing.
  QString reportedText_;
};
