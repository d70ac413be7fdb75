// Multi-line texts.
#include "vcl/memo.h"
#include "vcl/property_values.h"
#include <QPlainTextEdit>

// ---- TMemo ----

TMemo::TMemo(TComponent *AOwner) : TWinControl(AOwner, new QPlainTextEdit) {
  setColor(clWindow);
  // Lines changed in code are pushed into the edit as one text joined with newlines. setPlainText
  // raises the edit's textChanged, and syncing_ stops that handler from writing the same text back
  // into lines_.
  lines_.onChanged = [this] {
    if (syncing_)
      return;
    syncing_ = true;
    edit()->setPlainText(lines_.lines().join('\n'));
    syncing_ = false;
  };
  // Edits typed by the user go the other way, into lines_ through setText. syncing_ keeps
  // lines_.onChanged from rewriting the edit in turn.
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
  // The disabled state gets the same base colour, so a read-only or disabled memo still shows
  // Color.
  pal.setColor(QPalette::Disabled, QPalette::Base, toQColor(Color()));
  edit()->setPalette(pal);
}

static const Property<TMemo> memoProperties[] = {
    {"Lines.Strings", [](TMemo &m, const DfmValue &v) { readLines(m.Lines(), v); }},
    {"ReadOnly", [](TMemo &m, const DfmValue &v) { m.setReadOnly(v.isTrue()); }},
    {"BorderStyle"},
    {"ScrollBars"},
    {"WordWrap"},
    {"Alignment"},
    {"Zoom"},
    {"PlainText"},
    {"WantReturns"},
};

// Names missing from the memo's table fall through to TWinControl.
bool TMemo::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, memoProperties, name, value) || TWinControl::setProperty(name, value);
}
