// The Sholl window's window-level operations: opening an image, showing the data window, and
// closing with the save question.
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/MainForm.h"
#include "vcl/sysutils.h"

void TForm1::BtnAbrirClick(TComponent *) {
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
  // shown picture, its restore copy and the window as they were.
  TPicture loaded;
  loaded.LoadFromFile(path);
  Image2->Picture().Assign(loaded);
  Image25->Picture().Assign(loaded);
  // The image operations work on a bitmap of any kind; they are offered for bitmap files.
  PanelTransform->setVisible(ExtractFileExt(path).compare(".bmp", Qt::CaseInsensitive) == 0);
  resetToPlacement(false);
  EditImageFile->setText(ExtractFileName(path));
  EditImageFile->Show();
  LabelImageFile->Show();
}

void TForm1::BtnDataClick(TComponent *) {
  if (!DataWindow.window())
    return;
  DataWindow.show();
  DataWindow.setFocus();
  DataWindow.click("BtnCalibration");
  RBF4A->setChecked(true);
}

void TForm1::BtnDataMouseEnter(TComponent *Sender) {
  BtnDataClick(Sender);
}

void TForm1::ButtonCloseClick(TComponent *) {
  RBF4A->setChecked(true);
  if (!DataWindow.saved()) {
    const int answer = ask("Data changed. Do you want to save?", MB_YESNOCANCEL);
    if (answer != IDYES && answer != IDNO)
      return;
    if (answer == IDYES) {
      DataWindow.show();
      DataWindow.click("BtnSalvarLista");
      // A save that did not happen (dialog cancelled, write failed) stops the close as Cancel would.
      if (!DataWindow.saved())
        return;
    }
  }
  DataWindow.close();
  if (Form2)
    Form2->Close();
  if (Form3)
    Form3->Close();
  closing_ = true;
  try {
    Close();
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
}

void TForm1::FormCloseQuery(TComponent *, bool &CanClose) {
  if (closing_)
    return;
  CanClose = false;
  ButtonClose->Click();
}

bool TForm1::queryEndProgram() {
  // A hidden window was closed through its own question already.
  if (!Visible() || DataWindow.saved())
    return true;
  const int answer = ask("Data changed. Do you want to save?", MB_YESNOCANCEL);
  if (answer == IDNO)
    return true;
  if (answer != IDYES)
    return false;
  DataWindow.click("BtnSalvarLista");
  return DataWindow.saved();
}
