/*
 * Opens a calibration picture into Image3, lets the user draw one line on the Image2 layer above
 * it, and hands the line's pixel length to the welcome window. A press sets the origin and checks
 * RadioButton1. Moves draw a not-xor rubber band, and the release fixes the line, checks
 * RadioButton2 and fills in the end point and length. BitBtn2 clears both flags, the markers and
 * the layer. BitBtn1 lets calibrationOkOutcome decide whether to wait, show a message or confirm.
 * Edit6 chooses the line colour and redraws a stored line in it.
 */
#include "imageprep/Calibration_Form5.h"
#include "frame/busy_cursor.h"
#include "frame/window_chrome.h"
#include "imageprep/calibration_math.h"
#include "vcl/os/seams.h"
#include "vcl/sysutils.h"

TForm5 *Form5 = nullptr;

// The drawing layer's pen, set at creation and again by every clearing of the layer.
static constexpr int kLinePenWidth = 2;

// Every control is looked up by its design name before bindEvents, because the handlers reach the
// controls through these pointers.
TForm5::TForm5(TComponent *AOwner) : TForm(AOwner, "Calibration_Form5") {
  Label14 = findComponent<TLabel>("Label14");
  Memo1 = findComponent<TMemo>("Memo1");
  BtnAbrir = findComponent<TButton>("BtnAbrir");
  OpenDialog2 = findComponent<TOpenDialog>("OpenDialog2");
  Image3 = findComponent<TImage>("Image3");
  Image2 = findComponent<TImage>("Image2");
  BitBtn2 = findComponent<TBitBtn>("BitBtn2");
  BitBtn1 = findComponent<TBitBtn>("BitBtn1");
  Button1 = findComponent<TButton>("Button1");
  Edit6 = findComponent<TEdit>("Edit6");
  ColorDialog1 = findComponent<TColorDialog>("ColorDialog1");
  Edit1 = findComponent<TEdit>("Edit1");
  ComboBox1 = findComponent<TComboBox>("ComboBox1");
  LabelOri = findComponent<TLabel>("LabelOri");
  LabelEnd = findComponent<TLabel>("LabelEnd");
  RadioButton1 = findComponent<TRadioButton>("RadioButton1");
  RadioButton2 = findComponent<TRadioButton>("RadioButton2");
  Edit11 = findComponent<TEdit>("Edit11");
  Edit12 = findComponent<TEdit>("Edit12");
  Edit13 = findComponent<TEdit>("Edit13");
  Edit14 = findComponent<TEdit>("Edit14");
  EditHipotenuse = findComponent<TEdit>("EditHipotenuse");
  LabelX = findComponent<TLabel>("LabelX");
  LabelY = findComponent<TLabel>("LabelY");
  BtnBorrarImage = findComponent<TButton>("BtnBorrarImage");
  BtnEscalado = findComponent<TButton>("BtnEscalado");
  bindEvents();
  finishCreate();
}

void TForm5::bindEvents() {
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  BtnAbrir->OnClick = [this](TComponent *s) { BtnAbrirClick(s); };
  // Both images carry the mouse handlers; the drawing layer, on top, receives the events.
  for (TImage *image : {Image2, Image3}) {
    image->OnMouseDown = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
      Image2MouseDown(s, b, sh, x, y);
    };
    image->OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) {
      Image2MouseMove(s, sh, x, y);
    };
    image->OnMouseUp = [this](TComponent *s, TMouseButton b, TShiftState sh, int x, int y) {
      Image2MouseUp(s, b, sh, x, y);
    };
  }
  Edit6->OnClick = [this](TComponent *s) { Edit6Click(s); };
  BitBtn2->OnClick = [this](TComponent *s) { BitBtn2Click(s); };
  BitBtn1->OnClick = [this](TComponent *s) { BitBtn1Click(s); };
  Button1->OnClick = [this](TComponent *s) { Button1Click(s); };
  BtnBorrarImage->OnClick = [this](TComponent *s) { BtnBorrarImageClick(s); };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
}

