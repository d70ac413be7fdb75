#include "vcl/dialogs.h"
#include "vcl/os/seams.h"

FileDialogRequest TOpenDialog::request() const {
  FileDialogRequest r;
  r.title = Title;
  r.filter = Filter;
  r.filterIndex = FilterIndex;
  r.defaultExt = DefaultExt;
  r.initialDir = InitialDir;
  r.fileName = FileName;
  r.overwritePrompt = OverwritePrompt;
  r.fileMustExist = FileMustExist;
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
  // The dialog itself adds the default extension before it checks for an existing file; this
  // only completes a name handed back without one.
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
  if (propertyIs(name, "FileName"))
    FileName = value.text;
  else if (propertyIs(name, "Filter"))
    Filter = value.text;
  else if (propertyIs(name, "FilterIndex"))
    FilterIndex = value.toInt();
  else if (propertyIs(name, "DefaultExt"))
    DefaultExt = value.text;
  else if (propertyIs(name, "InitialDir"))
    InitialDir = value.text;
  else if (propertyIs(name, "Title"))
    Title = value.text;
  else if (propertyIs(name, "Options")) {
    OverwritePrompt = value.items.contains("ofOverwritePrompt");
    FileMustExist = value.items.contains("ofFileMustExist");
  } else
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
  if (propertyIs(name, "Color")) {
    TColor c;
    if (colorFromText(value.asText(), c))
      Color = c;
    return true;
  }
  if (propertyIs(name, "Options") || propertyIs(name, "CustomColors.Strings"))
    return true;
  return TComponent::setProperty(name, value);
}

bool TPrintDialog::setProperty(const QString &name, const DfmValue &value) {
  if (propertyIs(name, "Options") || propertyIs(name, "Copies") || propertyIs(name, "MinPage") ||
      propertyIs(name, "MaxPage"))
    return true;
  return TComponent::setProperty(name, value);
}
