#pragma once
#include "vcl/forms.h"

class TForm8 : public TForm {
  VCL_CLASS(TForm8)
public:
  explicit TForm8(TComponent *AOwner);
};

extern TForm8 *Form8;
