/*
 * Runs the welcome window that starts the program's tools. At creation it may register the
 * data-file type, reads the file named as the first program argument into both a byte buffer and
 * ListBox1, fits itself to the screen and spreads the Panel1 cover over the launch buttons. On
 * show, the first line of that file picks a tool: the tool's launcher button is clicked, the new
 * window is handed the bytes and path, and it comes in front at the next activation. Closing asks
 * the tool windows about unsaved data once, whichever way the close starts.
 */
#include "app/Inicio_Form6.h"
#include "app/hand_off.h"
#include "app/registration.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "frame/tool_window.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "frame/window_chrome.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "vcl/os/seams.h"
#include "vcl/strings.h"
#include "vcl/sysutils.h"
#include <QCoreApplication>
#include <utility>

// Passed to Application->CreateForm when the program starts, and read by other code to reach this
// window.
TForm6 *Form6 = nullptr;

// The cover's width while the curtain stands still.
static constexpr int kStoppedCoverWidth = 874;

// Each control is looked up by its name in the "Inicio_Form6" layout. The pointers must all be set
// before bindEvents, which dereferences every one of them, and finishCreate runs only after the
// handlers are bound.
TForm6::TForm6(TComponent *AOwner) : TForm(AOwner, "Inicio_Form6") {
  Label14 = findComponent<TLabel>("Label14");
  Label1 = findComponent<TLabel>("Label1");
  BitBtn1 = findComponent<TBitBtn>("BitBtn1");
  BitBtn4 = findComponent<TBitBtn>("BitBtn4");
  BitBtn5 = findComponent<TBitBtn>("BitBtn5");
  BitBtn6 = findComponent<TBitBtn>("BitBtn6");
  BitBtn3 = findComponent<TBitBtn>("BitBtn3");
  Panel1 = findComponent<TPanel>("Panel1");
  Timer1 = findComponent<TTimer>("Timer1");
  ButtonClose = findComponent<TButton>("ButtonClose");
  BtnMessage = findComponent<TButton>("BtnMessage");
  Registro = findComponent<TButton>("Registro");
  BtnEscalado = findComponent<TButton>("BtnEscalado");
  ListBox1 = findComponent<TListBox>("ListBox1");
  Edit1 = findComponent<TEdit>("Edit1");
  EditHipotenuse = findComponent<TEdit>("EditHipotenuse");
  RBSholl = findComponent<TRadioButton>("RBSholl");
  RBCounter = findComponent<TRadioButton>("RBCounter");
  RBGrid = findComponent<TRadioButton>("RBGrid");
  RBArea = findComponent<TRadioButton>("RBArea");
  ImagePemdal = findComponent<TImage>("ImagePemdal");
  ImageOrvel = findComponent<TImage>("ImageOrvel");
  MainMenu1 = findComponent<TMainMenu>("MainMenu1");
  FirstAuthor1 = findComponent<TMenuItem>("FirstAuthor1");
  SecondAuthor1 = findComponent<TMenuItem>("SecondAuthor1");
  FirstAuthor1->setCaption(AuthorCaption::First);
  SecondAuthor1->setCaption(AuthorCaption::Second);
  showUniversityLogo(*ImagePemdal);
  showInstituteLogo(*ImageOrvel);
  bindEvents();
  finishCreate();
}

// Routes each form and control event to the member of the same name. Every lambda captures this,
// so the handlers act on this window only.
void TForm6::bindEvents() {
  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnActivate = [this](TComponent *s) { FormActivate(s); };
  OnCloseQuery = [this](TComponent *s, bool &c) { FormCloseQuery(s, c); };
  Timer1->OnTimer = [this](TComponent *s) { Timer1Timer(s); };
  BitBtn1->OnClick = [this](TComponent *s) { BitBtn1Click(s); };
  BitBtn4->OnClick = [this](TComponent *s) { BitBtn4Click(s); };
  BitBtn5->OnClick = [this](TComponent *s) { BitBtn5Click(s); };
  BitBtn6->OnClick = [this](TComponent *s) { BitBtn6Click(s); };
  BitBtn3->OnClick = [this](TComponent *s) { BitBtn3Click(s); };
  ButtonClose->OnClick = [this](TComponent *s) { ButtonCloseClick(s); };
  BtnMessage->OnClick = [this](TComponent *s) { BtnMessageClick(s); };
  Registro->OnClick = [this](TComponent *s) { RegistroClick(s); };
  BtnEscalado->OnClick = [this](TComponent *s) { BtnEscaladoClick(s); };
  ImagePemdal->OnClick = [this](TComponent *s) { ImagePemdalClick(s); };
  ImageOrvel->OnClick = [this](TComponent *s) { ImageOrvelClick(s); };
  FirstAuthor1->OnClick = [this](TComponent *s) { FirstAuthor1Click(s); };
  SecondAuthor1->OnClick = [this](TComponent *s) { SecondAuthor1Click(s); };
  ImagePemdal->OnMouseEnter = [this](TComponent *s) { ImagePemdalMouseEnter(s); };
  ImageOrvel->OnMouseEnter = [this](TComponent *s) { ImageOrvelMouseEnter(s); };
}

