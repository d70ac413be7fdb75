// The mark controls of the counting workspace: style, colour, size and the undo of the last count.
#include "counting/counting_workspace.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

MarkStyle CountingWorkspace::markStyle() const {
  MarkStyle style;
  style.shape = RBEllipse->Checked() && !RBRectangle->Checked() ? MarkShape::Ellipse : MarkShape::Rectangle;
  style.color = ColorDialog2->Color;
  style.size = markSize_;
  return style;
}

void CountingWorkspace::repaintMarks() {
  RepaintMarks(ImageCirculos->Canvas(), ListBox2->Items(), ListBox3->Items(), markStyle());
}

void CountingWorkspace::chooseMarkColour() {
  if (!ColorDialog2->Execute())
    return;
  Edit2->setColor(ColorDialog2->Color);
  if (ListBox2->Items().Count() == 0)
    return;
  // Drawn over the old marks without clearing: their old outlines may still show at the edges.
  repaintMarks();
}

void CountingWorkspace::markSizeTextChanged() {
  const MarkSizeChange change = markSizeFromText(Edit3->Text(), markSize_);
  markSize_ = change.size;
  if (!change.limited)
    return;
  Edit3->setText("1");
  ask("Limited size", MB_OK);
}

void CountingWorkspace::markSizeStepped() {
  if (ListBox2->Items().Count() == 0)
    return;
  repaintAction_->Click();
  repaintMarks();
}

void CountingWorkspace::undoLastCount() {
  const int marks = ListBox2->Items().Count();
  if (marks == 0) {
    // Left visible by a Clear answered No: there is nothing to take back.
    PanelUndo->setVisible(false);
    return;
  }
  // Read first, so that a Value that is not a whole number changes nothing.
  const int lastRow = StringGrid1->RowCount() - 1;
  const int value = StrToInt(StringGrid1->Cells(1, lastRow));
  ListBox2->Items().Delete(marks - 1);
  ListBox3->Items().Delete(ListBox3->Items().Count() - 1);
  StringGrid1->setCells(1, lastRow, IntToStr(value - 1LL));
  RBsaved->setChecked(false);
  repaintAction_->Click();
  if (ListBox2->Items().Count() == 0)
    PanelUndo->setVisible(false);
  else
    repaintMarks();
  BtnMean->Click();
}
