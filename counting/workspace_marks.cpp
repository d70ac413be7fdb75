// The undo of the last count in the counting workspace.
#include "counting/count_steps.h"
#include "counting/counting_workspace.h"
#include "counting/datafile.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

void CountingWorkspace::undoLastCount() {
  const int marks = ui.ListBox2->Items().Count();
  if (marks == 0) {
    // Left visible by a Clear answered No: there is nothing to take back.
    ui.PanelUndo->setVisible(false);
    return;
  }
  // Read first, so that a Value that is not a whole number changes nothing. One comes off what the
  // Value shows, never below 0: a Value corrected, emptied or pasted over by hand reads 0, while the
  // click's mark still goes.
  const int lastRow = ui.StringGrid1->RowCount() - 1;
  const int value = countedDown(readCountCell(ui.StringGrid1->Cells(ValueColumn, lastRow)));
  ui.ListBox2->Items().Delete(marks - 1);
  ui.ListBox3->Items().Delete(ui.ListBox3->Items().Count() - 1);
  ui.StringGrid1->setCells(ValueColumn, lastRow, IntToStr(value));
  ui.RBsaved->setChecked(false);
  options_.repaintAction->Click();
  if (ui.ListBox2->Items().Count() == 0)
    ui.PanelUndo->setVisible(false);
  else
    repaintMarks();
  ui.BtnMean->Click();
}
