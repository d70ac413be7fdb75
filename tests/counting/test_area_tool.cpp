// The area tool: its modes, the hatch buttons, the rubber band and the final rectangle, the
// calibrated area and the redraws.
#include "grid_area_fixture.h"

namespace {

// Each test opens the area tool from the welcome window through openArea and keeps the window in
// `a`; the assertion stops the test at once if no window was made.
class AreaTool : public GridAreaWindows {
protected:
  void SetUp() override {
    GridAreaWindows::SetUp();
    a = openArea();
    ASSERT_NE(a, nullptr);
  }
  // The five hatch speed buttons; ClearR is left out here and added only where the test checks
  // that all six buttons share one group.
  QList<TSpeedButton *> hatchButtons() const {
    return {a->ClearBrush, a->CrossBrush, a->BDiagonalBrush, a->VerticalBrush, a->HorizontalBrush};
  }
  // Pixels outside r (within the overlay's cleared part) that are not white.
  int colouredOutside(const QRect &r) const {
    // Scans x and y from 2 up to one pixel short of the overlay's far edges, so the outer border
    // is never counted. QRect::contains includes r's last column and row, so r's own edge pixels
    // are never counted either.
    int n = 0;
    for (int y = 2; y < a->ImageCirculos->Height() - 1; ++y)
      for (int x = 2; x < a->ImageCirculos->Width() - 1; ++x)
        if (!r.contains(x, y))
          n += pixel(a->ImageCirculos, x, y) != 0xFFFFFF;
    return n;
  }
  TForm9 *a = nullptr;
};

// With neither radio button checked, a drag and a click neither draw nor fill the grid, yet the
// pointer position still reaches LabelX.
TEST_F(AreaTool, OpensInNeitherModeWhereTheOverlayTakesNoDrawingAndNoCount) {
  EXPECT_EQ(a->Caption(), "Areas");
  EXPECT_EQ(a->LabelCabecera->Caption(), "Area            ");
  EXPECT_TRUE(a->KeyPreview());
  EXPECT_FALSE(a->RBCuadrados->Checked());
  EXPECT_FALSE(a->RBCounter->Checked());
  EXPECT_TRUE(a->PanelLineEdition->Visible());
  EXPECT_TRUE(a->BtnFix->Visible());
  EXPECT_FALSE(a->BtnCircles->Visible());
  EXPECT_EQ(a->BtnFix->Caption(), "Click Data");
  EXPECT_EQ(a->BtnCircles->Caption(), "Draw areas");
  EXPECT_EQ(a->ClearR->Caption(), "Clear");
  drag(a->ImageCirculos, {{100, 50}, {300, 150}});
  clickAt(a->ImageCirculos, 40, 40);
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "");
  EXPECT_EQ(a->Edit11->Text(), "");
  EXPECT_EQ(a->LabelX->Caption(), "40") << "the pointer is still recorded";
  // QRect(2, 2, 840, 520) spans x 2..841 and y 2..521, the area every "nothing drawn" check in
  // this file scans.
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(2, 2, 840, 520)), 0);
  EXPECT_EQ(a->StringGrid1->Cells(0, 1), "Data 1");
  EXPECT_EQ(a->ListBox1->Items().lines(), QStringList({"AREA"}));
  EXPECT_TRUE(fake->messages.shown.empty());
}

TEST_F(AreaTool, TheHelpMenuHoldsItsTextsInOrder) {
  // The help menu is the first item of the main menu, and its entries are read in menu order.
  TMenuItem *help = a->Menu()->Items(0);
  EXPECT_EQ(help->Caption(), "Help");
  QStringList captions;
  for (int i = 0; i < help->Count(); ++i)
    captions << help->Items(i)->Caption();
  EXPECT_EQ(captions, QStringList({"This application uses Tiff, Tif, Bmp, Jpg and JPEG images",
                                   "In case of bmp images, functions for image transformation are available",
                                   "-", "AREA", "1-Click the Open image to load a picture",
                                   "2-Select one type of rectangle to draw one area on the picture",
                                   "3-Press the Click Data button to enter in the cuantification mode",
                                   "4-Select a contrasted color, syze and type of label",
                                   "5-Click on the image. The values of Data increase", "-", "SAVE",
                                   "Files made with Morvane have a *.mvq extension"}));
}

