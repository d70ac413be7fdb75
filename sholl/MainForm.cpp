/*
 * Runs the Sholl window: an image area framed in grey, an overlay image (ImageCirculos) on which
 * circles are drawn, and the controls that set their number, pen size and colour. The window
 * switches between placing the circles (Sholl mode, RBSholl checked) and counting clicks through
 * the mark panel (RBCounter checked); most redraws check RBSholl first. Drawing always goes
 * through BtnRestaurarCirculos or BtnCalibration, and both clear the overlay through
 * BtnBorraImagenCirculos before drawing. The Sholl data window clicks BtnBorraImagenCirculos,
 * BtnRestaurarCirculos, BorrarListas and BtnCircles to clear, redraw and return this window to
 * placing. circleCount_ holds the last valid circle number typed into CircleNum.
 */
#include "sholl/MainForm.h"
#include "counting/mark_panel.h"
#include "frame/web_links.h"
#include "frame/window_chrome.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "sholl/circle_overlay.h"
#include "sholl/circles.h"
#include "vcl/sysutils.h"
#include <algorithm>

TForm1 *Form1 = nullptr;

// Components are taken before the mark panel is built, since the panel reads them through
// MarkControls. circleCount_ starts at 7, and CircleNum's text replaces it only when
// circleCountFromText accepts it: for example "5" gives 5, while an empty text keeps 7.
TForm1::TForm1(TComponent *AOwner)
    : TForm(AOwner, "MainForm"), MarkControls(static_cast<TForm &>(*this)), circleCount_(7) {
  takeComponents();
  // The mark panel redraws through BtnRestaurarCirculos and asks its questions through ask, so
  // they carry the application's title.
  marks_ = std::make_unique<MarkPanel>(
      static_cast<const MarkControls &>(*this),
      MarkPanelOptions{BtnRestaurarCirculos, true,
                       [this](const QString &text, int flags) { return ask(text, flags); }});
  ImageUnDo->Picture().LoadFromFile(":/images/undo.png");
  ImageMoveCirculo->Picture().LoadFromFile(":/images/move_circles.png");
  ImageArrows->Picture().LoadFromFile(":/images/nudge_keys.png");
  Image1->Picture().LoadFromFile(":/images/banner.png");
  showUniversityLogo(*Image22);
  showInstituteLogo(*ImageOrvel);
  paintImageFrame();
  circleCount_ = circleCountFromText(CircleNum->Text()).value_or(circleCount_);
  bindEvents();
  finishCreate();
}

TForm1::~TForm1() {
  forgetWindow();
}

void TForm1::paintImageFrame() {
  // A thin grey frame around the image area, so that the area shows before an image is opened;
  // white inside, as the image is drawn with its white transparent.
  TCanvas &canvas = Image6->Canvas();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = TColor(0xA0A0A0);
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.Rectangle(0, 0, Image6->Width(), Image6->Height());
}

