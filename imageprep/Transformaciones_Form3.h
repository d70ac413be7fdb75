#pragma once
// The transform palette: mirror, negative, gray scale, edges and restore for the picture of the
// tool window that opened it, and the way to the brightness and contrast window.
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

class TForm3 : public TForm {
  VCL_CLASS(TForm3)
public:
  explicit TForm3(TComponent *AOwner);

  TButton *FlipH, *FlipV, *Button1, *Button4, *Button6, *Button3, *Button2;
  TPanel *Panel11, *Panel16;
  TImage *Image24, *Image19;

  void FlipHClick(TComponent *Sender);
  void FlipVClick(TComponent *Sender);
  void Button4Click(TComponent *Sender);
  void Button6Click(TComponent *Sender);
  void Button3Click(TComponent *Sender);
  void Image24Click(TComponent *Sender);
  void Button1Click(TComponent *Sender);
  void Button2Click(TComponent *Sender);

private:
  void bindEvents();
};

extern TForm3 *Form3;