// With 10 units over 100 pixels each pixel is 0.1 um, so a 200 by 100 pixel drag gives 20 by 10 =
// 200; LabelCuadrado's "2" is the exponent of the squared unit.
TEST_F(AreaTool, ADraggedRectangleShowsItsCalibratedAreaEitherWayRound) {
  calibrate("10", "100");
  // Pressing any hatch button switches the tool to rectangle mode and hides the label panel.
  press(a->CrossBrush);
  EXPECT_TRUE(a->RBCuadrados->Checked());
  EXPECT_TRUE(a->CrossBrush->Down());
  EXPECT_FALSE(a->PanelLabel->Visible());
  // The middle point of the path is passed over on the way; only the first and last points set the
  // rectangle.
  drag(a->ImageCirculos, {{100, 50}, {200, 100}, {300, 150}});
  EXPECT_EQ(a->EditAREA->Text(), "200");
  EXPECT_EQ(a->LabelUnits->Caption(), "um");
  EXPECT_EQ(a->LabelCuadrado->Caption(), "2");
  EXPECT_EQ(a->EditRealLong->Text(), "10");
  EXPECT_EQ(a->EditHipotenusa->Text(), "100");
  // The four edits hold the corners in the order they were dragged: start x, start y, end x, end
  // y.
  EXPECT_EQ(QStringList({a->Edit11->Text(), a->Edit12->Text(), a->Edit13->Text(), a->Edit14->Text()}),
            QStringList({"100", "50", "300", "150"}));
  // Dragging back from the far corner gives the same 200, so the area never comes out negative.
  drag(a->ImageCirculos, {{300, 150}, {100, 50}});
  EXPECT_EQ(a->EditAREA->Text(), "200");
  EXPECT_TRUE(fake->messages.shown.empty());
  // The area is on screen only: the table and its saved state are untouched.
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "");
  EXPECT_TRUE(a->RBsaved->Checked());
}

TEST_F(AreaTool, TheAreaTakesTheUsersSeparatorAndADecimalRealLength) {
  // 3 over 7 pixels on a 10 by 10 pixel box gives (30/7)^2 = 900/49 = 18.3673…, cut to 18.367.
  calibrate("3", "7");
  press(a->BDiagonalBrush);
  drag(a->ImageCirculos, {{20, 20}, {30, 30}});
  EXPECT_EQ(a->EditAREA->Text(), "18.367");
  // The separator is read when each rectangle is finished, so the same drag now shows a comma.
  FormatSettings.DecimalSeparator = ',';
  drag(a->ImageCirculos, {{20, 20}, {30, 30}});
  EXPECT_EQ(a->EditAREA->Text(), "18,367");
  // 2,5 over 100 pixels on 100 by 100 pixels gives 2.5 × 2.5 = 6.25, shown with the comma.
  calibrate("2,5", "100");
  drag(a->ImageCirculos, {{0, 0}, {100, 100}});
  EXPECT_EQ(a->EditAREA->Text(), "6,25");
  EXPECT_TRUE(fake->messages.shown.empty());
}