void TForm1::takeComponents() {
  Image1 = findComponent<TImage>("Image1");
  Image2 = findComponent<TImage>("Image2");
  Image6 = findComponent<TImage>("Image6");
  Image25 = findComponent<TImage>("Image25");
  ImageMoveCirculo = findComponent<TImage>("ImageMoveCirculo");
  ImageUnDo = findComponent<TImage>("ImageUnDo");
  ImageArrows = findComponent<TImage>("ImageArrows");
  Image22 = findComponent<TImage>("Image22");
  ImageOrvel = findComponent<TImage>("ImageOrvel");
  PanelQDR = findComponent<TPanel>("PanelQDR");
  PanelOrvel = findComponent<TPanel>("PanelOrvel");
  LabelMorvane = findComponent<TLabel>("LabelMorvane");
  LabelCabecera = findComponent<TLabel>("LabelCabecera");
  LabelImageFile = findComponent<TLabel>("LabelImageFile");
  LabelCell = findComponent<TLabel>("LabelCell");
  Panel10 = findComponent<TPanel>("Panel10");
  PanelTransform = findComponent<TPanel>("PanelTransform");
  PanelPrincipal = findComponent<TPanel>("PanelPrincipal");
  PanelLineEdition = findComponent<TPanel>("PanelLineEdition");
  PanelFix = findComponent<TPanel>("PanelFix");
  PanelArrows = findComponent<TPanel>("PanelArrows");
  PanelUndo = findComponent<TPanel>("PanelUndo");
  PanelLabel = findComponent<TPanel>("PanelLabel");
  PanelClose = findComponent<TPanel>("PanelClose");
  PanelAbajo = findComponent<TPanel>("PanelAbajo");
  Panel1 = findComponent<TPanel>("Panel1");
  CircleNum = findComponent<TEdit>("CircleNum");
  PenSize = findComponent<TEdit>("PenSize");
  Edit6 = findComponent<TEdit>("Edit6");
  EditImageFile = findComponent<TEdit>("EditImageFile");
  UpDown1 = findComponent<TUpDown>("UpDown1");
  UpDown2 = findComponent<TUpDown>("UpDown2");
  ColorDialog1 = findComponent<TColorDialog>("ColorDialog1");
  BtnCircles = findComponent<TBitBtn>("BtnCircles");
  BtnFix = findComponent<TBitBtn>("BtnFix");
  BtnAbrir = findComponent<TButton>("BtnAbrir");
  OpenTransformForm = findComponent<TButton>("OpenTransformForm");
  BtnData = findComponent<TButton>("BtnData");
  ButtonClose = findComponent<TButton>("ButtonClose");
  BtnClear = findComponent<TButton>("BtnClear");
  OpenDialog2 = findComponent<TOpenDialog>("OpenDialog2");
  MainMenu1 = findComponent<TMainMenu>("MainMenu1");
  RBSholl = findComponent<TRadioButton>("RBSholl");
  RBCounter = findComponent<TRadioButton>("RBCounter");
  RBF4A = findComponent<TRadioButton>("RBF4A");
  LabelX = findComponent<TLabel>("LabelX");
  LabelY = findComponent<TLabel>("LabelY");
  LabelCellNum = findComponent<TLabel>("LabelCellNum");
  for (int band = 1; band <= int(BandCounters.size()); ++band)
    BandCounters[size_t(band - 1)] = findComponent<TEdit>("Edit1" + IntToStr(band));
  ListBox1 = findComponent<TListBox>("ListBox1");
  BtnBorraImagenCirculos = findComponent<TButton>("BtnBorraImagenCirculos");
  BtnRestaurarCirculos = findComponent<TButton>("BtnRestaurarCirculos");
  BtnCalibration = findComponent<TButton>("BtnCalibration");
  BtnDataUP = findComponent<TButton>("BtnDataUP");
  BorrarListas = findComponent<TButton>("BorrarListas");
  BtnEscalado = findComponent<TButton>("BtnEscalado");
  BtnPantalla = findComponent<TButton>("BtnPantalla");
}

// The constructor has already created marks_, so its events can be bound here. Binding earlier
// would dereference a null marks_.
void TForm1::bindEvents() {
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnCloseQuery = [this](TComponent *s, bool &c) { FormCloseQuery(s, c); };
  OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
  ImageCirculos->OnMouseMove = [this](TComponent *s, TShiftState sh, int x, int y) {
    ImageCirculosMouseMove(s, sh, x, y);
  };
  ImageCirculos->OnClick = [this](TComponent *s) { ImageCirculosClick(s); };
  BtnFix->OnClick = [this](TComponent *s) { BtnFixClick(s); };
  BtnCircles->OnClick = [this](TComponent *s) { BtnCirclesClick(s); };
  UpDown1->OnClick = [this](TComponent *s, TUDBtnType b) { UpDown1Click(s, b); };
  UpDown2->OnClick = [this](TComponent *s, TUDBtnType b) { UpDown2Click(s, b); };
  CircleNum->OnChange = [this](TComponent *s) { CircleNumChange(s); };
  CircleNum->OnExit = [this](TComponent *s) { CircleNumExit(s); };
  Edit6->OnClick = [this](TComponent *s) { Edit6Click(s); };
  Edit6->OnChange = [this](TComponent *s) { Edit6Change(s); };
  BtnBorraImagenCirculos->OnClick = [this](TComponent *s) { BtnBorraImagenCirculosClick(s); };
  BtnRestaurarCirculos->OnClick = [this](TComponent *s) { BtnRestaurarCirculosClick(s); };
  BtnCalibration->OnClick = [this](TComponent *s) { BtnCalibrationClick(s); };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
  BtnPantalla->OnClick = [this](TComponent *s) { BtnPantallaClick(s); };
  ImageUnDo->OnClick = [this](TComponent *s) { ImageUnDoClick(s); };
  BtnDataUP->OnClick = [this](TComponent *s) { BtnDataUPClick(s); };
  BorrarListas->OnClick = [this](TComponent *s) { BorrarListasClick(s); };
  BtnClear->OnClick = [this](TComponent *s) { BtnClearClick(s); };
  marks_->bindEvents();
  BtnAbrir->OnClick = [this](TComponent *s) { BtnAbrirClick(s); };
  BtnData->OnClick = [this](TComponent *s) { BtnDataClick(s); };
  BtnData->OnMouseEnter = [this](TComponent *s) { BtnDataMouseEnter(s); };
  ButtonClose->OnClick = [this](TComponent *s) { ButtonCloseClick(s); };
  OpenTransformForm->OnClick = [this](TComponent *s) { OpenTransformFormClick(s); };
  Image22->OnClick = [this](TComponent *s) { Image22Click(s); };
  ImageOrvel->OnClick = [this](TComponent *s) { ImageOrvelClick(s); };
  PanelOrvel->OnClick = [this](TComponent *s) { PanelOrvelClick(s); };
  Image22->OnMouseEnter = [this](TComponent *s) { Image22MouseEnter(s); };
  ImageOrvel->OnMouseEnter = [this](TComponent *s) { ImageOrvelMouseEnter(s); };
  PanelOrvel->OnMouseEnter = [this](TComponent *s) { PanelOrvelMouseEnter(s); };
}

