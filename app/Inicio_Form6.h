#pragma once
// The welcome window: the program's main window and the launcher of the measuring tools.
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include <QByteArray>

class TForm6 : public TForm {
  VCL_CLASS(TForm6)
public:
  explicit TForm6(TComponent *AOwner);

  TLabel *Label14, *Label1;
  TBitBtn *BitBtn1, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn3;
  TPanel *Panel1;
  TTimer *Timer1;
  TButton *ButtonClose, *BtnMessage, *Registro, *BtnEscalado;
  TListBox *ListBox1;
  TEdit *Edit1, *EditHipotenuse;
  TRadioButton *RBSholl, *RBCounter, *RBGrid, *RBArea;
  TImage *ImagePemdal, *ImageOrvel;
  TMainMenu *MainMenu1;
  TMenuItem *FirstAuthor1, *SecondAuthor1;

  void FormCreate(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void Timer1Timer(TComponent *Sender);
  void BitBtn1Click(TComponent *Sender);
  void BitBtn4Click(TComponent *Sender);
  void BitBtn5Click(TComponent *Sender);
  void BitBtn6Click(TComponent *Sender);
  void BitBtn3Click(TComponent *Sender);
  void ButtonCloseClick(TComponent *Sender);
  void BtnMessageClick(TComponent *Sender);
  void RegistroClick(TComponent *Sender);
  void BtnEscaladoClick(TComponent *Sender);
  void ImagePemdalClick(TComponent *Sender);
  void ImageOrvelClick(TComponent *Sender);
  void FirstAuthor1Click(TComponent *Sender);
  void SecondAuthor1Click(TComponent *Sender);
  void ImagePemdalMouseEnter(TComponent *Sender);
  void ImageOrvelMouseEnter(TComponent *Sender);

private:
  void bindEvents();
  // Launch step 2: the curtain stops where it stands.
  void stopCurtain();
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  // The hand-off to each tool: its launcher runs and its new window reads HandOffList.
  void handOverToSholl();
  void handOverToCounter();
  void handOverToGrid();
  void handOverToArea();
  // The window a file was handed to comes in front once this window, shown after it, is active.
  void FormActivate(TComponent *Sender);
  TForm *handedOverWindow_ = nullptr;
  // The bytes of the file named at start: the tool's reader checks them whole, as "Open file"
  // does, where the lines in ListBox1 have already lost what could not be decoded.
  QByteArray handedOverBytes_;
  bool endConfirmed_ = false;
};

extern TForm6 *Form6;
