#include "vcl/dialogs.h"
#include "vcl/os/seams.h"

static bool is(const QString &name, const char *n) {
  return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
}

FileDialogRequest TOpenDialog::request() const {
  FileDialogRequest r;
  r.title = Title;
  r.filter = Filter;
  r.filterIndex = FilterIndex;
  r.defaultExt = DefaultExt;
  r.initialDir = InitialDir;
  r.fileName = FileName;
  return r;
}

bool TOpenDialog::Execute() {
  QString chosen;
  if (!fileDialogs().open(request(), chosen))
    return false;
  FileName = chosen;
  return true;
}

bool TSaveDialog::Execute() {
  QString chosen;
  if (!fileDialogs().save(request(), chosen))
    return false;
  // The default extension is added to a name typed without one.
  QString ext = DefaultExt.startsWith('.') ? DefaultExt.mid(1) : DefaultExt;
  if (!ext.isEmpty()) {
    QString base = chosen.section('/', -1);
    if (!base.contains('.'))
      chosen += "." + ext;
  }
  FileName = chosen;
  return true;
}

bool TOpenDialog::setProperty(const QString &name, const DfmValue &value) {
  if (is(name, "FileName"))
    FileName = value.text;
  else if (is(name, "Filter"))
    Filter = value.text;
  else if (is(name, "FilterIndex"))
    FilterIndex = value.toInt();
  else if (is(name, "DefaultExt"))
    DefaultExt = value.text;
  else if (is(name, "InitialDir"))
    InitialDir = value.text;
  else if (is(name, "Title"))
    Title = value.text;
  else if (is(name, "Options"))
    return true;
  else
    return TComponent::setProperty(name, value);
  return true;
}

bool TColorDialog::Execute() {
  QColor c = toQColor(Color);
  if (!colorDialogs().choose(c))
    return false;
  Color = fromQColor(c);
  return true;
}

bool TColorDialog::setProperty(const QString &name, const DfmValue &value) {
  if (is(name, "Color")) {
    TColor c;
    if (colorFromText(value.kind == DfmValue::Number ? QString::number(value.number) : value.text, c))
      Color = c;
    return true;
  }
  if (is(name, "Options") || is(name, "CustomColors.Strings"))
    return true;
  return TComponent::setProperty(name, value);
}

bool TPrintDialog::setProperty(const QString &name, const DfmValue &value) {
  if (is(name, "Options") || is(name, "Copies") || is(name, "MinPage") || is(name, "MaxPage"))
    return true;
  return TComponent::setProperty(name, value);
}