void TForm6::FormCreate(TComponent *) {
  // Registro's handler does nothing unless the marker file exists. Running it first means the
  // registration is done or reported before any file is read.
  Registro->Click();
  // When the text is empty, no file is read and ListBox1 stays empty, so FormShow hands nothing
  // over.
  Edit1->setText(ParamStr(1));
  // A file that cannot be read raises here: the fitting and the cover placement are skipped.
  if (!Edit1->Text().isEmpty()) {
    handedOverBytes_ = readWholeFile(Edit1->Text());
    // The lines shown here only decide the tool in FormShow; the tool itself reads
    // handedOverBytes_.
    ListBox1->Items().LoadFromBytes(handedOverBytes_);
  }
  BtnEscalado->Click();
  // The cover starts at BitBtn1's left edge, and its width is BitBtn1's width plus BitBtn6's right
  // edge. For example, BitBtn1 100 wide with BitBtn6 at Left 700 and 100 wide gives a width of 100
  // + 700 + 100 = 900.
  Panel1->setLeft(BitBtn1->Left());
  Panel1->setWidth(BitBtn1->Width() + BitBtn6->Left() + BitBtn6->Width());
}

void TForm6::FormShow(TComponent *) {
  if (ListBox1->Items().Count() == 0)
    return;
  // Only the first line is matched. A line with no known tag gives None, and the welcome window
  // stays alone with nothing handed over.
  switch (handOffTool(ListBox1->Items()[0])) {
  case HandOffTool::Sholl:
    handOverToSholl();
    break;
  case HandOffTool::Counter:
    handOverToCounter();
    break;
  case HandOffTool::Grid:
    handOverToGrid();
    break;
  case HandOffTool::Area:
    handOverToArea();
    break;
  case HandOffTool::None:
    break;
  }
}

// The launcher click creates a fresh Form1 and Form4 pair, so the globals read next point to the
// new windows.
void TForm6::handOverToSholl() {
  RBSholl->setChecked(true);
  BitBtn1->Click();
  // The data window reads the file through its hand-off reader; the Sholl window is what shows.
  Form4->takeHandedOverFile(handedOverBytes_, Edit1->Text());
  handedOverWindow_ = Form1;
}

void TForm6::handOverToCounter() {
  RBCounter->setChecked(true);
  BitBtn4->Click();
  // The new window's own reader fills its table, title, file path and saved flag; a refused
  // file leaves the new window as it was created.
  Form7->takeHandedOverFile(handedOverBytes_, Edit1->Text());
  // Remembered rather than shown now: FormActivate raises it once this window becomes active.
  handedOverWindow_ = Form7;
}

// As for the counter, the click makes the new Form8 that then reads the file.
void TForm6::handOverToGrid() {
  RBGrid->setChecked(true);
  BitBtn5->Click();
  Form8->takeHandedOverFile(handedOverBytes_, Edit1->Text());
  handedOverWindow_ = Form8;
}

void TForm6::handOverToArea() {
  RBArea->setChecked(true);
  BitBtn6->Click();
  Form9->takeHandedOverFile(handedOverBytes_, Edit1->Text());
  handedOverWindow_ = Form9;
}

// std::exchange clears the pointer as it reads it. The window is therefore raised on the first
// activation only, and later activations leave the window order alone.
void TForm6::FormActivate(TComponent *) {
  // The file opened from the desktop is what the user wants to see, not the launcher.
  if (TForm *window = std::exchange(handedOverWindow_, nullptr))
    window->Show();
}

