// The mark controls of the counting workspace: style, colour, size and the undo of the last count.
#include "counting/cell_editing.h"
#include "counting/counting_workspace.h"
#include "counting/datafile.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <limits>

MarkStyle CountingWorkspace::markStyle() const {
  MarkStyle style;
  style.shape =
      ui.RBEllipse->Checked() && !ui.RBRectangle->Checked() ? MarkShape::Ellipse : MarkShape::Rectangle;
  style.color = ui.ColorDialog2->Color;
  style.size = markSize_;
  return style;
}

void CountingWorkspace::repaintMarks() {
  RepaintMarks(ui.ImageCirculos->Canvas(), ui.ListBox2->Items(), ui.ListBox3->Items(), markStyle());
}

void CountingWorkspace::chooseMarkColour() {
  if (!ui.ColorDialog2->Execute())
    return;
  ui.Edit2->setColor(ui.ColorDialog2->Color);
  if (ui.ListBox2->Items().Count() == 0)
    return;
  // Drawn over the old marks without clearing: their old outlines may still show at the edges.
  repaintMarks();
}

void CountingWorkspace::markSizeTextChanged() {
  const MarkSizeChange change = markSizeFromText(ui.Edit3->Text(), markSize_);
  markSize_ = change.size;
  if (!change.limited)
    return;
  ui.Edit3->setText("1");
  ask("Limited size", MB_OK);
}

void CountingWorkspace::markSizeStepped() {
  if (ui.ListBox2->Items().Count() == 0)
    return;
  options_.repaintAction->Click();
  repaintMarks();
}

void CountingWorkspace::undoLastCount() {
  const int marks = ui.ListBox2->Items().Count();
  if (marks == 0) {
    // Left visible by a Clear answered No: there is nothing to take back.
    ui.PanelUndo->setVisible(false);
    return;
  }
  // Read first, so that a Value that is not a whole number changes nothing.
  const int lastRow = ui.StringGrid1->RowCount() - 1;
  const int value = StrToInt(ui.StringGrid1->Cells(ValueColumn, lastRow));
  if (value == std::numeric_limits<int>::min())
    throw EConvertError(notAnIntegerMessage(IntToStr(value - 1LL)));
  ui.ListBox2->Items().Delete(marks - 1);
  ui.ListBox3->Items().Delete(ui.ListBox3->Items().Count() - 1);
  ui.StringGrid1->setCells(ValueColumn, lastRow, IntToStr(value - 1LL));
  ui.RBsaved->setChecked(false);
  options_.repaintAction->Click();
  if (ui.ListBox2->Items().Count() == 0)
    ui.PanelUndo->setVisible(false);
  else
    repaintMarks();
  ui.BtnMean->Click();
}

void CountingWorkspace::setMarkShape(MarkShape shape) {
  (shape == MarkShape::Ellipse ? ui.RBEllipse : ui.RBRectangle)->setChecked(true);
}
