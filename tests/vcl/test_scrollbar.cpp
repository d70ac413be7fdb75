// Scroll bars report every change of position, by code or by the user, and a window without the
// system menu has no close box.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/forms.h"
#include "vcl/scrollbar.h"
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class TBarForm : public TForm {
  VCL_CLASS(TBarForm)
public:
  explicit TBarForm(TComponent *owner) : TForm(owner, QString()) {
    loadFormText(this, R"(object Bars: TBarForm
  BorderIcons = []
  ClientHeight = 50
  ClientWidth = 200
  object ScrollBar1: TScrollBar
    Left = 12
    Top = 10
    Width = 179
    Height = 17
    Max = 255
    Min = -255
    PageSize = 0
    Position = 3
  end
end
)",
                 "test");
  }
};

} // namespace

TEST(ScrollBar, ReportsEveryChangeFromCodeOrTheBarWithinItsRange) {
  FakeSystem fake;
  TApplication app;
  auto *form = new TBarForm(&app);
  EXPECT_EQ(form->widget()->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
            Qt::CustomizeWindowHint)
      << "no close box";
  auto *bar = form->findComponent<TScrollBar>("ScrollBar1");
  EXPECT_EQ(bar->Min(), -255);
  EXPECT_EQ(bar->Max(), 255);
  EXPECT_EQ(bar->Position(), 3);
  std::vector<int> seen;
  bar->OnChange = [&](TComponent *) { seen.push_back(bar->Position()); };

  bar->setPosition(3); // no change, no report
  bar->setPosition(-10);
  bar->setPosition(999);
  auto *widget = static_cast<QScrollBar *>(bar->widget());
  EXPECT_EQ(widget->value(), 255);
  // The user drags the thumb: one report for each position it passes.
  for (int v : {254, 250, 251})
    widget->setValue(v);
  widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  widget->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(seen, (std::vector<int>{-10, 255, 254, 250, 251, 252, 251}));
}
