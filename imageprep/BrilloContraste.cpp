#include "imageprep/BrilloContraste.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(TComponent *AOwner) : TForm(AOwner, "BrilloContraste") {
  finishCreate();
}
