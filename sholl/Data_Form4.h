#pragma once
#include "vcl/forms.h"

class TForm4 : public TForm {
  VCL_CLASS(TForm4)
public:
  explicit TForm4(TComponent *AOwner);
};

extern TForm4 *Form4;
