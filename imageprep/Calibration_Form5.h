#pragma once
#include "vcl/forms.h"

class TForm5 : public TForm {
  VCL_CLASS(TForm5)
public:
  explicit TForm5(TComponent *AOwner);
};

extern TForm5 *Form5;
