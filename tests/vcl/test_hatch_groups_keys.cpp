// What the area tool asks of the layer: hatch brushes with unpainted gaps, the not-xor rubber band,
// speed buttons in a group, and key preview with the test for a text entry.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/stdctrls.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every pixel starts in one known colour, so any pixel a later drawing does not paint can be told
// apart by colour alone.
TBitmap bitmapOf(int w, int h, TColor colour) {
  TBitmap bmp;
  bmp.SetSize(w, h);
  bmp.Canvas().Brush.Color = colour;
  bmp.Canvas().FillRect(QRect(0, 0, w, h));
  return bmp;
}

// Counts the pixels of exactly `colour` in `r`, with both ends included, because a QRect's right()
// and bottom() are left+width-1 and top+height-1; for QRect(8, 8, 8, 8), x and y each run 8 to 15,
// which is 64 pixels.
int pixelsOf(TBitmap &bmp, TColor colour, const QRect &r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      n += bmp.Canvas().Pixel(x, y) == colour;
  return n;
}

// The expected counts follow from one line of 8 pixels for each hatch direction: bsCross has 8 + 8
// - 1 = 15 because its two lines share one pixel, and bsDiagCross has 16, so its two diagonals
// share none inside the cell.
TEST(CanvasHatch, HatchesPaintTheirLinesAndLeaveTheGapsAsTheyWere) {
  struct Case {
    TBrushStyle style;
    int paintedOf64; // pixels of one 8 × 8 cell the hatch paints
  } cases[] = {{bsHorizontal, 8}, {bsVertical, 8},   {bsFDiagonal, 8}, {bsBDiagonal, 8},
               {bsCross, 15},     {bsDiagCross, 16}, {bsSolid, 64},    {bsClear, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.style));
    // A fresh yellow bitmap for each case keeps one style's paint out of the next style's counts.
    TBitmap bmp = bitmapOf(40, 40, clYellow);
    TCanvas &canvas = bmp.Canvas();
    canvas.Pen.Style = psClear;
    canvas.Brush.Color = clBlue;
    canvas.Brush.Style = c.style;
    // Without a pen the fill covers 0 to 33 on both axes: cells 8 to 15 lie inside.
    canvas.Rectangle(0, 0, 36, 36);
    // Cell 8 to 15 is one whole 8 × 8 period, so each style's count does not depend on where its
    // pattern starts.
    const QRect cell(8, 8, 8, 8);
    EXPECT_EQ(pixelsOf(bmp, clBlue, cell), c.paintedOf64);
    // Yellow must remain in each gap, so a hatch leaves the gaps as they were rather than filling
    // them with a background colour; bsClear leaves all 64 yellow.
    EXPECT_EQ(pixelsOf(bmp, clYellow, cell), 64 - c.paintedOf64);
    // Columns 36 to 39 lie past the rectangle's right edge, so no blue may reach them.
    EXPECT_EQ(pixelsOf(bmp, clBlue, QRect(36, 0, 4, 40)), 0);
  }
}

// Under pmNotXor, drawing the same rectangle twice must bring back the exact earlier image for
// each brush style.
TEST(CanvasHatch, ARubberBandOfAnyHatchErasesItselfUnderNotXor) {
  for (TBrushStyle style : {bsSolid, bsCross, bsFDiagonal, bsHorizontal, bsVertical}) {
    TBitmap bmp = bitmapOf(60, 50, clWhite);
    // The red pixel lies inside the rectangle, so the second draw has to restore more than a
    // single flat colour.
    bmp.Canvas().setPixel(30, 30, clRed);
    const QImage before = bmp.image();
    TCanvas &canvas = bmp.Canvas();
    canvas.Pen.Mode = pmNotXor;
    canvas.Pen.Color = clGreen;
    canvas.Brush.Color = clGreen;
    canvas.Brush.Style = style;
    canvas.Rectangle(5, 5, 50, 40);
    // Without this check, a draw that changed nothing would pass the equality check below.
    EXPECT_NE(bmp.image(), before) << int(style);
    canvas.Rectangle(5, 5, 50, 40);
    EXPECT_EQ(bmp.image(), before) << int(style);
  }
}

class TTestForm : public TForm {
  VCL_CLASS(TTestForm)
public:
  // The form's children and properties come from `text`, read into this form as it is built.
  explicit TTestForm(const QString &text) : TForm(nullptr, QString()) { loadFormText(this, text, "test"); }
};

