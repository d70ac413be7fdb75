// ScaleBy: positions, sizes and font sizes through MulDiv, right and bottom edges scaled so that
// touching controls keep touching, and a form that keeps its place.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include <gtest/gtest.h>

namespace {

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int value, m, d, result;
  };
  const Case cases[] = {
      {853, 80, 100, 682},                                       // 682.4
      {530, 75, 100, 398},                                       // 397.5
      {12, 75, 100, 9},                                          // 9.0
      {11, 60, 100, 7},                                          // 6.6
      {-5, 75, 100, -4},                                         // -3.75
      {-2, 75, 100, -2},                                         // -1.5
      {7, -1, 2, -4},                                            // -3.5
      {1, 1, 3, 0},                                              // odd divisors: 0.33
      {2, 1, 3, 1},                                              // 0.67
      {0, 60, 100, 0},        {2000000000, 80, 100, 1600000000}, // no overflow on the way
      {2000000000, 3, 2, -1},                                    // a result that does not fit
      {10, 80, 0, -1},                                           // no divisor
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " * " << c.m << " / " << c.d);
    EXPECT_EQ(MulDiv(c.value, c.m, c.d), c.result);
  }
}

class TScaleForm : public TForm {
  VCL_CLASS(TScaleForm)
public:
  TScaleForm(TComponent *owner, const QString &text) : TForm(owner, QString()) {
    loadFormText(this, text, "test");
  }
};

const char *kForm = R"(object FormScale: TScaleForm
  Left = 40
  Top = 30
  ClientHeight = 742
  ClientWidth = 1066
  Font.Height = -11
  object ImageArea: TImage
    Left = 12
    Top = 164
    Width = 853
    Height = 530
  end
  object First: TButton
    Left = 10
    Top = 10
    Width = 10
    Height = 10
    Font.Height = -13
  end
  object Second: TButton
    Left = 20
    Top = 10
    Width = 10
    Height = 10
  end
  object Caption1: TLabel
    Left = 10
    Top = 40
    Caption = 'Clipboard keys'
  end
  object Panel1: TPanel
    Left = 100
    Top = 100
    Width = 200
    Height = 100
    object Inner: TEdit
      Left = 10
      Top = 30
      Width = 150
      Height = 21
    end
  end
end
)";

TEST(ScaleBy, ControlsScaleByTheirEdgesAndTheFormKeepsItsPlace) {
  FakeSystem fake;
  TApplication app;
  auto *form = new TScaleForm(&app, kForm);
  form->ScaleBy(75, 100);

  auto bounds = [&](const char *name) {
    auto *c = form->findComponent<TControl>(name);
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
  };
  EXPECT_EQ(bounds("ImageArea"), QRect(9, 123, 640, 398));
  // Side by side before, side by side after: the first one's width rounds down to 7.
  EXPECT_EQ(bounds("First"), QRect(8, 8, 7, 7));
  EXPECT_EQ(bounds("Second"), QRect(15, 8, 8, 7));
  // Children of a panel scale within it.
  EXPECT_EQ(bounds("Panel1"), QRect(75, 75, 150, 75));
  EXPECT_EQ(bounds("Inner"), QRect(8, 23, 112, 15));

  // Font sizes in points: 13 pixels is 10 points, 7.5 rounds to 8; the form's 8 points become 6.
  EXPECT_EQ(form->findComponent<TControl>("First")->Font().Size(), 8);
  EXPECT_EQ(form->Font().Size(), 6);
  EXPECT_EQ(form->findComponent<TControl>("Inner")->Font().Size(), 6);

  EXPECT_EQ(form->ClientWidth(), 800);  // 799.5
  EXPECT_EQ(form->ClientHeight(), 557); // 556.5
  EXPECT_EQ(form->Left(), 40);
  EXPECT_EQ(form->Top(), 30);
}

// A small step down keeps the form's 8-point font at 8 points: an auto-sized label then keeps its
// text's width, instead of cutting its last letters; a larger one shrinks with its smaller font.
TEST(ScaleBy, AnAutoSizedLabelKeepsItsTextsSize) {
  FakeSystem fake;
  TApplication app;
  for (int factor : {94, 75}) {
    SCOPED_TRACE(factor);
    auto *form = new TScaleForm(&app, kForm);
    auto *label = form->findComponent<TLabel>("Caption1");
    const int designWidth = label->Width(), designPoints = label->Font().Size();
    form->ScaleBy(factor, 100);
    EXPECT_EQ(label->Font().Size() == designPoints, factor == 94);
    EXPECT_EQ(label->Width() == designWidth, factor == 94);
    delete form;
  }
}

} // namespace
