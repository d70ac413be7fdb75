#include "vcl/register.h"
#include "vcl/comctrls.h"
#include "vcl/dfm.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/scrollbar.h"
#include "vcl/stdctrls.h"
#include <set>
#include <stdexcept>

namespace {

// Registers T under the name its VCL_CLASS line gives it. A class that forgot that line would
// inherit its base's name and silently take over the base's entry, so a name seen twice fails.
template <class T> void add(std::set<QString> &seen) {
  const QString name = T::StaticClassName();
  if (!seen.insert(name).second)
    throw std::logic_error(("component class registered twice: " + name).toStdString());
  registerComponentClass(name, [](TComponent *owner) -> TComponent * { return new T(owner); });
}

} // namespace

void registerStandardComponents() {
  static bool done = false;
  if (done)
    return;
  done = true;
  std::set<QString> seen;
  add<TButton>(seen);
  add<TBitBtn>(seen);
  add<TSpeedButton>(seen);
  add<TLabel>(seen);
  add<TEdit>(seen);
  add<TRadioButton>(seen);
  add<TCheckBox>(seen);
  add<TListBox>(seen);
  add<TComboBox>(seen);
  add<TPanel>(seen);
  add<TImage>(seen);
  add<TTimer>(seen);
  add<TStringGrid>(seen);
  add<TUpDown>(seen);
  add<TScrollBar>(seen);
  add<TMemo>(seen);
  add<TRichEdit>(seen);
  add<TMainMenu>(seen);
  add<TPopupMenu>(seen);
  add<TMenuItem>(seen);
  add<TOpenDialog>(seen);
  add<TSaveDialog>(seen);
  add<TColorDialog>(seen);
  add<TPrintDialog>(seen);
}
