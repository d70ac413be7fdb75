#pragma once
#include "vcl/forms.h"

class TForm7 : public TForm {
  VCL_CLASS(TForm7)
public:
  explicit TForm7(TComponent *AOwner);
};

extern TForm7 *Form7;
