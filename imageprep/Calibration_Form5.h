#pragma once
// The calibration window: a line drawn over a calibration picture gives the pixel length that,
// with the real length and unit typed beside it, calibrates the measuring tools.
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include <QPoint>

class TForm5 : public TForm {
  VCL_CLASS(TForm5)
public:
  explicit TForm5(TComponent *AOwner);

  TLabel *Label14;
  TMemo *Memo1;
  TButton *BtnAbrir;
  TOpenDialog *OpenDialog2;
  // Image3 shows the picture stretched over the image area; Image2, the drawing layer, lies
  // exactly over it and lets the picture show through its white.
  TImage *Image3, *Image2;
  TBitBtn *BitBtn2, *BitBtn1;
  TButton *Button1;
  TEdit *Edit6;
  TColorDialog *ColorDialog1;
  TEdit *Edit1;
  TComboBox *ComboBox1;
  TLabel *LabelOri, *LabelEnd;
  // Two independent flags (they sit in different containers): origin set, end set.
  TRadioButton *RadioButton1, *RadioButton2;
  TEdit *Edit11, *Edit12, *Edit13, *Edit14;
  TEdit *EditHipotenuse;
  TLabel *LabelX, *LabelY;
  TButton *BtnBorrarImage, *BtnEscalado;

  // From the press that sets the origin until the release.
  bool Drawing = false;
  QPoint Origin;
  // The end of the rubber-band line while the button is held.
  QPoint EndPoint;

  void FormCreate(TComponent *Sender);
  void BtnAbrirClick(TComponent *Sender);
  void Image2MouseDown(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image2MouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void Image2MouseUp(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Edit6Click(TComponent *Sender);
  void BitBtn2Click(TComponent *Sender);
  void BitBtn1Click(TComponent *Sender);
  void Button1Click(TComponent *Sender);
  void BtnBorrarImageClick(TComponent *Sender);
  void BtnEscaladoClick(TComponent *Sender);

  // Sets the drawing layer's pen mode and the chosen colour, then draws from Origin to the point.
  void DrawLine(TPenMode Mode, QPoint Point);

private:
  void bindEvents();
  // Completes the line at a release point: the end point, its marker and the pixel length.
  void setEndPoint(int X, int Y);
};

extern TForm5 *Form5;
