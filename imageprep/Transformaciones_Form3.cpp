#include "imageprep/Transformaciones_Form3.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(TComponent *AOwner) : TForm(AOwner, "Transformaciones_Form3") {
  finishCreate();
}
