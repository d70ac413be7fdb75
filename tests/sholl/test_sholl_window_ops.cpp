// The Sholl window's own operations: opening an image, the Data button and Close.
#include "imageprep/BrilloContraste.h"
#include "imageprep/Transformaciones_Form3.h"
#include "imageprep/tool_image.h"
#include "sholl/Data_Form4.h"
#include "sholl_window_fixture.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"

namespace {

class ShollWindowOps : public ShollWindow {
protected:
  void SetUp() override {
    ShollWindow::SetUp();
    data = Form4;
  }
  // One counted click, so that the data window holds unsaved data.
  void countOne() {
    f->BtnFix->Click();
    clickFromCentre(100, 0);
  }
  TForm4 *data = nullptr;
};

TEST_F(ShollWindowOps, OpeningAnImageReturnsToPlacementWithItsName) {
  f->BtnFix->Click();
  openImage(picture("img/cell.tif"));
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_TRUE(f->RBSholl->Checked());
  EXPECT_TRUE(f->PanelFix->Visible());
  EXPECT_FALSE(f->PanelLabel->Visible());
  EXPECT_EQ(f->EditImageFile->Text(), "cell.tif");
  EXPECT_TRUE(f->EditImageFile->Visible());
  EXPECT_TRUE(f->LabelImageFile->Visible());
  EXPECT_EQ(f->Image2->Picture().Width(), 40);
  EXPECT_FALSE(f->PanelTransform->Visible());
  // The image operations are offered for bitmap files, whatever the case of the extension, and not
  // for a picture that merely lies in a folder named so.
  openImage(picture("img/cell.BMP"));
  EXPECT_TRUE(f->PanelTransform->Visible());
  openImage(picture("bmps/cell.tif"));
  EXPECT_FALSE(f->PanelTransform->Visible());
}

TEST_F(ShollWindowOps, OpeningAnImageOverMarksAsksFirst) {
  countOne();
  fake->messages.answers = {IDNO};
  openImage(picture("img/a.tif"));
  EXPECT_EQ(fake->messages.texts().last(),
            "Opening a new image finalizes the values of Data 1. Do you want to continue?");
  EXPECT_TRUE(f->RBCounter->Checked());
  EXPECT_EQ(f->EditImageFile->Text(), "");
  fake->dialogs.openAnswers.clear();

  fake->messages.answers = {IDYES};
  fake->dialogs.openAnswers.push_back(""); // cancelled
  user([&] { f->BtnAbrir->Click(); });
  EXPECT_EQ(Trim(f->LabelCell->Caption()), "Data 1");
  EXPECT_EQ(f->ListBox2->Items().Count(), 1);

  fake->messages.answers = {IDYES};
  openImage(picture("img/b.tif"));
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->ListBox2->Items().Count(), 0);
  EXPECT_EQ(overlayPixel(426 + 99, 264), rgb(clWhite)); // the mark is gone, the circles drawn
  EXPECT_EQ(overlayPixel(426 - 40, 265), rgb(clBlack));
  EXPECT_TRUE(f->PanelUndo->Visible());
}

TEST_F(ShollWindowOps, AnUnreadableFileChangesNothing) {
  const QString path = fileWith("broken.tif", "not a picture");
  f->BtnFix->Click();
  openImage(path);
  EXPECT_EQ(fake->messages.shown.size(), 1u);
  EXPECT_TRUE(f->RBCounter->Checked());
  EXPECT_EQ(f->EditImageFile->Text(), "");
}

TEST_F(ShollWindowOps, TheDataButtonShowsTheDataWindowAndTheOverlayHidesIt) {
  data->Close();
  f->BtnDataMouseEnter(f->BtnData);
  EXPECT_TRUE(data->Visible());
  EXPECT_TRUE(f->RBF4A->Checked());
  // While it is up the pointer over the overlay is not taken; the first move closes it.
  f->ImageCirculos->mouseMove(0, 50, 60);
  EXPECT_FALSE(data->Visible());
  EXPECT_FALSE(f->RBF4A->Checked());
  EXPECT_EQ(f->LabelX->Caption(), "50");
  f->BtnData->Click();
  EXPECT_TRUE(data->Visible());
  f->FormMouseMove(f, 0, 5, 700);
  EXPECT_FALSE(data->Visible());
  EXPECT_FALSE(f->RBF4A->Checked());
}

TEST_F(ShollWindowOps, ThePointerOverTheBackgroundClosesTheDataWindowButNotOverTheDataButton) {
  auto moveOver = [](QWidget *w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  f->BtnData->Click();
  ASSERT_TRUE(data->Visible());
  // A button leaves the move to its parents: it still belongs to the button, not the background.
  moveOver(f->BtnData->widget(), QPoint(10, 10));
  EXPECT_TRUE(data->Visible());
  moveOver(f->clientWidget(), QPoint(1000, 400));
  EXPECT_FALSE(data->Visible());
  EXPECT_FALSE(f->RBF4A->Checked());
}

TEST_F(ShollWindowOps, TransformImageOpensThePaletteOnTheShollPicture) {
  openImage(picture("img/cell.BMP"));
  ASSERT_TRUE(f->PanelTransform->Visible());
  f->OpenTransformForm->Click();
  EXPECT_TRUE(Form3->Visible());
  const std::optional<ToolImage> target = ActiveToolImage();
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->window, f);
  EXPECT_EQ(target->Image2, f->Image2);
  EXPECT_EQ(target->Image25, f->Image25);
}

TEST_F(ShollWindowOps, CloseWithNothingUnsavedHidesTheWindows) {
  Form2->Show();
  Form3->Show();
  f->ButtonClose->Click();
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(data->Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(f->RBF4A->Checked());
}

TEST_F(ShollWindowOps, CloseWithUnsavedDataAsksFirst) {
  countOne();
  fake->messages.answers = {IDCANCEL};
  f->ButtonClose->Click();
  EXPECT_EQ(fake->messages.texts().last(), "Data changed. Do you want to save?");
  EXPECT_TRUE(f->Visible());

  // Yes, and the save dialog cancelled: nothing was saved, so nothing closes.
  fake->messages.answers = {IDYES};
  fake->dialogs.saveAnswers.push_back("");
  f->ButtonClose->Click();
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(data->RBsaved->Checked());

  // Yes and saved.
  const QString path = tempPath("sholl_close.mvq");
  fake->messages.answers = {IDYES};
  fake->dialogs.saveAnswers.push_back(path);
  f->ButtonClose->Click();
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(data->Visible());
  EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ShollWindowOps, CloseAnsweredNoAndTheTitleBarClose) {
  countOne();
  fake->messages.answers = {IDNO};
  // The title bar's close runs the Close button.
  f->Close();
  EXPECT_EQ(fake->messages.texts().last(), "Data changed. Do you want to save?");
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(data->Visible());
}

} // namespace
