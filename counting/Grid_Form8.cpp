#include "counting/Grid_Form8.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8(TComponent *AOwner) : TForm(AOwner, "Grid_Form8") {
  finishCreate();
}
