#pragma once
#include "vcl/forms.h"

class TForm3 : public TForm {
  VCL_CLASS(TForm3)
public:
  explicit TForm3(TComponent *AOwner);
};

extern TForm3 *Form3;