void TForm5::FormCreate(TComponent *) {
  BtnEscalado->Click();
  // The layer's bitmap takes the image area's size as fitted above.
  TCanvas &canvas = Image2->Canvas();
  canvas.Pen.Width = kLinePenWidth;
  canvas.Pen.Color = clBlack;
}

void TForm5::BtnEscaladoClick(TComponent *) {
  // No layOut and no pictureFrame are passed, so only the table's factor applies, or a smaller one
  // at which every control shows.
  fitMaximisedWindowToScreen(*this, FittedWindow::Calibration);
}

void TForm5::BtnAbrirClick(TComponent *) {
  if (!OpenDialog2->Execute())
    return;
  // Clearing before the load removes the markers, flags and drawn line, so a new picture never
  // shows a line measured on the old one.
  BitBtn2->Click();
  // A picture that cannot be read raises here and the previous one stays.
  BusyCursor busy;
  Image3->Picture().LoadFromFile(OpenDialog2->FileName);
}

// With pmNotXor a second draw along the same segment undoes the first; pmCopy leaves the line in
// place.
void TForm5::DrawLine(TPenMode Mode, QPoint Point) {
  TCanvas &canvas = Image2->Canvas();
  canvas.Pen.Mode = Mode;
  canvas.Pen.Color = ColorDialog1->Color;
  canvas.MoveTo(Origin.x(), Origin.y());
  canvas.LineTo(Point.x(), Point.y());
}

// Only the first press after a clear acts. It puts the point in Origin, EndPoint, LabelX/LabelY
// and Edit11/Edit12, and places LabelOri by originLabelPosition. Checking RadioButton1 makes later
// presses return.
void TForm5::Image2MouseDown(TComponent *, TMouseButton, TShiftState, int X, int Y) {
  // The origin stays until Clear.
  if (RadioButton1->Checked())
    return;
  Drawing = true;
  Image2->Canvas().MoveTo(X, Y);
  Origin = EndPoint = QPoint(X, Y);
  LabelX->setCaption(IntToStr(X));
  LabelY->setCaption(IntToStr(Y));
  LabelOri->Font().setColor(Edit6->Color());
  LabelEnd->Font().setColor(Edit6->Color());
  const QPoint label = originLabelPosition(X, Y, Image2->Top());
  LabelOri->setLeft(label.x());
  LabelOri->setTop(label.y());
  LabelOri->Show();
  Edit11->setText(IntToStr(X));
  Edit12->setText(IntToStr(Y));
  RadioButton1->setChecked(true);
}

void TForm5::Image2MouseMove(TComponent *, TShiftState, int X, int Y) {
  // The coordinate labels follow the mouse whether or not a line is being drawn.
  LabelX->setCaption(IntToStr(X));
  LabelY->setCaption(IntToStr(Y));
  if (!Drawing)
    return;
  // Not-xor twice restores the layer: the old rubber band goes, the new one is drawn.
  DrawLine(pmNotXor, EndPoint);
  // For example, with the origin at (10,10) and the band at (50,20), moving to (60,30) erases
  // (10,10)-(50,20) and draws (10,10)-(60,30).
  EndPoint = QPoint(X, Y);
  DrawLine(pmNotXor, EndPoint);
}

void TForm5::Image2MouseUp(TComponent *, TMouseButton, TShiftState, int X, int Y) {
  LabelX->setCaption(IntToStr(X));
  LabelY->setCaption(IntToStr(Y));
  if (Drawing) {
    // The release point, which can differ from the last EndPoint, gets the line in copy mode.
    DrawLine(pmCopy, QPoint(X, Y));
    Drawing = false;
  }
  // A line is complete already; and a release whose press set no origin (one that began
  // outside the image area) has no line to end.
  if (RadioButton2->Checked() || !RadioButton1->Checked())
    return;
  // This runs only on the release that follows the press setting the origin.
  setEndPoint(X, Y);
}

