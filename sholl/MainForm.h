#pragma once
// The Sholl window: concentric circles on a transparent overlay over the image. In placement mode the
// user drags the circles onto the cell body and sets their number, width and colour; in counting
// mode every click on the overlay counts in the band of the circle it lies nearest, into the current
// row of the data window created with this window.
#include "counting/mark_panel.h"
#include "frame/tool_window.h"
#include "sholl/data_window_link.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include <array>
#include <functional>
#include <memory>

class TForm1 : public TForm, public ToolWindow, public MarkControls {
  VCL_CLASS(TForm1)
public:
  explicit TForm1(TComponent *AOwner);
  ~TForm1() override;

  // The data window created with this window; set by whoever creates the pair.
  void setDataWindow(TForm *window) { DataWindow.attach(window); }
  TForm *dataWindow() const { return DataWindow.window(); }

  // Image area and title band
  TImage *Image1, *Image2, *Image6, *Image25, *ImageMoveCirculo, *ImageUnDo, *ImageArrows;
  TLabel *LabelMorvane, *LabelCabecera, *LabelImageFile, *LabelCell;
  // The logos; the institute's panel frames its logo and links as the logo does.
  TImage *Image22, *ImageOrvel;
  TPanel *PanelQDR, *PanelOrvel;
  // Placement mode and line design
  TPanel *Panel10, *PanelTransform, *PanelPrincipal, *PanelLineEdition, *PanelFix, *PanelArrows, *PanelUndo,
      *PanelLabel, *PanelClose, *PanelAbajo, *Panel1;
  TEdit *CircleNum, *PenSize, *Edit6, *EditImageFile;
  TUpDown *UpDown1, *UpDown2;
  TColorDialog *ColorDialog1;
  TBitBtn *BtnCircles, *BtnFix;
  TButton *BtnAbrir, *OpenTransformForm, *BtnData, *ButtonClose, *BtnClear;
  TOpenDialog *OpenDialog2;
  TMainMenu *MainMenu1;
  // Hidden state
  TRadioButton *RBSholl, *RBCounter, *RBF4A;
  TLabel *LabelX, *LabelY, *LabelCellNum;
  std::array<TEdit *, 7> BandCounters; // Edit11 to Edit17
  TListBox *ListBox1;
  TButton *BtnBorraImagenCirculos, *BtnRestaurarCirculos, *BtnCalibration, *BtnDataUP, *BorrarListas,
      *BtnEscalado, *BtnPantalla;
  // Stands for the circles while they are dragged; made by the first show.
  TPanel *DragHandle = nullptr;

  // Creation and show, placement
  void FormCreate(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void ApplicationMessageHook(TMsg &Msg, bool &Handled);
  void DragCircleOverlay(TControl *Overlay);
  void FormKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  void ImageCirculosMouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void FormMouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void BtnFixClick(TComponent *Sender);
  void BtnCirclesClick(TComponent *Sender);
  void UpDown1Click(TComponent *Sender, TUDBtnType Button);
  void UpDown2Click(TComponent *Sender, TUDBtnType Button);
  void CircleNumChange(TComponent *Sender);
  void CircleNumExit(TComponent *Sender);
  void Edit6Click(TComponent *Sender);
  void Edit6Change(TComponent *Sender);
  void BtnBorraImagenCirculosClick(TComponent *Sender);
  void BtnRestaurarCirculosClick(TComponent *Sender);
  void BtnCalibrationClick(TComponent *Sender);
  void BtnEscaladoClick(TComponent *Sender);
  void BtnPantallaClick(TComponent *Sender);
  // Counting
  void ImageCirculosClick(TComponent *Sender);
  void ImageUnDoClick(TComponent *Sender);
  void BtnDataUPClick(TComponent *Sender);
  void BorrarListasClick(TComponent *Sender);
  void BtnClearClick(TComponent *Sender);
  // Window
  void BtnAbrirClick(TComponent *Sender);
  void BtnDataClick(TComponent *Sender);
  void BtnDataMouseEnter(TComponent *Sender);
  void ButtonCloseClick(TComponent *Sender);
  void OpenTransformFormClick(TComponent *Sender);
  // Links
  void Image22Click(TComponent *Sender);
  void ImageOrvelClick(TComponent *Sender);
  void PanelOrvelClick(TComponent *Sender);
  void Image22MouseEnter(TComponent *Sender);
  void ImageOrvelMouseEnter(TComponent *Sender);
  void PanelOrvelMouseEnter(TComponent *Sender);

  // Ending the program asks first while the data window holds unsaved data.
  bool queryEndProgram() override;

private:
  void bindEvents();
  void takeComponents();
  // The moves of BtnPantalla: the banner across the screen, the Close panel and the data button to
  // its right edge, the strip below the image area down to its bottom.
  void layOutForScreen();
  void paintImageFrame();
  // The title bar's close runs the Close button.
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  // Back to placement mode after a data set ended (the circles drawn afresh, marks gone).
  void returnToPlacement();
  // Placement mode after Clear or an opened image.
  void resetToPlacement(bool clearFirst);
  int bandCount(int band) const;
  int bandTotal() const;
  int ask(const QString &text, int flags);
  // "Data changed. Do you want to save?" while the data window holds unsaved data; `save` saves
  // on Yes. False when the operation must stop.
  bool saveDataBeforeDiscarding(const std::function<void()> &save);
  // The window no longer takes part in the drag of the circles.
  void forgetWindow();
  DataWindowLink DataWindow;
  // The mark panel: BitBtn1Click, BitBtn2Click, Edit2Click, Edit3Change and UpDown3Click.
  std::unique_ptr<MarkPanel> marks_;
  int circleCount_;
  bool closing_ = false;
};

extern TForm1 *Form1;
