// The area tool's area mode: the hatch buttons, the rubber band and the final rectangle, the
// calibrated area, the redraws and the mode switches.
#include "counting/Area_Form9.h"
#include "counting/counting_workspace.h"
#include "counting/data_table.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

void TForm9::chooseHatch(AreaHatch hatch, bool askWhenUnsaved) {
  ClearR->Click();
  BtnClearEdits->Click();
  TRadioButton *const drawing[] = {RBDrawClear, RBDrawCross, RBDrawDiagonal, RBDrawHorizontal,
                                   RBDrawVertical};
  TRadioButton *const remembered[] = {RB1, RB2, RB3, RB4, RB5};
  drawing[int(hatch)]->setChecked(true);
  remembered[int(hatch)]->setChecked(true);
  RBCuadrados->setChecked(true);
  BtnFix->Show();
  PanelFix->Show();
  PanelLabel->Hide();
  PanelUndo->Hide();
  const bool marks = ListBox2->Items().Count() > 0;
  const bool ask = askWhenUnsaved ? marks || !Table->saved() : marks && !Table->saved();
  if (!ask)
    return;
  const int answer =
      Application->MessageBox("This will delete the value of the " + Trim(LabelCell->Caption()) +
                                  ". Do you want to add it to the list of Cell Values?",
                              Application->Title, MB_YESNO);
  Table->markUnsaved();
  if (answer == IDYES)
    BtnDataUP->Click();
}

void TForm9::ClearBrushClick(TComponent *) {
  chooseHatch(AreaHatch::Clear, true);
}

void TForm9::CrossBrushClick(TComponent *) {
  chooseHatch(AreaHatch::Cross, false);
}

void TForm9::BDiagonalBrushClick(TComponent *) {
  chooseHatch(AreaHatch::Diagonal, false);
}

void TForm9::HorizontalBrushClick(TComponent *) {
  // Its lines run up and down, as its glyph shows.
  chooseHatch(AreaHatch::Vertical, false);
}

void TForm9::VerticalBrushClick(TComponent *) {
  // Horizontal lines, so that the five buttons give five different patterns.
  chooseHatch(AreaHatch::Horizontal, false);
}

void TForm9::ClearRClick(TComponent *) {
  BtnClearEdits->Click();
  BtnBorraImagenCirculos->Click();
  for (TRadioButton *rb : {RB1, RB2, RB3, RB4, RB5, RBCuadrados})
    rb->setChecked(false);
  for (TEdit *corner : {Edit11, Edit12, Edit13, Edit14})
    corner->setText(QString());
}

void TForm9::BtnClearEditsClick(TComponent *) {
  for (TRadioButton *rb : {RB1, RB2, RB3, RB4, RB5})
    rb->setChecked(false);
}

bool TForm9::drawingHatch(AreaHatch &hatch) const {
  TRadioButton *const drawing[] = {RBDrawClear, RBDrawCross, RBDrawDiagonal, RBDrawHorizontal,
                                   RBDrawVertical};
  for (int i = 0; i < 5; ++i)
    if (drawing[i]->Checked()) {
      hatch = AreaHatch(i);
      return true;
    }
  return false;
}

bool TForm9::rememberedHatch(AreaHatch &hatch) const {
  TRadioButton *const remembered[] = {RB1, RB2, RB3, RB4, RB5};
  for (int i = 0; i < 5; ++i)
    if (remembered[i]->Checked()) {
      hatch = AreaHatch(i);
      return true;
    }
  return false;
}

void TForm9::ImageCirculosMouseDown(TComponent *, TMouseButton, TShiftState, int, int) {
  if (!RBCuadrados->Checked())
    return;
  // The press starts at the last position the pointer was seen at.
  const QPoint at(StrToInt(LabelX->Caption()), StrToInt(LabelY->Caption()));
  Edit11->setText(LabelX->Caption());
  Edit12->setText(LabelY->Caption());
  if (RBIn->Checked())
    return;
  RBIn->setChecked(true);
  Drawing = true;
  Origin = EndPoint = at;
}

void TForm9::ImageCirculosMouseMove(TComponent *, TShiftState, int X, int Y) {
  LabelX->setCaption(IntToStr(X));
  LabelY->setCaption(IntToStr(Y));
  if (RBCounter->Checked()) {
    ImageCirculos->setCursor(crCross);
  } else if (RBCuadrados->Checked()) {
    ImageCirculos->setCursor(crSizeAll);
    // Not-xor twice restores the pixels: the old band goes, the new one is drawn.
    DrawAreaRect(pmNotXor, Origin, EndPoint);
    EndPoint = QPoint(X, Y);
    DrawAreaRect(pmNotXor, Origin, EndPoint);
  }
}