void TForm5::setEndPoint(int X, int Y) {
  RadioButton2->setChecked(true);
  // Edit13 and Edit14 take calibrationLineEnd's end point for the image area rather than X and Y.
  // The length is then worked from the text of all four edits.
  const LineEnd end = calibrationLineEnd(X, Y, ImageArea{Image2->Top(), Image2->Width(), Image2->Height()});
  LabelEnd->setLeft(end.labelEnd.x());
  LabelEnd->setTop(end.labelEnd.y());
  LabelEnd->Show();
  Edit13->setText(IntToStr(end.end.x()));
  Edit14->setText(IntToStr(end.end.y()));
  EditHipotenuse->setText(pixelLengthText(Edit11->Text(), Edit12->Text(), Edit13->Text(), Edit14->Text()));
}

// Cancelling the dialog changes nothing. Otherwise the layer is cleared, Edit6 shows the colour as
// its background, both markers take it, and a line whose origin is in Edit11 is drawn again from
// the four edits.
void TForm5::Edit6Click(TComponent *) {
  if (!ColorDialog1->Execute())
    return;
  const TColor chosen = ColorDialog1->Color;
  BtnBorrarImage->Click();
  TCanvas &canvas = Image2->Canvas();
  Edit6->setText(QString());
  canvas.Pen.Color = chosen;
  Edit6->setColor(chosen);
  // A stored line drawn again in white would vanish on the transparent layer.
  canvas.Pen.Color = overlayPenColor(chosen);
  LabelOri->Font().setColor(chosen);
  LabelEnd->Font().setColor(chosen);
  if (!Edit11->Text().isEmpty()) {
    canvas.MoveTo(StrToInt(Edit11->Text()), StrToInt(Edit12->Text()));
    canvas.LineTo(StrToInt(Edit13->Text()), StrToInt(Edit14->Text()));
  }
}

// Fills the layer white from (2,2) to (width−1, height−1) with a 2-pixel pen, so the picture shows
// through, and leaves the pen white. Edit6Click and DrawLine set the colour again before they
// draw.
void TForm5::BtnBorrarImageClick(TComponent *) {
  TCanvas &canvas = Image2->Canvas();
  canvas.Pen.Width = kLinePenWidth;
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.Rectangle(2, 2, Image2->Width() - 1, Image2->Height() - 1);
  Image2->Invalidate();
}

// Unchecking both flags lets the next press set a new origin. The coordinate edits keep their
// numbers.
void TForm5::BitBtn2Click(TComponent *) {
  LabelOri->Hide();
  LabelEnd->Hide();
  RadioButton1->setChecked(false);
  RadioButton2->setChecked(false);
  BtnBorrarImage->Click();
}

// NotReady returns silently. Any outcome other than Confirm shows calibrationOkMessage's text and
// keeps the window open.
void TForm5::BitBtn1Click(TComponent *) {
  const CalibrationOkOutcome outcome = calibrationOkOutcome(RadioButton1->Checked(), RadioButton2->Checked(),
                                                            Edit1->Text(), ComboBox1->Text());
  if (outcome == CalibrationOkOutcome::NotReady)
    return;
  if (outcome != CalibrationOkOutcome::Confirm) {
    Application->MessageBox(calibrationOkMessage(outcome), Application->Title, MB_OK);
    return;
  }
  TForm &welcome = welcomeWindow();
  welcome.Show();
  // "Calibration done" is up until the user dismisses it; only then is the length confirmed.
  welcome.findComponent<TButton>("BtnMessage")->Click();
  welcome.findComponent<TEdit>("EditHipotenuse")->setText(EditHipotenuse->Text());
  Close();
}

// Leaves without passing a length back to the welcome window.
void TForm5::Button1Click(TComponent *) {
  welcomeWindow().Show();
  Close();
}
