#include "vcl/stdctrls.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

// Classic captions mark the accelerator with "&"; Qt does the same, so captions pass as they are.

// ---- TButton ----

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, new QPushButton) {
  QObject::connect(button(), &QPushButton::clicked, [this] { vclGuard([this] { Click(); }); });
  button()->setFocusPolicy(Qt::StrongFocus);
  button()->setAutoDefault(false);
}

QPushButton *TButton::button() const {
  return static_cast<QPushButton *>(widget());
}

void TButton::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  button()->setText(caption);
}

bool TButton::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Default")) {
    Default = value.isTrue();
    return true;
  }
  if (propertyIs(name, "Cancel")) {
    Cancel = value.isTrue();
    return true;
  }
  if (propertyIs(name, "ModalResult") || propertyIs(name, "WordWrap") || propertyIs(name, "Style"))
    return true;
  return TWinControl::setProperty(name, value);
}

bool TBitBtn::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Glyph.Data") || propertyIs(name, "Kind") || propertyIs(name, "Layout") ||
      propertyIs(name, "Margin") || propertyIs(name, "NumGlyphs") || propertyIs(name, "Spacing"))
    return true;
  return TButton::setProperty(name, value);
}

TSpeedButton::TSpeedButton(TComponent *AOwner) : TButton(AOwner) {
  button()->setFlat(true);
}

bool TSpeedButton::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Flat") || propertyIs(name, "Glyph.Data") || propertyIs(name, "GroupIndex") ||
      propertyIs(name, "Down") || propertyIs(name, "Layout") || propertyIs(name, "NumGlyphs") ||
      propertyIs(name, "Transparent"))
    return true;
  return TButton::setProperty(name, value);
}

// ---- TLabel ----

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner, new QLabel) {
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label()->setTextFormat(Qt::PlainText);
  label()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QLabel *TLabel::label() const {
  return static_cast<QLabel *>(widget());
}

void TLabel::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  QString shown = caption;
  shown.replace("&&", "\x01").remove('&').replace("\x01", "&");
  label()->setText(shown);
  fit();
}

void TLabel::setAutoSize(bool v) {
  autoSize_ = v;
  fit();
}

void TLabel::setAlignment(TAlignment a) {
  Qt::Alignment h = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  label()->setAlignment(h | Qt::AlignTop);
}

void TLabel::setWordWrap(bool v) {
  wordWrap_ = v;
  label()->setWordWrap(v);
  fit();
}

void TLabel::fit() {
  if (!autoSize_ || wordWrap_)
    return;
  QFontMetrics fm(Font().toQFont());
  QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label()->text());
  SetBounds(Left(), Top(), std::max(r.width(), 1), std::max(r.height(), fm.height()));
}

void TLabel::applyFont() {
  TControl::applyFont();
  fit();
}

void TLabel::applyColor() {
  colorSet_ = true;
  if (Transparent)
    return;
  QPalette pal = label()->palette();
  pal.setColor(QPalette::Window, toQColor(Color()));
  label()->setPalette(pal);
  label()->setAutoFillBackground(true);
}

void TLabel::loaded() {
  if (!Transparent && colorSet_)
    applyColor();
}

bool TLabel::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "AutoSize"))
    setAutoSize(value.isTrue());
  else if (propertyIs(name, "WordWrap"))
    setWordWrap(value.isTrue());
  else if (propertyIs(name, "Transparent"))
    Transparent = value.isTrue();
  else if (propertyIs(name, "Alignment"))
    setAlignment(value.text == "taCenter"         ? taCenter
                 : value.text == "taRightJustify" ? taRightJustify
                                                  : taLeftJustify);
  else if (propertyIs(name, "Layout") || propertyIs(name, "FocusControl"))
    return true;
  else
    return TGraphicControl::setProperty(name, value);
  return true;
}

// ---- TEdit ----

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner, new QLineEdit) {
  setColor(clWindow);
  // No limit unless one is set: a text put in from code (a title read from a file) stays whole.
  setMaxLength(0);
  // Typed changes come through textEdited; changes from code call OnChange directly.
  QObject::connect(lineEdit(), &QLineEdit::textEdited, [this](const QString &text) {
    TControl::setCaption(text);
    if (OnChange)
      vclGuard([this] { OnChange(this); });
  });
  QObject::connect(lineEdit(), &QLineEdit::editingFinished, [this] {
    if (OnExit)
      vclGuard([this] { OnExit(this); });
  });
}