// Returns the id of the button pressed; BtnCirclesClick compares it with IDYES.
int TForm1::ask(const QString &text, int flags) {
  return Application->MessageBox(text, Application->Title, flags);
}

// The order matters: BtnEscalado first fits the window to the screen, then BtnPantalla lays its
// controls out for that size.
void TForm1::FormCreate(TComponent *) {
  BtnEscalado->Click();
  BtnPantalla->Click();
}

void TForm1::BtnEscaladoClick(TComponent *) {
  fitMaximisedWindowToScreen(
      *this, FittedWindow::Sholl, [this] { layOutForScreen(); }, Image6);
}

// Leaves the window in Sholl mode with freshly drawn circles. The banner and both header labels
// are raised above the controls they overlap.
void TForm1::BtnPantallaClick(TComponent *) {
  smallScreenButtonFonts(*this);
  RBSholl->setChecked(true);
  Image1->BringToFront();
  LabelCabecera->BringToFront();
  LabelMorvane->BringToFront();
  BtnBorraImagenCirculos->Click();
  BtnRestaurarCirculos->Click();
  layOutForScreen();
}

// Example: a screen 1920 wide with PanelClose 100 wide puts PanelClose at left 1840, its right 20
// pixels beyond the screen edge. With Image6 at top 100 and 800 high, a 1080-high screen and a
// 1040-high maximised client area, PanelAbajo gets 1040 − 900 = 140.
void TForm1::layOutForScreen() {
  const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
  Image1->setWidth(screenWidth);
  PanelClose->setLeft(screenWidth - PanelClose->Width() + 20);
  BtnData->setLeft(screenWidth - BtnData->Width() + 20);
  PanelAbajo->setTop(Image6->Top() + Image6->Height());
  // Down to the screen's bottom, but not below the window's.
  PanelAbajo->setHeight(std::min(screenHeight, maximisedClientSize(*this).height()) - Image6->Top() -
                        Image6->Height());
  keepControlsInsideMaximisedWindow(*this);
}

// ---- Line design and modes ----

void TForm1::BtnBorraImagenCirculosClick(TComponent *) {
  // Invalidate makes the cleared overlay repaint at once instead of at the next paint.
  clearCircleOverlay(ImageCirculos->Canvas(), ImageCirculos->Width(), ImageCirculos->Height());
  ImageCirculos->Invalidate();
}

// Clearing first means a smaller count or a thinner pen leaves no trace of the earlier circles.
void TForm1::BtnRestaurarCirculosClick(TComponent *) {
  BtnBorraImagenCirculos->Click();
  // The pen width comes from PenSize's text and the colour from the last colour chosen in
  // ColorDialog1. Edit6 only shows that colour; it does not hold it.
  const CircleDesign design{circleCount_, StrToInt(PenSize->Text()), ColorDialog1->Color};
  drawCircles(ImageCirculos->Canvas(), ImageCirculos->Width(), ImageCirculos->Height(), design);
  // With the overlay transparent, the picture under it shows between the circles.
  ImageCirculos->Transparent = true;
  ImageCirculos->Invalidate();
}

