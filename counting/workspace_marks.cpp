// The undo of the last count in the counting workspace.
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
