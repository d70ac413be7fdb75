#include "counting/counting_workspace.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "imageprep/calibration_values.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace {

constexpr int kValueColumn = 1;
constexpr int kLabelColumn = 0;
constexpr int kImageColumn = 2;

} // namespace

CountingWorkspace::CountingWorkspace(TForm &window, TButton *repaintAction)
    : window_(window), repaintAction_(repaintAction), markSize_(kDesignMarkSize) {
  Image2 = window.findComponent<TImage>("Image2");
  ImageCirculos = window.findComponent<TImage>("ImageCirculos");
  Image25 = window.findComponent<TImage>("Image25");
  LabelX = window.findComponent<TLabel>("LabelX");
  LabelY = window.findComponent<TLabel>("LabelY");
  LabelCellNum = window.findComponent<TLabel>("LabelCellNum");
  LabelCell = window.findComponent<TLabel>("LabelCell");
  LabelImageFile = window.findComponent<TLabel>("LabelImageFile");
  ListBox2 = window.findComponent<TListBox>("ListBox2");
  ListBox3 = window.findComponent<TListBox>("ListBox3");
  EditImageFile = window.findComponent<TEdit>("EditImageFile");
  Edit2 = window.findComponent<TEdit>("Edit2");
  Edit3 = window.findComponent<TEdit>("Edit3");
  PanelUndo = window.findComponent<TPanel>("PanelUndo");
  PanelTransform = window.findComponent<TPanel>("PanelTransform");
  RBsaved = window.findComponent<TRadioButton>("RBsaved");
  RBRectangle = window.findComponent<TRadioButton>("RBRectangle");
  RBEllipse = window.findComponent<TRadioButton>("RBEllipse");
  StringGrid1 = window.findComponent<TStringGrid>("StringGrid1");
  BtnMean = window.findComponent<TButton>("BtnMean");
  BtnDataUP = window.findComponent<TButton>("BtnDataUP");
  BtnSalvarLista = window.findComponent<TButton>("BtnSalvarLista");
  OpenDialog2 = window.findComponent<TOpenDialog>("OpenDialog2");
  ColorDialog2 = window.findComponent<TColorDialog>("ColorDialog2");
  markSize_ = markSizeFromText(Edit3->Text(), kDesignMarkSize).size;
}

int CountingWorkspace::ask(const QString &text, int flags) {
  return Application->MessageBox(text, "Morvane", flags);
}

void CountingWorkspace::openImage() {
  const bool asked = ListBox2->Items().Count() > 0;
  if (asked && ask("Opening a new image finalizes the values of Data " + LabelCellNum->Caption() +
                       ". Do you want to continue?",
                   MB_YESNO) != IDYES)
    return;
  if (!OpenDialog2->Execute())
    return;
  if (asked)
    BtnDataUP->Click();
  const QString path = OpenDialog2->FileName;
  // Read into a picture of its own first: a file that cannot be read raises here and leaves the
  // shown picture, its restore copy and its name as they were.
  TPicture loaded;
  loaded.LoadFromFile(path);
  Image2->Picture().Assign(loaded);
  Image25->Picture().Assign(loaded);
  PanelTransform->setVisible(path.contains("bmp", Qt::CaseSensitive));
  repaintAction_->Click();
  EditImageFile->setVisible(true);
  EditImageFile->setText(ExtractFileName(path));
  LabelImageFile->setVisible(true);
}

