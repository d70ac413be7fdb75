#pragma once
// The simple counter: every click on the picture counts one object into the current data row of
// the table and leaves a mark where it fell.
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
#include <memory>

class CountingWorkspace;
class DataTable;

class TForm7 : public TForm, public ToolWindow, public CountingControls {
  VCL_CLASS(TForm7)
public:
  explicit TForm7(TComponent *AOwner);
  ~TForm7() override;

  // The simple counter's own controls; the shared ones come with CountingControls.
  TImage *Image1, *Image6, *ImagePemdal, *ImageOrvel;
  TPanel *Panel1, *PanelCalibration;
  TButton *BorrarListas, *BtnCalibration, *BtnPrint, *BtnExcel;
  // Printing
  TRichEdit *RPrint;
  TPrintDialog *PrintDialog1;

  void FormCreate(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void ImageCirculosMouseMove(TComponent *Sender, TShiftState Shift, int X, int Y);
  void BorrarListasClick(TComponent *Sender);
  void BtnCalibrationClick(TComponent *Sender);
  void BtnEscaladoClick(TComponent *Sender);
  void BtnPantallaClick(TComponent *Sender);
  void BtnPrintClick(TComponent *Sender);
  void BtnExcelClick(TComponent *Sender);
  void ImagePemdalClick2(TComponent *Sender);
  void ImageOrvelClick2(TComponent *Sender);
  void ImagePemdalMouseEnter(TComponent *Sender);
  void ImageOrvelMouseEnter2(TComponent *Sender);

  // Ending the program asks first while data is unsaved.
  bool queryEndProgram() override;

  // A data file named at start, handed over by the welcome window as the bytes it read and its
  // path: the same checks as "Open file", then the table, title, file buffer, file path and saved flag are
  // filled as "Open file" fills them. A refused or broken file shows its message and changes nothing; false.
  bool takeHandedOverFile(const QByteArray &bytes, const QString &path);

private:
  void bindEvents();
  // The moves of BtnPantalla: the right-hand panels to the screen's right edge, and what they
  // would cover out from under them.
  void layOutForScreen();
  std::unique_ptr<CountingWorkspace> Workspace;
  std::unique_ptr<DataTable> Table;
};

extern TForm7 *Form7;