// SpeedA and SpeedB share GroupIndex 1 and SpeedOther sits alone in group 2; KeyPreview lets the
// form's OnKeyDown see keys first, and Edit1 is the text entry.
const char *kForm = R"(object FormG: TTestForm
  ClientHeight = 100
  ClientWidth = 300
  KeyPreview = True
  object PanelA: TPanel
    Left = 0
    Top = 0
    Width = 200
    Height = 40
    object SpeedA: TSpeedButton
      Left = 0
      Top = 0
      Width = 30
      Height = 30
      GroupIndex = 1
    end
    object SpeedB: TSpeedButton
      Left = 40
      Top = 0
      Width = 30
      Height = 30
      GroupIndex = 1
    end
    object SpeedOther: TSpeedButton
      Left = 80
      Top = 0
      Width = 30
      Height = 30
      GroupIndex = 2
    end
  end
  object Edit1: TEdit
    Left = 0
    Top = 50
    Width = 100
    Height = 21
  end
end
)";

// Members are built in declaration order, so `fake` exists before `app` and is destroyed after it.
class Layer : public ::testing::Test {
protected:
  FakeSystem fake;
  TApplication app;
};

TEST_F(Layer, TheLastPressedSpeedButtonOfAGroupStaysDown) {
  TTestForm form(kForm);
  auto *a = form.findComponent<TSpeedButton>("SpeedA");
  auto *b = form.findComponent<TSpeedButton>("SpeedB");
  auto *other = form.findComponent<TSpeedButton>("SpeedOther");
  // Clicks the underlying QPushButton the way a user would, instead of calling the component's own
  // Click.
  auto press = [](TSpeedButton *button) { static_cast<QPushButton *>(button->widget())->click(); };
  int clicks = 0;
  // Only SpeedB's handler counts, so `clicks` shows how many user presses of SpeedB reached
  // OnClick.
  b->OnClick = [&](TComponent *) { ++clicks; };
  // SpeedOther goes down first so that the later check can show a press in group 1 leaves group 2
  // alone.
  press(other);
  press(a);
  EXPECT_TRUE(a->Down());
  press(b);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(other->Down()) << "another group is left alone";
  press(b);
  EXPECT_TRUE(b->Down()) << "pressed again, it stays down";
  EXPECT_TRUE(static_cast<QPushButton *>(b->widget())->isChecked()) << "and looks down";
  EXPECT_FALSE(static_cast<QPushButton *>(a->widget())->isChecked()) << "the other looks up";
  // A click from code runs the handler and leaves the group as it is.
  a->Click();
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
}

TEST_F(Layer, KeyPreviewSeesKeysBeforeTheFocusedControlWhichStillGetsThem) {
  TTestForm form(kForm);
  form.Show();
  auto *edit = form.findComponent<TEdit>("Edit1");
  QStringList seen;
  bool textEntry = false;
  // The handler records each key and whether a text entry had focus when the key arrived.
  form.OnKeyDown = [&](TComponent *, int &key, TShiftState) {
    seen << QString(QChar(key));
    textEntry = form.textEntryFocused();
  };
  edit->SetFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
  QApplication::sendEvent(edit->widget(), &press);
  // The key arrives as Qt::Key_D, whose value is the code of 'D', while the text typed is still
  // "d".
  EXPECT_EQ(seen, QStringList({"D"}));
  EXPECT_TRUE(textEntry);
  // The edit still typed the key after the preview saw it.
  EXPECT_EQ(edit->Text(), "d");
  // Outside a text entry the handler can take the key: set to 0, the control never sees it.
  form.OnKeyDown = [&](TComponent *, int &key, TShiftState) {
    textEntry = form.textEntryFocused();
    key = 0;
  };
  auto *speed = form.findComponent<TSpeedButton>("SpeedA");
  speed->widget()->setFocus();
  QKeyEvent other(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier, "u");
  QApplication::sendEvent(speed->widget(), &other);
  // A button with focus is no text entry.
  EXPECT_FALSE(textEntry);
  edit->SetFocus();
  // The same "d" press again; the handler sets it to 0, so the edit's text stays a single "d".
  QApplication::sendEvent(edit->widget(), &press);
  EXPECT_EQ(edit->Text(), "d") << "a key set to 0 is not typed";
  // With KeyPreview off, the form's handler is not called, so `seen` keeps its one entry.
  form.setKeyPreview(false);
  form.OnKeyDown = [&](TComponent *, int &key, TShiftState) { seen << QString(QChar(key)); };
  QApplication::sendEvent(edit->widget(), &press);
  EXPECT_EQ(seen.size(), 1);
}

} // namespace