QLineEdit *TEdit::lineEdit() const {
  return static_cast<QLineEdit *>(widget());
}

QString TEdit::Caption() const {
  return lineEdit()->text();
}

void TEdit::setCaption(const QString &text) {
  if (lineEdit()->text() == text)
    return;
  TControl::setCaption(text);
  lineEdit()->setText(text);
  if (OnChange)
    OnChange(this);
}

bool TEdit::ReadOnly() const {
  return lineEdit()->isReadOnly();
}
void TEdit::setReadOnly(bool v) {
  lineEdit()->setReadOnly(v);
}
void TEdit::setMaxLength(int v) {
  lineEdit()->setMaxLength(v > 0 ? v : std::numeric_limits<int>::max());
}
void TEdit::SelectAll() {
  lineEdit()->selectAll();
}

void TEdit::applyColor() {
  QPalette pal = lineEdit()->palette();
  pal.setColor(QPalette::Base, toQColor(Color()));
  lineEdit()->setPalette(pal);
}

bool TEdit::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "ReadOnly"))
    setReadOnly(value.isTrue());
  else if (propertyIs(name, "MaxLength"))
    setMaxLength(value.toInt());
  else if (propertyIs(name, "Alignment")) {
    lineEdit()->setAlignment(value.text == "taCenter"         ? Qt::AlignHCenter
                             : value.text == "taRightJustify" ? Qt::AlignRight
                                                              : Qt::AlignLeft);
  } else if (propertyIs(name, "AutoSize") || propertyIs(name, "BorderStyle") ||
             propertyIs(name, "NumbersOnly") || propertyIs(name, "CharCase"))
    return true;
  else
    return TWinControl::setProperty(name, value);
  return true;
}

// ---- TRadioButton ----

TRadioButton::TRadioButton(TComponent *AOwner) : TWinControl(AOwner, new QRadioButton) {
  radio()->setAutoExclusive(false);
  QObject::connect(radio(), &QRadioButton::clicked, [this] {
    // A click never turns a radio button off; the group logic is ours.
    radio()->setChecked(checked_);
    vclGuard([this] { setChecked(true); });
  });
}

QRadioButton *TRadioButton::radio() const {
  return static_cast<QRadioButton *>(widget());
}

void TRadioButton::setChecked(bool checked) {
  if (checked_ == checked)
    return;
  checked_ = checked;
  radio()->setChecked(checked);
  if (!checked)
    return;
  if (TWinControl *p = Parent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto *sibling = dynamic_cast<TRadioButton *>(p->Controls(i)); sibling && sibling != this)
        sibling->setChecked(false);
  Click();
}

void TRadioButton::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  radio()->setText(caption);
}

bool TRadioButton::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Checked")) {
    // Design state: no click handler is bound yet.
    checked_ = value.isTrue();
    radio()->setChecked(checked_);
    return true;
  }
  if (propertyIs(name, "Alignment") || propertyIs(name, "WordWrap"))
    return true;
  return TWinControl::setProperty(name, value);
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent *AOwner) : TWinControl(AOwner, new QCheckBox) {
  QObject::connect(box(), &QCheckBox::clicked, [this](bool on) {
    box()->setChecked(checked_);
    vclGuard([this, on] { setChecked(on); });
  });
}

QCheckBox *TCheckBox::box() const {
  return static_cast<QCheckBox *>(widget());
}

void TCheckBox::setChecked(bool checked) {
  if (checked_ == checked)
    return;
  checked_ = checked;
  box()->setChecked(checked);
  Click();
}

void TCheckBox::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  box()->setText(caption);
}

bool TCheckBox::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Checked") || propertyIs(name, "State")) {
    checked_ = propertyIs(name, "Checked") ? value.isTrue() : value.text == "cbChecked";
    box()->setChecked(checked_);
    return true;
  }
  if (propertyIs(name, "Alignment") || propertyIs(name, "WordWrap") || propertyIs(name, "AllowGrayed"))
    return true;
  return TWinControl::setProperty(name, value);
}

// ---- TListBox ----

TListBox::TListBox(TComponent *AOwner) : TWinControl(AOwner, new QListWidget) {
  setColor(clWindow);
  items_.onChanged = [this] { refresh(); };
  QObject::connect(list(), &QListWidget::itemClicked, [this] { vclGuard([this] { Click(); }); });
}

