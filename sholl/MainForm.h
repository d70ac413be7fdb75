#pragma once
#include "vcl/forms.h"

class TForm1 : public TForm {
  VCL_CLASS(TForm1)
public:
  explicit TForm1(TComponent *AOwner);
};

extern TForm1 *Form1;