// Without a complete calibration, or with a real length that the user's number format cannot read
// (typed later without the calibration's OK), a rectangle shows no area and brings no message.
TEST_F(AreaTool, WithoutAUsableCalibrationNoAreaAndNoMessage) {
  struct Case {
    const char *realLength, *pixelLength, *unit;
    char separator;
  };
  // The cases cover an empty unit, an empty real length, a zero pixel length, a separator that is
  // not the user's, text, a negative or zero length, and a length so large that its squared area
  // cannot be finite.
  const Case cases[] = {
      {"10", "100", "", '.'},    {"", "100", "um", '.'},    {"10", "0", "um", '.'},
      {"2.5", "100", "um", ','}, {"2,5", "100", "um", '.'}, {"abc", "100", "um", ','},
      {"-5", "100", "um", '.'},  {"0", "100", "um", '.'},   {"1e308", "14", "um", '.'},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.realLength << "/" << c.pixelLength << "/" << c.unit << " with "
                                    << c.separator);
    FormatSettings.DecimalSeparator = c.separator;
    calibrate(c.realLength, c.pixelLength, c.unit);
    press(a->CrossBrush);
    // Two rectangles per case, the second starting one pixel lower, so that neither the first nor
    // a repeat brings back an area.
    for (int rectangle = 0; rectangle < 2; ++rectangle)
      drag(a->ImageCirculos, {{100, 50 + rectangle}, {300, 150}});
    EXPECT_EQ(a->EditAREA->Text(), "");
    // With no area, both the unit label and the exponent label show a single dot.
    EXPECT_EQ(a->LabelUnits->Caption(), ".");
    EXPECT_EQ(a->LabelCuadrado->Caption(), ".");
    EXPECT_EQ(a->EditRealLong->Text(), "");
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join(" | ").toStdString();
  }
}

// After rectangles with a usable calibration, each change of the calibration is followed by a
// smaller rectangle: where its area cannot be worked out, the box is emptied rather than left
// holding the larger rectangle's area.
TEST_F(AreaTool, ARectangleWithoutAUsableLengthNeverKeepsAnEarlierArea) {
  // None empties the calibration, Confirmed sets a new usable one, TypedWithoutOk edits the
  // calibration window's length only, and RefusedOk types a length that OK turns down.
  enum class Change { None, Confirmed, TypedWithoutOk, RefusedOk };
  struct Case {
    const char *name;
    Change change;
    const char *area;
  };
  const Case cases[] = {
      {"no calibration", Change::None, ""},
      {"a confirmed length", Change::Confirmed, "2"},
      {"an unreadable length typed without OK", Change::TypedWithoutOk, ""},
      {"a length that OK refuses", Change::RefusedOk, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FormatSettings.DecimalSeparator = '.';
    fake->messages.shown.clear();
    // A 300-pixel line that is 3 long.
    calibrate("3", "300");
    press(a->CrossBrush);
    drag(a->ImageCirculos, {{100, 50}, {400, 200}});
    EXPECT_EQ(a->EditAREA->Text(), "4.5");
    drag(a->ImageCirculos, {{100, 50}, {700, 350}});
    EXPECT_EQ(a->EditAREA->Text(), "18");
    switch (c.change) {
    case Change::None:
      // An empty length, zero pixels and no unit leave no usable calibration.
      calibrate("", "0", "");
      break;
    case Change::Confirmed:
      // 6 over 300 pixels is 0.02 per pixel, so the later 100 by 50 pixel rectangle gives 2 × 1 =
      // 2.
      calibrate("6", "300");
      break;
    case Change::TypedWithoutOk:
      Form5->Edit1->setText("3,5x");
      break;
    case Change::RefusedOk:
      // The user's separator is a comma, so "2.5" is refused and stays in the edit.
      FormatSettings.DecimalSeparator = ',';
      Form5->RadioButton1->setChecked(true);
      Form5->RadioButton2->setChecked(true);
      Form5->Edit1->setText("2.5");
      Form5->BitBtn1->Click();
      // Exactly one message, the refusal, which is cleared so the later check covers only the
      // rectangles.
      ASSERT_EQ(fake->messages.shown.size(), 1u);
      EXPECT_TRUE(fake->messages.shown[0].text.startsWith("The real size of the line must be"));
      EXPECT_EQ(Form5->Edit1->Text(), "2.5");
      fake->messages.shown.clear();
      break;
    }
    // The smaller rectangle is 100 by 50 pixels; it is drawn twice so that a second rectangle
    // cannot bring back the earlier 18 either.
    for (int rectangle = 0; rectangle < 2; ++rectangle) {
      drag(a->ImageCirculos, {{100, 50}, {200, 100}});
      EXPECT_EQ(a->EditAREA->Text(), c.area) << "rectangle " << rectangle + 1;
    }
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join(" | ").toStdString();
  }
}

TEST_F(AreaTool, ARubberBandLeavesExactlyOneRectangleWithItsHatch) {
  // The scripted colour answers the dialog that a click on Edit6 opens.
  fake->dialogs.colorAnswers.push_back(QColor(Qt::blue));
  user([&] { a->Edit6->Click(); });
  EXPECT_EQ(a->Edit6->Color(), clBlue);
  press(a->HorizontalBrush); // its lines run up and down
  // The band runs past the final corner and back; the final rectangle spans x 100..239 and y
  // 60..159, which is QRect(100, 60, 140, 100).
  drag(a->ImageCirculos, {{100, 60}, {150, 90}, {260, 200}, {180, 120}, {240, 160}});
  const QRect final(100, 60, 140, 100);
  EXPECT_EQ(colouredOutside(final), 0) << "nothing is left of the bands";
  // The top edge lies on row 60 and the bottom edge on row 159, both fully in the chosen colour.
  for (int x = 100; x < 240; ++x) {
    EXPECT_EQ(pixel(a->ImageCirculos, x, 60), rgb(clBlue)) << x;
    EXPECT_EQ(pixel(a->ImageCirculos, x, 159), rgb(clBlue)) << x;
  }
  // Vertical hatch lines every eight pixels, with unpainted gaps between them.
  int lines = 0;
  // Across the 138 interior columns 101..238, lines every eight pixels give 17 blue pixels on row
  // 100.
  for (int x = 101; x < 239; ++x)
    lines += pixel(a->ImageCirculos, x, 100) == rgb(clBlue);
  EXPECT_EQ(lines, 17);
  // Each of the 17 lines fills all 98 interior rows 61..158 and nothing else inside is painted,
  // hence 17 × 98.
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(101, 61, 138, 98)), 17 * 98);
}

