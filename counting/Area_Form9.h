#pragma once
// The area tool: the counting workspace with an area mode, in which the user drags a rectangle
// over the picture in a chosen hatch and colour and reads its calibrated area. Clicks count only
// in counting mode ("Click Data"); "Draw areas" goes back to the area mode.
#include "counting/area_rectangle.h"
#include "counting/counting_controls.h"
#include "frame/tool_window.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/strings.h"
#include <QPoint>
#include <memory>

class CountingWorkspace;
class DataTable;

class TForm9 : public TForm, public ToolWindow, public CountingControls {
  VCL_CLASS(TForm9)
public:
  explicit TForm9(TComponent *AOwner);
  ~TForm9() override;

  // The area tool's own controls; the shared ones come with CountingControls.
  TImage *Image1, *ImagePemdal, *ImageOrvel;
  TLabel *LabelCabecera, *Label14;
  TPanel *Panel1, *PanelLineEdition, *PanelFix, *PanelArrows;
  TSpeedButton *ClearBrush, *CrossBrush, *BDiagonalBrush, *VerticalBrush, *HorizontalBrush, *ClearR;
  TEdit *Edit6;
  TColorDialog *ColorDialog1;
  TBitBtn *BtnFix, *BtnCircles;
  TButton *BorrarYRepintar, *Calibration, *BtnClearEdits, *AddToList, *BtnPrint, *BtnExcel;
  // Printing
  TRichEdit *RPrint;
  TPrintDialog *PrintDialog1;
  // Mode: area (RBCuadrados) or counting (RBCounter); neither at start.
  TRadioButton *RBCuadrados, *RBCounter, *RBIn;
  // The drawing hatch (RBFin: none) and the remembered hatch RB1 to RB5.
  TRadioButton *RBDrawClear, *RBDrawCross, *RBDrawDiagonal, *RBDrawHorizontal, *RBDrawVertical, *RBFin;
  TRadioButton *RB1, *RB2, *RB3, *RB4, *RB5;
  // AreaRectangle: the press corner (Edit11, Edit12) and the release corner (Edit13, Edit14).
  TEdit *Edit11, *Edit12, *Edit13, *Edit14;
  // The calibration's pixel length and real length as the last area used them.
  TEdit *EditHipotenusa, *EditRealLong;

  void FormCreate(TComponent *Sender);
  void ImageCirculosClick(TComponent *Sender);
  void ImageCirculosMouseDown(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ImageCirculosMouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void ImageCirculosMouseUp(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void BtnEscaladoClick(TComponent *Sender);
  void BtnPantallaClick(TComponent *Sender);
  // The hatch panel.
  void ClearBrushClick(TComponent *Sender);
  void CrossBrushClick(TComponent *Sender);
  void BDiagonalBrushClick(TComponent *Sender);
  void HorizontalBrushClick(TComponent *Sender);
  void VerticalBrushClick(TComponent *Sender);
  void ClearRClick(TComponent *Sender);
  void BtnClearEditsClick(TComponent *Sender);
  void Edit6Click(TComponent *Sender);
  void Edit6Change(TComponent *Sender);
  // The modes, the area and the redraw.
  void BtnFixClick(TComponent *Sender);
  void BtnCirclesClick(TComponent *Sender);
  void CalibrationClick(TComponent *Sender);
  void BorrarYRepintarClick(TComponent *Sender);
  void FormKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  // The table's output and the logos.
  void BtnPrintClick(TComponent *Sender);
  void BtnExcelClick(TComponent *Sender);
  void ImagePemdalClick(TComponent *Sender);
  void ImageOrvelClick2(TComponent *Sender);
  void ImagePemdalMouseEnter(TComponent *Sender);
  void ImageOrvelMouseEnter2(TComponent *Sender);

  bool queryEndProgram() override;
  // A data file named at start, read as "Open file" reads it; false when refused or broken.
  bool takeHandedOverFile(const QByteArray &bytes, const QString &path);

private:
  void bindEvents();
  // The moves of BtnPantalla: the right-hand panels to the screen's right edge, and what they
  // would cover out from under them.
  void layOutForScreen();
  // The steps every hatch button shares; ClearBrush asks its question in more cases.
  void chooseHatch(AreaHatch hatch, bool askWhenUnsaved);
  // Area mode: the hatch panel and "Click Data" shown, the marks panel and undo hidden.
  void enterAreaMode();
  // DrawAreaRect: the rubber band (not-xor) or the final rectangle (copy) from a to b.
  void DrawAreaRect(TPenMode mode, QPoint a, QPoint b);
  // The hatch whose drawing radio button is on, and whose remembered one is on; false when none.
  bool drawingHatch(AreaHatch &hatch) const;
  bool rememberedHatch(AreaHatch &hatch) const;
  // The stored rectangle drawn again in copy mode with the remembered hatch; nothing without one.
  void drawStoredRectangle(TColor penColor);
  std::unique_ptr<DataTable> Table;
  std::unique_ptr<CountingWorkspace> Workspace;
  QPoint Origin, EndPoint;
  bool Drawing = false;
};

extern TForm9 *Form9;
