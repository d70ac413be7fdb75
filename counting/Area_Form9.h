#pragma once
#include "vcl/forms.h"

class TForm9 : public TForm {
  VCL_CLASS(TForm9)
public:
  explicit TForm9(TComponent *AOwner);
};

extern TForm9 *Form9;
