// List boxes and combo boxes.
#include "vcl/lists.h"
#include "vcl/property_values.h"
#include <QComboBox>
#include <QListWidget>

// ---- TListBox ----

TListBox::TListBox(TComponent *AOwner) : TWinControl(AOwner, new QListWidget) {
  setColor(clWindow);
  // Any change to the items rebuilds the whole widget list through refresh().
  items_.onChanged = [this] { refresh(); };
  QObject::connect(list(), &QListWidget::itemClicked, [this] { vclGuard([this] { Click(); }); });
}

QListWidget *TListBox::list() const {
  return static_cast<QListWidget *>(widget());
}

void TListBox::refresh() {
  // A hidden list box only holds data (often thousands of lines); it is redrawn when shown.
  if (!Visible()) {
    // The widget is left stale; setVisible(true) rebuilds it from items_ once the base class has
    // shown the control.
    dirty_ = true;
    return;
  }
  dirty_ = false;
  refreshing_ = true;
  list()->clear();
  list()->addItems(items_.lines());
  refreshing_ = false;
}

void TListBox::setVisible(bool visible) {
  TWinControl::setVisible(visible);
  if (visible && dirty_)
    refresh();
}

int TListBox::ItemIndex() const {
  return list()->currentRow();
}
void TListBox::setItemIndex(int index) {
  list()->setCurrentRow(index);
}

static const Property<TListBox> listBoxProperties[] = {
    {"Items.Strings", [](TListBox &l, const DfmValue &v) { readLines(l.Items(), v); }},
    {"ItemHeight"},
    {"Sorted"},
    {"MultiSelect"},
    {"Style"},
};

bool TListBox::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, listBoxProperties, name, value) || TWinControl::setProperty(name, value);
}

// ---- TComboBox ----

TComboBox::TComboBox(TComponent *AOwner) : TWinControl(AOwner, new QComboBox) {
  setColor(clWindow);
  combo()->setEditable(true);
  combo()->setInsertPolicy(QComboBox::NoInsert);
  items_.onChanged = [this] { refresh(); };
  // OnChange fires only for a text that differs from the last one reported, and never while
  // refresh() or setCaption() repopulates or sets the widget; setCaption stores reportedText_
  // first, so its own setEditText does not report twice.
  QObject::connect(combo(), &QComboBox::currentTextChanged, [this](const QString &text) {
    if (refreshing_ || text == reportedText_)
      return;
    reportedText_ = text;
    if (OnChange)
      vclGuard([this] { OnChange(this); });
  });
}

QComboBox *TComboBox::combo() const {
  return static_cast<QComboBox *>(widget());
}

void TComboBox::refresh() {
  refreshing_ = true;
  // The current text survives the rebuild: it is saved, the list is replaced, no item is selected
  // (index -1), and the text is put back, all with refreshing_ set so OnChange stays silent.
  QString text = combo()->currentText();
  combo()->clear();
  combo()->addItems(items_.lines());
  combo()->setCurrentIndex(-1);
  combo()->setEditText(text);
  refreshing_ = false;
}

QString TComboBox::Caption() const {
  return combo()->currentText();
}

void TComboBox::setCaption(const QString &text) {
  if (combo()->currentText() == text)
    return;
  reportedText_ = text;
  refreshing_ = true;
  combo()->setEditText(text);
  refreshing_ = false;
  // Unlike the widget's signal, this call does not go through vclGuard.
  if (OnChange)
    OnChange(this);
}

int TComboBox::ItemIndex() const {
  // The index follows from the text alone, so typing the exact text of an item selects that item's
  // index.
  return items_.IndexOf(combo()->currentText());
}

void TComboBox::setItemIndex(int index) {
  // An index outside the items gives an empty caption, e.g. setItemIndex(5) with 3 items sets "".
  setCaption(index >= 0 && index < items_.Count() ? items_.Strings(index) : QString());
}

const Property<TComboBox> TComboBox::properties_[] = {
    {"Items.Strings", [](TComboBox &c, const DfmValue &v) { readLines(c.Items(), v); }},
    {"ItemIndex",
     [](TComboBox &c, const DfmValue &v) {
       // Checked against the items read so far: an ItemIndex met before Items.Strings, or out of
       // range, is dropped.
       if (int i = v.toInt(); i >= 0 && i < c.Items().Count())
         c.setCaption(c.Items().Strings(i));
     }},
    {"Style", [](TComboBox &c, const DfmValue &v) { c.combo()->setEditable(v.text != "csDropDownList"); }},
    {"ItemHeight"},
    {"Sorted"},
    {"DropDownCount"},
};

bool TComboBox::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, properties_, name, value) || TWinControl::setProperty(name, value);
}
