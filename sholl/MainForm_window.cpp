// The Sholl window's window-level operations: opening an image, the image operations, showing the
// data window, closing with the save question, and the logos' links.
#include "counting/data_table.h"
#include "frame/busy_cursor.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "imageprep/tool_image.h"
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
  {
    BusyCursor busy;
    loaded.LoadFromFile(path);
  }
  Image2->Picture().Assign(loaded);
  Image25->Picture().Assign(loaded);
  PanelTransform->setVisible(offersTransform(path));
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
  // Cancel, or a Yes whose save did not happen, keeps the window open.
  if (!saveDataBeforeDiscarding([this] {
        DataWindow.show();
        DataWindow.click("BtnSalvarLista");
      }))
    return;
  DataWindow.close();
  closeImageWindows();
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
  // The question shows in front of the window whose data it means.
  BringToFront();
  return saveDataBeforeDiscarding([this] { DataWindow.click("BtnSalvarLista"); });
}

bool TForm1::saveDataBeforeDiscarding(const std::function<void()> &save) {
  return saveBeforeDiscarding([this] { return DataWindow.saved(); }, save, DataTable::ChangedQuestion,
                              Application->Title);
}

void TForm1::OpenTransformFormClick(TComponent *) {
  openTransformPalette(*this, *Image2, *Image25);
}

void TForm1::Image22Click(TComponent *) {
  OpenWebPage(*this, WebPage::University);
}

void TForm1::ImageOrvelClick(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}

void TForm1::PanelOrvelClick(TComponent *) {
  OpenWebPage(*this, WebPage::Institute);
}

void TForm1::Image22MouseEnter(TComponent *) {
  Image22->setCursor(crHandPoint);
}

void TForm1::ImageOrvelMouseEnter(TComponent *) {
  ImageOrvel->setCursor(crHandPoint);
}

void TForm1::PanelOrvelMouseEnter(TComponent *) {
  PanelOrvel->setCursor(crHandPoint);
}
