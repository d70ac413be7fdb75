/*
 * Open, save, colour and print dialog components. Execute hands the settings to the platform seams
 * (fileDialogs, colorDialogs) and copies the chosen value back only when the choice is confirmed,
 * so FileName or Color stays unchanged on a cancel. Each setProperty tries its class's property
 * table first and otherwise falls back to TComponent's.
 */
#include "vcl/dialogs.h"
#include "vcl/os/seams.h"
#include "vcl/property_values.h"

// Gathers the dialog's settings for the file-dialog seam; TSaveDialog::Execute uses the same
// request.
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

static const Property<TOpenDialog> openDialogProperties[] = {
    {"FileName", [](TOpenDialog &d, const DfmValue &v) { d.FileName = v.text; }},
    {"Filter", [](TOpenDialog &d, const DfmValue &v) { d.Filter = v.text; }},
    {"FilterIndex", [](TOpenDialog &d, const DfmValue &v) { d.FilterIndex = v.toInt(); }},
    {"DefaultExt", [](TOpenDialog &d, const DfmValue &v) { d.DefaultExt = v.text; }},
    {"InitialDir", [](TOpenDialog &d, const DfmValue &v) { d.InitialDir = v.text; }},
    {"Title", [](TOpenDialog &d, const DfmValue &v) { d.Title = v.text; }},
    {"Options",
     [](TOpenDialog &d, const DfmValue &v) {
       // Each flag is true only when the set names it; any other option in the set is ignored.
       d.OverwritePrompt = v.items.contains("ofOverwritePrompt");
       d.FileMustExist = v.items.contains("ofFileMustExist");
     }},
};

bool TOpenDialog::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, openDialogProperties, name, value) || TComponent::setProperty(name, value);
}

bool TColorDialog::Execute() {
  // The TColor is converted to a QColor for the seam, and the confirmed choice is converted back.
  QColor c = toQColor(Color);
  if (!colorDialogs().choose(c))
    return false;
  Color = fromQColor(c);
  return true;
}

static const Property<TColorDialog> colorDialogProperties[] = {
    {"Color", [](TColorDialog &d, const DfmValue &v) { readColor(v, d.Color); }},
    {"Options"},
    {"CustomColors.Strings"},
};

bool TColorDialog::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, colorDialogProperties, name, value) || TComponent::setProperty(name, value);
}

static const Property<TPrintDialog> printDialogProperties[] = {
    {"Options"},
    {"Copies"},
    {"MinPage"},
    {"MaxPage"},
};

bool TPrintDialog::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, printDialogProperties, name, value) || TComponent::setProperty(name, value);
}