// Without the calibration window or a drawn calibration line, the overlay keeps what it shows.
void TForm1::BtnCalibrationClick(TComponent *) {
  if (!Form5 || !CalibrationLineDrawn())
    return;
  // Lengths that cannot be used draw nothing, as without calibration.
  const std::optional<QStringList> radii =
      calibratedRadiusTexts(Form5->Edit1->Text(), Form5->EditHipotenuse->Text(), fittingFactorsFor(this));
  if (!radii)
    return;
  BtnBorraImagenCirculos->Click();
  RBSholl->setChecked(true);
  // The calibrated pattern always has kCalibratedCircles circles, whatever circleCount_ holds. The
  // radii texts and the unit from Form5's combo box are passed along with it.
  const CircleDesign design{kCalibratedCircles, StrToInt(PenSize->Text()), ColorDialog1->Color};
  drawCalibratedPattern(ImageCirculos->Canvas(), ImageCirculos->Width(), ImageCirculos->Height(), design,
                        *radii, Form5->ComboBox1->Text());
  ImageCirculos->Transparent = true;
  ImageCirculos->Invalidate();
}

// Both arrows redraw only in Sholl mode. While counting, the overlay is left as it is.
void TForm1::UpDown1Click(TComponent *, TUDBtnType) {
  if (RBSholl->Checked())
    BtnRestaurarCirculos->Click();
}

void TForm1::UpDown2Click(TComponent *, TUDBtnType) {
  if (RBSholl->Checked())
    BtnRestaurarCirculos->Click();
}

void TForm1::CircleNumChange(TComponent *) {
  // The edit keeps its last valid number: a text that is not 1 to 9 goes back to it. An emptied
  // edit is left alone while the user retypes; the circles keep the number in use.
  if (const auto count = circleCountFromText(CircleNum->Text()))
    circleCount_ = *count;
  else if (!CircleNum->Text().isEmpty())
    CircleNum->setText(IntToStr(circleCount_));
}

// An emptied CircleNum that loses focus shows the count still in use, so the edit is never left
// blank.
void TForm1::CircleNumExit(TComponent *) {
  if (CircleNum->Text().isEmpty())
    CircleNum->setText(IntToStr(circleCount_));
}

// Cancelling the dialog changes nothing. After a choice, the edit's text is emptied and its
// background shows the colour, and the circles are redrawn in it only in Sholl mode.
void TForm1::Edit6Click(TComponent *) {
  if (!ColorDialog1->Execute())
    return;
  Edit6->setText("");
  Edit6->setColor(ColorDialog1->Color);
  if (RBSholl->Checked())
    BtnRestaurarCirculos->Click();
}

void TForm1::Edit6Change(TComponent *) {
  // A swatch, never a text.
  if (!Edit6->Text().isEmpty())
    Edit6->setText("");
}

// Leaves placement for counting with rectangles. The move handle is hidden, and BtnCircles is
// shown, only if the window was in Sholl mode. The undo panel is left as it was.
void TForm1::BtnFixClick(TComponent *) {
  PanelLineEdition->Hide();
  if (RBSholl->Checked()) {
    ImageMoveCirculo->Hide();
    BtnCircles->Show();
  }
  RBCounter->setChecked(true);
  PanelFix->Hide();
  RBRectangle->setChecked(true);
  PanelLabel->Show();
  PanelArrows->Hide();
}

// ListBox2 holds the clicks counted for the current cell. With none, the window goes straight back
// to placing. With some, answering No keeps counting, and Yes clicks BtnDataUP before returning.
void TForm1::BtnCirclesClick(TComponent *) {
  if (ListBox2->Items().Count() > 0) {
    if (ask("This finalizes the values of " + Trim(LabelCell->Caption()) + ". Do you want to continue?",
            MB_YESNO) != IDYES)
      return;
    BtnDataUP->Click();
  }
  returnToPlacement();
}

// Unlike resetToPlacement, this also shows the nudge arrows and hides the undo panel.
void TForm1::returnToPlacement() {
  PanelLineEdition->Show();
  ImageMoveCirculo->Show();
  BtnCircles->Hide();
  PanelFix->Show();
  RBSholl->setChecked(true);
  PanelLabel->Hide();
  PanelArrows->Show();
  PanelUndo->Hide();
  BtnRestaurarCirculos->Click();
}

// Returns to placement without touching the arrows or undo panels. clearFirst clears the overlay
// before BtnRestaurarCirculos redraws the circles.
void TForm1::resetToPlacement(bool clearFirst) {
  PanelFix->Show();
  RBSholl->setChecked(true);
  PanelLabel->Hide();
  if (clearFirst)
    BtnBorraImagenCirculos->Click();
  BtnRestaurarCirculos->Click();
  BtnCircles->Hide();
  ImageMoveCirculo->Show();
  PanelLineEdition->Show();
}
