// A window sized beyond its design by the window system (maximised, dragged larger) shows the
// controls placed beyond its designed client area; a smaller window clips without moving them.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TResizeForm : public TForm {
  VCL_CLASS(TResizeForm)
public:
  explicit TResizeForm(TComponent *owner) : TForm(owner, QString()) {
    loadFormText(this, R"(object FormR: TResizeForm
  ClientHeight = 200
  ClientWidth = 300
  object Below: TPanel
    Left = 10
    Top = 250
    Width = 50
    Height = 20
  end
end
)",
                 "resize");
  }
};

TEST(FormResize, TheClientAreaGrowsWithTheWindowAndKeepsItsDesignWhenSmaller) {
  FakeSystem fake;
  TApplication app;
  auto *form = new TResizeForm(&app);
  form->Show();
  form->widget()->resize(500, 400);
  QApplication::processEvents();
  EXPECT_EQ(form->clientWidget()->size(), QSize(500, 400));
  auto *below = form->findComponent<TPanel>("Below");
  EXPECT_TRUE(form->clientWidget()->rect().contains(
      QRect(below->Left(), below->Top(), below->Width(), below->Height())));

  form->widget()->resize(100, 80);
  QApplication::processEvents();
  EXPECT_EQ(form->clientWidget()->size(), QSize(300, 200));
  EXPECT_EQ(below->Left(), 10) << "controls keep their places";
}

} // namespace
