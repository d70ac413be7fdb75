#include "vcl/register.h"
#include "vcl/comctrls.h"
#include "vcl/dfm.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/scrollbar.h"
#include "vcl/stdctrls.h"

template <class T> static void add(const char *name) {
  registerComponentClass(name, [](TComponent *owner) -> TComponent * { return new T(owner); });
}

void registerStandardComponents() {
  static bool done = false;
  if (done)
    return;
  done = true;
  add<TButton>("TButton");
  add<TBitBtn>("TBitBtn");
  add<TSpeedButton>("TSpeedButton");
  add<TLabel>("TLabel");
  add<TEdit>("TEdit");
  add<TRadioButton>("TRadioButton");
  add<TCheckBox>("TCheckBox");
  add<TListBox>("TListBox");
  add<TComboBox>("TComboBox");
  add<TPanel>("TPanel");
  add<TGroupBox>("TGroupBox");
  add<TImage>("TImage");
  add<TTimer>("TTimer");
  add<TStringGrid>("TStringGrid");
  add<TUpDown>("TUpDown");
  add<TScrollBar>("TScrollBar");
  add<TMemo>("TMemo");
  add<TRichEdit>("TRichEdit");
  add<TMainMenu>("TMainMenu");
  add<TPopupMenu>("TPopupMenu");
  add<TMenuItem>("TMenuItem");
  add<TOpenDialog>("TOpenDialog");
  add<TSaveDialog>("TSaveDialog");
  add<TColorDialog>("TColorDialog");
  add<TPrintDialog>("TPrintDialog");
}
