// Push buttons, bit buttons and speed buttons; radio buttons and check boxes.
#include "vcl/buttons.h"
#include "vcl/property_values.h"
#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

// Classic captions mark the accelerator with "&"; Qt does the same, so captions pass as they are.

// ---- TButton ----

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, new QPushButton) {
  // Qt's clicked signal is routed to the virtual userClicked rather than straight to Click, so
  // TSpeedButton can put a grouped button down before its Click runs.
  QObject::connect(button(), &QPushButton::clicked, [this] { vclGuard([this] { userClicked(); }); });
  button()->setFocusPolicy(Qt::StrongFocus);
  // Without this, Qt would make a focused button in a dialog the default one, which the Default
  // field would not reflect.
  button()->setAutoDefault(false);
}

// The cast holds because the constructor hands TWinControl a QPushButton as its widget.
QPushButton *TButton::button() const {
  return static_cast<QPushButton *>(widget());
}

QString TButton::Caption() const {
  return button()->text();
}

void TButton::setCaption(const QString &caption) {
  button()->setText(caption);
}

// Default and Cancel only store their flag; the entries with a name alone carry no setter.
static const Property<TButton> buttonProperties[] = {
    {"Default", [](TButton &b, const DfmValue &v) { b.Default = v.isTrue(); }},
    {"Cancel", [](TButton &b, const DfmValue &v) { b.Cancel = v.isTrue(); }},
    {"ModalResult"},
    {"WordWrap"},
    {"Style"},
};

// This class's own table is tried first; a name it does not know falls through to TWinControl's
// properties.
bool TButton::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, buttonProperties, name, value) || TWinControl::setProperty(name, value);
}

// The picture is decoration only.
static const Property<TBitBtn> bitBtnProperties[] = {
    {"Glyph.Data"}, {"Kind"}, {"Layout"}, {"Margin"}, {"NumGlyphs"}, {"Spacing"},
};

bool TBitBtn::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, bitBtnProperties, name, value) || TButton::setProperty(name, value);
}

TSpeedButton::TSpeedButton(TComponent *AOwner) : TButton(AOwner) {
  button()->setFlat(true);
}

static const Property<TSpeedButton> speedButtonProperties[] = {
    {"GroupIndex", [](TSpeedButton &b, const DfmValue &v) { b.setGroupIndex(int(v.number)); }},
    {"Down", [](TSpeedButton &b, const DfmValue &v) { b.setDown(v.isTrue()); }},
    {"Flat"},
    {"Glyph.Data"},
    {"Layout"},
    {"NumGlyphs"},
    {"Transparent"},
    {"AllowAllUp"},
};

bool TSpeedButton::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, speedButtonProperties, name, value) || TButton::setProperty(name, value);
}

// A group index of 0 means the button is in no group, so a press leaves Down unchanged; Click runs
// either way.
void TSpeedButton::userClicked() {
  if (groupIndex_ != 0)
    setDown(true);
  Click();
}

void TSpeedButton::setGroupIndex(int index) {
  groupIndex_ = index;
  showDown();
}

// For example, with A and B in group 1 and A down, setDown(true) on B calls A->setDown(false),
// which returns early because it is not going down, so the recursion stops after one level.
void TSpeedButton::setDown(bool down) {
  down_ = down;
  showDown();
  if (!down || groupIndex_ == 0 || !Parent())
    return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto *other = dynamic_cast<TSpeedButton *>(Parent()->Controls(i));
    if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
      other->setDown(false);
  }
}

void TSpeedButton::showDown() {
  // Shown through the checked look; a press toggles it, and userClicked then sets what is down.
  button()->setCheckable(groupIndex_ != 0 || down_);
  button()->setChecked(down_);
}

void TSpeedButton::setGlyph(const QImage &glyph) {
  button()->setIcon(QIcon(QPixmap::fromImage(glyph)));
  // The icon size is set to the glyph's own pixel size, so Qt does not scale the picture.
  button()->setIconSize(glyph.size());
}

// ---- TButtonControl ----

TButtonControl::TButtonControl(TComponent *AOwner, QAbstractButton *button) : TWinControl(AOwner, button) {
  // Qt has already toggled the mark on click; it is put back to checked_ first, so only
  // userClicked decides the new state, with on passed as the state Qt would have chosen.
  QObject::connect(button, &QAbstractButton::clicked, [this](bool on) {
    this->button()->setChecked(checked_);
    vclGuard([this, on] { userClicked(on); });
  });
}

QAbstractButton *TButtonControl::button() const {
  return static_cast<QAbstractButton *>(widget());
}

QString TButtonControl::Caption() const {
  return button()->text();
}

void TButtonControl::setCaption(const QString &caption) {
  button()->setText(caption);
}

// Returning false without touching the widget when the state is unchanged stops the sibling
// recursion in TRadioButton and keeps OnClick from running twice.
bool TButtonControl::changeChecked(bool checked) {
  if (checked_ == checked)
    return false;
  checked_ = checked;
  button()->setChecked(checked);
  return true;
}

void TButtonControl::setDesignChecked(bool checked) {
  checked_ = checked;
  button()->setChecked(checked);
}

const Property<TButtonControl> TButtonControl::properties_[] = {
    {"Checked", [](TButtonControl &b, const DfmValue &v) { b.setDesignChecked(v.isTrue()); }},
    {"Alignment"},
    {"WordWrap"},
};

bool TButtonControl::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, properties_, name, value) || TWinControl::setProperty(name, value);
}

// ---- TRadioButton ----

TRadioButton::TRadioButton(TComponent *AOwner) : TButtonControl(AOwner, new QRadioButton) {
  // The group logic is ours: siblings are turned off in setChecked.
  static_cast<QRadioButton *>(widget())->setAutoExclusive(false);
}

// Turning a button off, or turning on one already on, runs no Click; only the button turned on
// clicks, because its siblings are turned off through this same early return.
void TRadioButton::setChecked(bool checked) {
  if (!changeChecked(checked) || !checked)
    return;
  if (TWinControl *p = Parent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto *sibling = dynamic_cast<TRadioButton *>(p->Controls(i)); sibling && sibling != this)
        sibling->setChecked(false);
  Click();
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent *AOwner) : TButtonControl(AOwner, new QCheckBox) {}

// Setting the same value again is silent; only a real change runs Click.
void TCheckBox::setChecked(bool checked) {
  if (changeChecked(checked))
    Click();
}

// Only "cbChecked" checks the box; any other State value, cbGrayed included, leaves it unchecked.
const Property<TCheckBox> TCheckBox::properties_[] = {
    {"State", [](TCheckBox &b, const DfmValue &v) { b.setDesignChecked(v.text == "cbChecked"); }},
    {"AllowGrayed"},
};

bool TCheckBox::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, properties_, name, value) || TButtonControl::setProperty(name, value);
}