TEST_F(AreaTool, TheClearHatchLeavesAnOutlineOnlyAlsoWhenRedrawn) {
  // The clear hatch fills white while it is dragged and redraws with a clear brush, so the inside
  // stays white both times.
  press(a->ClearBrush);
  drag(a->ImageCirculos, {{100, 60}, {170, 100}, {240, 160}});
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(101, 61, 138, 98)), 0);
  // The top edge row alone: all 140 of its pixels are painted.
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(100, 60, 140, 1)), 140);
  EXPECT_EQ(colouredOutside(QRect(100, 60, 140, 100)), 0);
  user([&] { a->BorrarYRepintar->Click(); });
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(101, 61, 138, 98)), 0);
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(100, 60, 140, 1)), 140);
}

TEST_F(AreaTool, TheHatchButtonsAreOneGroupWithFiveDifferentPatterns) {
  QList<QImage> seen;
  for (TSpeedButton *b : hatchButtons()) {
    press(b);
    int down = 0;
    // ClearR is counted as well, so exactly one of the six buttons may be down after each press.
    for (TSpeedButton *o : hatchButtons() + QList<TSpeedButton *>{a->ClearR})
      down += o->Down();
    EXPECT_TRUE(b->Down()) << b->Name().toStdString();
    EXPECT_EQ(down, 1) << b->Name().toStdString();
    drag(a->ImageCirculos, {{100, 60}, {140, 100}});
    // A 40 by 40 patch from the rectangle's corner is kept for the redraw check and for the
    // pairwise comparison of the five patterns.
    seen << a->ImageCirculos->Picture().image().copy(100, 60, 40, 40);
    // A redraw gives the same pattern as the drawing.
    user([&] { a->BorrarYRepintar->Click(); });
    EXPECT_EQ(a->ImageCirculos->Picture().image().copy(100, 60, 40, 40), seen.back())
        << b->Name().toStdString();
  }
  for (int i = 0; i < seen.size(); ++i)
    for (int j = i + 1; j < seen.size(); ++j)
      EXPECT_NE(seen[i], seen[j]) << i << " and " << j;
}