void CountingWorkspace::countClick() {
  // Everything that can fail is read first, so that a count that cannot complete changes nothing.
  const int lastRow = StringGrid1->RowCount() - 1;
  const QString valueText = StringGrid1->Cells(kValueColumn, lastRow);
  const int value = valueText.isEmpty() ? 0 : StrToInt(valueText);
  const int n = StrToInt(LabelCellNum->Caption());
  const int x = StrToInt(LabelX->Caption());
  const int y = StrToInt(LabelY->Caption());

  RBsaved->setChecked(false);
  StringGrid1->setCells(kValueColumn, lastRow, IntToStr(value + 1LL));
  PanelUndo->setVisible(true);
  // The table grows to the current row when needed (before its cells are written) and never
  // shrinks under a click.
  if (StringGrid1->RowCount() < n + 1)
    StringGrid1->setRowCount(n + 1);
  StringGrid1->setCells(kLabelColumn, n, Trim(LabelCell->Caption()));
  StringGrid1->setCells(kImageColumn, n, EditImageFile->Text());
  StringGrid1->setRow(StringGrid1->RowCount() - 1);

  const MarkStyle style = markStyle();
  TCanvas &canvas = ImageCirculos->Canvas();
  prepareMarkPen(canvas, style);
  ListBox2->Items().Add(LabelX->Caption());
  ListBox3->Items().Add(LabelY->Caption());
  drawMark(canvas, x, y, style);
  // The statistics come last: a table whose other rows they cannot read reports it, but the count
  // itself has completed.
  BtnMean->Click();
}

void CountingWorkspace::recordPointer(int x, int y) {
  LabelX->setCaption(IntToStr(x));
  LabelY->setCaption(IntToStr(y));
  ImageCirculos->setCursor(crCross);
}

void CountingWorkspace::nextRow() {
  const int n = StrToInt(LabelCellNum->Caption());
  LabelCell->setCaption("Data " + IntToStr(n + 1LL));
  LabelCellNum->setCaption(IntToStr(n + 1LL));
  ListBox2->Items().Clear();
  ListBox3->Items().Clear();
  PanelUndo->setVisible(false);
  StringGrid1->setRowCount(StringGrid1->RowCount() + 1);
}

void CountingWorkspace::clearOverlay(OverlayClear part) {
  TCanvas &canvas = ImageCirculos->Canvas();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  const int w = ImageCirculos->Width(), h = ImageCirculos->Height();
  if (part == OverlayClear::Whole)
    canvas.Rectangle(0, 0, w, h);
  else
    canvas.Rectangle(2, 2, w - 1, h - 1);
  ImageCirculos->Invalidate();
}

void CountingWorkspace::tellNothingToClear() {
  ask("There is no data to clear", MB_OK);
}

int CountingWorkspace::askToKeepRow() {
  return ask("This will delete the " + Trim(LabelCell->Caption()) +
                 " values. Do you want to keep them in the Data list?",
             MB_YESNOCANCEL);
}

void CountingWorkspace::emptyLastRow() {
  const int lastRow = StringGrid1->RowCount() - 1;
  for (int col = 0; col < StringGrid1->ColCount(); ++col)
    StringGrid1->setCells(col, lastRow, QString());
}

bool CountingWorkspace::saveBeforeDiscarding() {
  if (RBsaved->Checked())
    return true;
  const int answer = ask("Data changed. Do you want to save?", MB_YESNOCANCEL);
  if (answer == IDNO)
    return true;
  if (answer != IDYES)
    return false;
  BtnSalvarLista->Click();
  // A save that did not happen (dialog cancelled, write failed) counts as Cancel.
  return RBsaved->Checked();
}

void CountingWorkspace::closeWindow() {
  // Cancel, or a save that did not happen, leaves this window, its data and the image windows open.
  if (!saveBeforeDiscarding())
    return;
  if (Form2)
    Form2->Close();
  if (Form3)
    Form3->Close();
  closing_ = true;
  try {
    window_.Close();
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
}

bool CountingWorkspace::askBeforeEnding() {
  return !window_.Visible() || saveBeforeDiscarding();
}

void CountingWorkspace::showImageArea(ImageAreaDisplay (*display)(const QString &), TEdit *EditAREA,
                                      TLabel *LabelUnits, TLabel *LabelCuadrado) {
  if (!Form5 || !CalibrationLineDrawn())
    return;
  const ImageAreaDisplay shown = display(
      imageAreaText(Image2->Width(), Image2->Height(), Form5->Edit1->Text(), Form5->EditHipotenuse->Text()));
  EditAREA->setText(shown.area);
  if (shown.setUnitLabels) {
    LabelUnits->setCaption(Form5->ComboBox1->Text());
    LabelCuadrado->setCaption("2");
  }
}