void TForm9::ImageCirculosMouseUp(TComponent *, TMouseButton, TShiftState, int X, int Y) {
  if (!RBCuadrados->Checked())
    return;
  Edit13->setText(LabelX->Caption());
  Edit14->setText(LabelY->Caption());
  RBFin->setChecked(true);
  if (Drawing) {
    if (RB1->Checked())
      ImageCirculos->Canvas().Brush.Style = bsClear;
    DrawAreaRect(pmCopy, Origin, QPoint(X, Y));
    Drawing = false;
    RBIn->setChecked(false);
  }
  Calibration->Click();
}

void TForm9::DrawAreaRect(TPenMode mode, QPoint a, QPoint b) {
  if (RBIn->Checked() && Drawing) {
    TCanvas &canvas = ImageCirculos->Canvas();
    const TColor colour = ColorDialog1->Color;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = colour;
    canvas.Brush.Color = RB1->Checked() ? clWhite : colour;
    canvas.Pen.Mode = mode;
    // With no drawing hatch on (after a release) the canvas keeps the style it has.
    AreaHatch hatch;
    if (drawingHatch(hatch))
      canvas.Brush.Style = drawingBrushStyle(hatch);
    canvas.Rectangle(a.x(), a.y(), b.x(), b.y());
    // The marks drawn afterwards must not mix with the overlay.
    canvas.Pen.Mode = pmCopy;
    ImageCirculos->Invalidate();
  }
  ImageCirculos->Transparent = true;
}

void TForm9::CalibrationClick(TComponent *) {
  // A rectangle whose area cannot be worked out shows none: the box must never go on showing the
  // area of an earlier rectangle beside this one. The other boxes keep the last calibration used.
  if (!Form5 || !CalibrationComplete()) {
    EditAREA->setText(QString());
    return;
  }
  const std::optional<QString> area = rectangleAreaText(
      StrToInt(Edit11->Text()), StrToInt(Edit12->Text()), StrToInt(Edit13->Text()), StrToInt(Edit14->Text()),
      Form5->Edit1->Text(), Form5->EditHipotenuse->Text(), fittingFactorsFor(this));
  if (!area) {
    EditAREA->setText(QString());
    return;
  }
  LabelUnits->setCaption(Form5->ComboBox1->Text());
  LabelCuadrado->setCaption("2");
  EditHipotenusa->setText(Form5->EditHipotenuse->Text());
  EditRealLong->setText(Form5->Edit1->Text());
  EditAREA->setText(*area);
}

void TForm9::drawStoredRectangle(TColor penColor) {
  TCanvas &canvas = ImageCirculos->Canvas();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = penColor;
  canvas.Brush.Color = ColorDialog1->Color;
  AreaHatch hatch;
  if (!rememberedHatch(hatch))
    return;
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.Style = redrawBrushStyle(hatch);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // A hatch chosen but no rectangle dragged yet: there is nothing to draw.
  if (!TryStrToInt(Edit11->Text(), x1) || !TryStrToInt(Edit12->Text(), y1) ||
      !TryStrToInt(Edit13->Text(), x2) || !TryStrToInt(Edit14->Text(), y2))
    return;
  canvas.Rectangle(x1, y1, x2, y2);
  ImageCirculos->Invalidate();
}

void TForm9::BorrarYRepintarClick(TComponent *) {
  BtnBorraImagenCirculos->Click();
  drawStoredRectangle(overlayPenColor(ColorDialog1->Color));
}

void TForm9::Edit6Click(TComponent *) {
  if (!ColorDialog1->Execute())
    return;
  Edit6->setText(QString());
  Edit6->setColor(ColorDialog1->Color);
  ImageCirculos->Transparent = true;
  // Drawn over the old rectangle, without clearing the overlay.
  drawStoredRectangle(overlayPenColor(ColorDialog1->Color));
}

void TForm9::Edit6Change(TComponent *) {
  if (!Edit6->Text().isEmpty())
    Edit6->setText(QString());
}

void TForm9::enterAreaMode() {
  PanelLineEdition->Show();
  BtnCircles->Hide();
  RBCuadrados->setChecked(true);
  BtnFix->Show();
  PanelFix->Show();
  PanelLabel->Hide();
  PanelUndo->Hide();
}

void TForm9::BtnFixClick(TComponent *) {
  PanelLineEdition->Hide();
  BtnCircles->Show();
  RBCounter->setChecked(true);
  BtnFix->Hide();
  PanelFix->Hide();
  RBRectangle->setChecked(true);
  PanelLabel->Show();
  EditAREA->setText(QString());
}

void TForm9::BtnCirclesClick(TComponent *) {
  // The table keeps every row: the counts become a finished data set or are taken back.
  if (ListBox2->Items().Count() == 0) {
    enterAreaMode();
    return;
  }
  const int answer = Application->MessageBox("This finalizes the values of " + Trim(LabelCell->Caption()) +
                                                 ". Do you want to add data to the list?",
                                             Application->Title, MB_YESNOCANCEL);
  if (answer == IDYES) {
    // The counted data set is finished as the next-row step finishes it; its marks stay painted.
    BtnDataUP->Click();
    enterAreaMode();
  } else if (answer == IDNO) {
    Workspace->discardCurrentRow();
  }
}
