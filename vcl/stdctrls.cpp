// Labels and one-line edits.
#include "vcl/stdctrls.h"
#include "vcl/property_values.h"
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <limits>

// ---- TLabel ----

TLabel::TLabel(TComponent *AOwner) : TGraphicControl(AOwner, new QLabel) {
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label()->setTextFormat(Qt::PlainText);
  // Keeps the label receiving mouse events rather than letting them pass to the widget below.
  label()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QLabel *TLabel::label() const {
  return static_cast<QLabel *>(widget());
}

void TLabel::setCaption(const QString &caption) {
  TControl::setCaption(caption);
  QString shown = caption;
  // Single '&' marks are dropped and "&&" becomes a literal '&'. \x01 protects the pairs while
  // singles are removed, so "Save && &Exit" shows "Save & Exit".
  shown.replace("&&", "\x01").remove('&').replace("\x01", "&");
  label()->setText(shown);
  fit();
}

void TLabel::setAutoSize(bool v) {
  autoSize_ = v;
  fit();
}

void TLabel::setAlignment(TAlignment a) {
  label()->setAlignment(toQtAlignment(a) | Qt::AlignTop);
}

void TLabel::setWordWrap(bool v) {
  wordWrap_ = v;
  label()->setWordWrap(v);
  fit();
}

void TLabel::fit() {
  // Labels that are not auto-sized, or that wrap words, keep the bounds they were given.
  if (!autoSize_ || wordWrap_)
    return;
  QFontMetrics fm(Font().toQFont());
  QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label()->text());
  // Only the size changes. Width is at least 1 and height at least one font line, so an empty
  // caption still occupies one line.
  SetBounds(Left(), Top(), std::max(r.width(), 1), std::max(r.height(), fm.height()));
}

void TLabel::ScaleBy(int M, int D) {
  TControl::ScaleBy(M, D);
  fit();
}

void TLabel::applyFont() {
  TControl::applyFont();
  fit();
}

void TLabel::applyColor() {
  // The color request is remembered even while Transparent, so loaded() can apply it if
  // Transparent later turns out false.
  colorSet_ = true;
  if (Transparent)
    return;
  QPalette pal = label()->palette();
  pal.setColor(QPalette::Window, toQColor(Color()));
  label()->setPalette(pal);
  label()->setAutoFillBackground(true);
}

void TLabel::loaded() {
  // Runs once all properties are read, so the final Transparent value decides, whatever order
  // Color and Transparent arrived in.
  if (!Transparent && colorSet_)
    applyColor();
}

static const Property<TLabel> labelProperties[] = {
    {"AutoSize", [](TLabel &l, const DfmValue &v) { l.setAutoSize(v.isTrue()); }},
    {"WordWrap", [](TLabel &l, const DfmValue &v) { l.setWordWrap(v.isTrue()); }},
    {"Transparent", [](TLabel &l, const DfmValue &v) { l.Transparent = v.isTrue(); }},
    {"Alignment", [](TLabel &l, const DfmValue &v) { l.setAlignment(readAlignment(v)); }},
    {"Layout"},
    {"FocusControl"},
};

bool TLabel::setProperty(const QString &name, const DfmValue &value) {
  // Names not in the label table fall through to the base class.
  return setFromTable(*this, labelProperties, name, value) || TGraphicControl::setProperty(name, value);
}

// ---- TEdit ----

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner, new QLineEdit) {
  setColor(clWindow);
  // No limit unless one is set: a text put in from code (a title read from a file) stays whole.
  setMaxLength(0);
  // Typed changes come through textEdited; changes from code call OnChange directly.
  QObject::connect(lineEdit(), &QLineEdit::textEdited, [this] {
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
  // Setting the same text again does not fire OnChange.
  if (lineEdit()->text() == text)
    return;
  lineEdit()->setText(text);
  // setText does not emit textEdited, so OnChange runs once, here, and outside vclGuard.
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
  // Zero or a negative value means no limit; for example, MaxLength 0 gives the int maximum.
  lineEdit()->setMaxLength(v > 0 ? v : std::numeric_limits<int>::max());
}

void TEdit::applyColor() {
  QPalette pal = lineEdit()->palette();
  // The Base role colors the edit field itself, unlike the Window role the label uses.
  pal.setColor(QPalette::Base, toQColor(Color()));
  lineEdit()->setPalette(pal);
}

const Property<TEdit> TEdit::properties_[] = {
    {"ReadOnly", [](TEdit &e, const DfmValue &v) { e.setReadOnly(v.isTrue()); }},
    {"MaxLength", [](TEdit &e, const DfmValue &v) { e.setMaxLength(v.toInt()); }},
    {"Alignment",
     [](TEdit &e, const DfmValue &v) { e.lineEdit()->setAlignment(toQtAlignment(readAlignment(v))); }},
    {"AutoSize"},
    {"BorderStyle"},
    {"NumbersOnly"},
    {"CharCase"},
};

bool TEdit::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, properties_, name, value) || TWinControl::setProperty(name, value);
}