// Moves the cover 10 pixels right and makes it 10 narrower on each tick, so its right edge stays
// put. For example, width 25 goes to 15, then 5, then 0, since the max stops it going negative.
// The next tick finds 1 or less, stops the timer and hides the panel.
void TForm6::Timer1Timer(TComponent *) {
  if (Panel1->Width() <= 1) {
    Timer1->setEnabled(false);
    Panel1->setVisible(false);
    return;
  }
  Panel1->SetBounds(Panel1->Left() + 10, Panel1->Top(), std::max(0, Panel1->Width() - 10), Panel1->Height());
}

// The width is reset to 874 rather than kept, and visibility is left as it is; only the timer
// hides the panel.
void TForm6::stopCurtain() {
  Panel1->setWidth(kStoppedCoverWidth);
  Timer1->setEnabled(false);
}

void TForm6::BitBtn1Click(TComponent *) {
  RBSholl->setChecked(true);
  stopCurtain();
  // Each click makes a new pair with Application as owner and points Form1 and Form4 at it.
  Form1 = new TForm1(Application);
  Form4 = new TForm4(Application);
  // The pair drives each other, whatever pair is launched later.
  Form4->setShollWindow(Form1);
  Form1->setDataWindow(Form4);
  Form4->Show();
  Form1->Show();
}

void TForm6::BitBtn4Click(TComponent *) {
  RBCounter->setChecked(true);
  stopCurtain();
  // Form7 always names the newest counter window, the one a hand-off reads into; the same holds
  // for Form8 and Form9 below.
  Form7 = new TForm7(Application);
  Form7->Show();
}

void TForm6::BitBtn5Click(TComponent *) {
  RBGrid->setChecked(true);
  stopCurtain();
  Form8 = new TForm8(Application);
  Form8->Show();
}

void TForm6::BitBtn6Click(TComponent *) {
  RBArea->setChecked(true);
  stopCurtain();
  Form9 = new TForm9(Application);
  Form9->Show();
}

// Form5 is one of the windows made at start, so it is shown here, not created.
void TForm6::BitBtn3Click(TComponent *) {
  stopCurtain();
  Form5->Show();
}

void TForm6::FormCloseQuery(TComponent *, bool &CanClose) {
  // Ending the program asks every tool window with unsaved data first.
  if (!endConfirmed_)
    CanClose = askToolWindowsBeforeEnding();
  // Cleared after every query, so the flag excuses only the close that ButtonCloseClick starts;
  // any later close asks again.
  endConfirmed_ = false;
}

// If the tool windows do not agree, nothing is closed. Otherwise Form2 and Form3, made at start,
// are closed before this window.
void TForm6::ButtonCloseClick(TComponent *) {
  if (!askToolWindowsBeforeEnding())
    return;
  if (Form2)
    Form2->Close();
  if (Form3)
    Form3->Close();
  // Set just before Close so that FormCloseQuery does not ask the same questions a second time.
  endConfirmed_ = true;
  Close();
}

void TForm6::BtnMessageClick(TComponent *) {
  Application->MessageBox("Calibration done", Application->Title, MB_OK);
}

void TForm6::RegistroClick(TComponent *) {
  const UserFolders folders = currentUserFolders();
  // Without the marker file the start is silent. With it, the registration and its message repeat
  // at every start.
  if (!registrationRequested(folders))
    return;
  // A registration that fails is reported and the start goes on: the file handed over is still
  // read and the window still fitted.
  try {
    registerDataFileType(folders, QCoreApplication::applicationFilePath());
  } catch (const std::exception &e) {
    Application->ShowException(e);
    return;
  }
  Application->MessageBox(kRegisteredMessage, Application->Title, MB_OK);
}

void TForm6::BtnEscaladoClick(TComponent *) {
  fitWindowToScreen(*this, FittedWindow::Welcome);
}

void TForm6::ImagePemdalClick(TComponent *) {
  OpenWebPage(*this, WebPage::University);
}

void TForm6::ImageOrvelClick(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}

void TForm6::FirstAuthor1Click(TComponent *) {
  OpenWebPage(*this, WebPage::FirstAuthor);
}

void TForm6::SecondAuthor1Click(TComponent *) {
  OpenWebPage(*this, WebPage::SecondAuthor);
}

void TForm6::ImagePemdalMouseEnter(TComponent *) {
  ImagePemdal->setCursor(crHandPoint);
}

void TForm6::ImageOrvelMouseEnter(TComponent *) {
  ImageOrvel->setCursor(crHandPoint);
}