QListWidget *TListBox::list() const {
  return static_cast<QListWidget *>(widget());
}

void TListBox::refresh() {
  // A hidden list box only holds data (often thousands of lines); it is redrawn when shown.
  if (!Visible()) {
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

bool TListBox::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Items.Strings")) {
    items_.Clear();
    for (const QString &s : value.items)
      items_.Add(s);
    return true;
  }
  if (propertyIs(name, "ItemHeight") || propertyIs(name, "Sorted") || propertyIs(name, "MultiSelect") ||
      propertyIs(name, "Style"))
    return true;
  return TWinControl::setProperty(name, value);
}

// ---- TComboBox ----

TComboBox::TComboBox(TComponent *AOwner) : TWinControl(AOwner, new QComboBox) {
  setColor(clWindow);
  combo()->setEditable(true);
  combo()->setInsertPolicy(QComboBox::NoInsert);
  items_.onChanged = [this] { refresh(); };
  QObject::connect(combo(), &QComboBox::currentTextChanged, [this](const QString &text) {
    if (refreshing_ || text == TControl::Caption())
      return;
    TControl::setCaption(text);
    if (OnChange)
      vclGuard([this] { OnChange(this); });
  });
}

QComboBox *TComboBox::combo() const {
  return static_cast<QComboBox *>(widget());
}

void TComboBox::refresh() {
  refreshing_ = true;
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
  TControl::setCaption(text);
  refreshing_ = true;
  combo()->setEditText(text);
  refreshing_ = false;
  if (OnChange)
    OnChange(this);
}

int TComboBox::ItemIndex() const {
  return items_.IndexOf(combo()->currentText());
}

void TComboBox::setItemIndex(int index) {
  setCaption(index >= 0 && index < items_.Count() ? items_.Strings(index) : QString());
}

bool TComboBox::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Items.Strings")) {
    items_.Clear();
    for (const QString &s : value.items)
      items_.Add(s);
    return true;
  }
  if (propertyIs(name, "ItemIndex")) {
    int i = value.toInt();
    if (i >= 0 && i < items_.Count())
      setCaption(items_.Strings(i));
    return true;
  }
  if (propertyIs(name, "Style")) {
    combo()->setEditable(value.text != "csDropDownList");
    return true;
  }
  if (propertyIs(name, "ItemHeight") || propertyIs(name, "Sorted") || propertyIs(name, "DropDownCount"))
    return true;
  return TWinControl::setProperty(name, value);
}

// ---- TMemo ----

#include <QPlainTextEdit>

TMemo::TMemo(TComponent *AOwner) : TWinControl(AOwner, new QPlainTextEdit) {
  setColor(clWindow);
  lines_.onChanged = [this] {
    if (syncing_)
      return;
    syncing_ = true;
    edit()->setPlainText(lines_.lines().join('\n'));
    syncing_ = false;
  };
  QObject::connect(edit(), &QPlainTextEdit::textChanged, [this] {
    if (syncing_)
      return;
    syncing_ = true;
    lines_.setText(edit()->toPlainText());
    syncing_ = false;
  });
}

QPlainTextEdit *TMemo::edit() const {
  return static_cast<QPlainTextEdit *>(widget());
}

void TMemo::setReadOnly(bool v) {
  edit()->setReadOnly(v);
}

void TMemo::applyColor() {
  QPalette pal = edit()->palette();
  pal.setColor(QPalette::Base, toQColor(Color()));
  pal.setColor(QPalette::Disabled, QPalette::Base, toQColor(Color()));
  edit()->setPalette(pal);
}

bool TMemo::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Lines.Strings")) {
    lines_.Clear();
    for (const QString &s : value.items)
      lines_.Add(s);
    return true;
  }
  if (propertyIs(name, "ReadOnly")) {
    setReadOnly(value.isTrue());
    return true;
  }
  if (propertyIs(name, "BorderStyle") || propertyIs(name, "ScrollBars") || propertyIs(name, "WordWrap") ||
      propertyIs(name, "Alignment") || propertyIs(name, "Zoom") || propertyIs(name, "PlainText") ||
      propertyIs(name, "WantReturns"))
    return true;
  return TWinControl::setProperty(name, value);
}
