#pragma once
#include "vcl/forms.h"

class TForm2 : public TForm {
  VCL_CLASS(TForm2)
public:
  explicit TForm2(TComponent *AOwner);
};

extern TForm2 *Form2;