// Clear leaves both modes and empties the corner edits, but the area text stays; a later drag then
// draws nothing because no mode is on.
TEST_F(AreaTool, ClearWipesTheRectangleAndLeavesNeitherMode) {
  calibrate("10", "100");
  press(a->CrossBrush);
  drag(a->ImageCirculos, {{100, 50}, {300, 150}});
  press(a->ClearR);
  EXPECT_FALSE(a->RBCuadrados->Checked());
  EXPECT_FALSE(a->RBCounter->Checked());
  EXPECT_EQ(a->Edit11->Text(), "");
  EXPECT_EQ(a->EditAREA->Text(), "200") << "the area shown stays";
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(2, 2, 840, 520)), 0);
  drag(a->ImageCirculos, {{10, 10}, {50, 50}});
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(2, 2, 840, 520)), 0);
}

TEST_F(AreaTool, ASecondRectangleLeavesTheFirstUntilARedrawWhichShowsOnlyTheSecond) {
  calibrate("10", "100");
  press(a->CrossBrush);
  drag(a->ImageCirculos, {{10, 10}, {60, 60}});
  drag(a->ImageCirculos, {{200, 200}, {300, 250}});
  // The second rectangle is 100 by 50 pixels at 0.1 per pixel, so 10 × 5 = 50.
  EXPECT_EQ(a->EditAREA->Text(), "50");
  EXPECT_GT(coloured(a->ImageCirculos, QRect(10, 10, 50, 50)), 0);
  // The redraw clears the overlay and paints only the last rectangle, so the first one disappears.
  user([&] { a->BorrarYRepintar->Click(); });
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(10, 10, 50, 50)), 0);
  EXPECT_GT(coloured(a->ImageCirculos, QRect(200, 200, 100, 50)), 0);
}

TEST_F(AreaTool, AWhiteRectangleIsRedrawnWithAGreyOutline) {
  fake->dialogs.colorAnswers.push_back(QColor(Qt::white));
  user([&] { a->Edit6->Click(); });
  press(a->CrossBrush);
  drag(a->ImageCirculos, {{100, 60}, {240, 160}});
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(2, 2, 840, 520)), 0)
      << "white is the overlay's transparent colour";
  user([&] { a->BorrarYRepintar->Click(); });
  // After the redraw the corner pixel of the outline is grey (0x808080), so a white rectangle
  // stays visible.
  EXPECT_EQ(pixel(a->ImageCirculos, 100, 60), 0x808080u);
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(101, 61, 138, 98)), 0) << "the hatch lines stay white";
}

TEST_F(AreaTool, ARedrawWithAHatchButNoRectangleDrawsNothing) {
  press(a->CrossBrush);
  fake->dialogs.colorAnswers.push_back(QColor(Qt::green));
  user([&] { a->Edit6->Click(); });
  // With a hatch chosen but no rectangle drawn yet, the redraw shows no message and paints
  // nothing.
  user([&] { a->BorrarYRepintar->Click(); });
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(2, 2, 840, 520)), 0);
}

TEST_F(AreaTool, ACancelledColourDialogChangesNothing) {
  press(a->CrossBrush);
  drag(a->ImageCirculos, {{100, 60}, {240, 160}});
  const QImage before = a->ImageCirculos->Picture().image();
  // An invalid QColor is the scripted cancel; the dialog's colour stays clBlack and the overlay
  // keeps every pixel.
  fake->dialogs.colorAnswers.push_back(QColor());
  user([&] { a->Edit6->Click(); });
  EXPECT_EQ(a->ColorDialog1->Color, clBlack);
  EXPECT_EQ(a->ImageCirculos->Picture().image(), before);
}

} // namespace
