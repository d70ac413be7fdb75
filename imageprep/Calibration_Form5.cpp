#include "imageprep/Calibration_Form5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(TComponent *AOwner) : TForm(AOwner, "Calibration_Form5") { finishCreate(); }
