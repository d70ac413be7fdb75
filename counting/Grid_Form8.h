#pragma once
// The grid counter: the counting workspace with a square grid of lines over the picture, as an aid
// for counting; every click counts wherever it falls.
#include "counting/counting_controls.h"
#include "frame/tool_window.h"
#include "vcl/comctrls.h"
#include "vcl/forms.h"
#include "vcl/strings.h"
#include <memory>

class CountingWorkspace;
class TPrintDialog;
class TRichEdit;
class DataTable;

class TForm8 : public TForm, public ToolWindow, public CountingControls {
  VCL_CLASS(TForm8)
public:
  explicit TForm8(TComponent *AOwner);
  ~TForm8() override;

  // The grid counter's own controls; the shared ones come with CountingControls.
  TImage *Image1, *ImagePemdal, *ImageOrvel;
  TPanel *Panel1, *PanelLineEdition;
  // The line design: number N (hidden edit), width and colour swatch.
  TEdit *CircleNum, *PenSize, *Edit6;
  TUpDown *UpDown1, *UpDown2;
  TColorDialog *ColorDialog1;
  TBitBtn *BtnGrid;
  TButton *BorrarYRepintar, *BtnCalibration, *ButtonPrint, *BtnExcel;
  // Printing
  TRichEdit *RPrint;
  TPrintDialog *PrintDialog1;

  void FormCreate(TComponent *Sender);
  void ImageCirculosMouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void BtnCalibrationClick(TComponent *Sender);
  void BtnEscaladoClick(TComponent *Sender);
  void BtnPantallaClick(TComponent *Sender);
  // The grid and its line controls.
  void BtnGridClick(TComponent *Sender);
  void BorrarYRepintarClick(TComponent *Sender);
  void UpDown2Click(TComponent *Sender, TUDBtnType Button);
  void UpDown1Click(TComponent *Sender, TUDBtnType Button);
  void CircleNumChange(TComponent *Sender);
  void Edit6Click(TComponent *Sender);
  void Edit6Change(TComponent *Sender);
  // The table on paper, with the title, the file and the means; the table into a spreadsheet.
  void ButtonPrintClick(TComponent *Sender);
  void BtnExcelClick(TComponent *Sender);
  // The logos open their pages; here the pointer stays the arrow over them.
  void ImagePemdalClick(TComponent *Sender);
  void ImageOrvelClick(TComponent *Sender);

  bool queryEndProgram() override;
  // A data file named at start, read as "Open file" reads it; false when refused or broken.
  bool takeHandedOverFile(const QByteArray &bytes, const QString &path);

private:
  void bindEvents();
  // The moves of BtnPantalla: the right-hand panels to the screen's right edge, and what they
  // would cover out from under them.
  void layOutForScreen();
  // With marks in the current data set the whole overlay is rebuilt, otherwise the grid alone.
  void redrawAfterLineChange();
  std::unique_ptr<DataTable> Table;
  std::unique_ptr<CountingWorkspace> Workspace;
};

extern TForm8 *Form8;
