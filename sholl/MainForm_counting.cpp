// The Sholl window's counting: each click on the overlay in counting mode counts in its distance band
// into the current data set's row of the data window, with its mark; undo, the next data set and
// Clear.
#include "counting/count_steps.h"
#include "counting/mark_panel.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "sholl/bands.h"
#include "sholl/sholl_table.h"
#include "vcl/grids.h"
#include "vcl/sysutils.h"
#include <array>

int TForm1::bandCount(int band) const {
  return StrToInt(BandCounters[size_t(band - 1)]->Text());
}

int TForm1::bandTotal() const {
  int total = 0;
  for (int band = 1; band <= kBandCount; ++band)
    total += bandCount(band);
  return total;
}

void TForm1::ImageCirculosClick(TComponent *) {
  if (!RBCounter->Checked())
    return;
  const OverlayCentre centre = overlayCentre(ImageCirculos->Width(), ImageCirculos->Height());
  const int x = StrToInt(LabelX->Caption()), y = StrToInt(LabelY->Caption());
  const int band = bandOfClick(centre.x, centre.y, x, y);
  const int n = StrToInt(LabelCellNum->Caption());
  TStringGrid *table = DataWindow.table();
  // A click adds one to what the band's cell shows, typed counts included, and the total becomes the
  // sum of the bands; a band that is not a whole number stops the count before anything changes.
  std::array<QString, ShollBands> bands;
  QString total;
  if (band > 0 && table) {
    bands = shollBandCells(*table, n);
    bands[size_t(band - 1)] = IntToStr(countedUp(readCountCell(bands[size_t(band - 1)])));
    total = shollRowTotal(bands);
  }
  const ShollRowChange change = DataWindow.beginRowChange(n);

  DataWindow.markUnsaved();
  PanelUndo->Show();
  if (table) {
    // The table grows to the current data set's row when needed and never shrinks under a click.
    if (table->RowCount() < n + 1)
      table->setRowCount(n + 1);
    table->setCells(ShollLabelColumn, n, Trim(LabelCell->Caption()));
    table->setCells(ShollImageColumn, n, EditImageFile->Text());
    table->setRow(n);
  }
  if (band == 0) {
    ask("Click is out of range of circles.", MB_OK);
    return;
  }
  TEdit *counter = BandCounters[size_t(band - 1)];
  counter->setText(IntToStr(bandCount(band) + 1LL));
  ListBox1->Items().Add(QLatin1String(bandCounterName(band)));
  if (table) {
    table->setCells(band, n, bands[size_t(band - 1)]);
    table->setCells(ShollTotalColumn, n, total);
  }
  DataWindow.endRowChange(change, n);
  ListBox2->Items().Add(LabelX->Caption());
  ListBox3->Items().Add(LabelY->Caption());
  const MarkStyle style = marks_->markStyle();
  TCanvas &canvas = ImageCirculos->Canvas();
  prepareMarkPen(canvas, style);
  drawMark(canvas, x, y, style);
  ImageCirculos->Invalidate();
}

void TForm1::ImageUnDoClick(TComponent *) {
  const int history = ListBox1->Items().Count();
  if (history == 0)
    return;
  const int band = bandOfCounterName(ListBox1->Items().Strings(history - 1).toLatin1().constData());
  const int n = StrToInt(LabelCellNum->Caption());
  // The counts belong to the current data set: its row, whatever follows it in the table. One
  // comes off what the band's cell shows, never below 0 (a count corrected by hand), and the total
  // becomes the sum of the bands; a band that is not a whole number stops the undo first.
  TStringGrid *table = DataWindow.table();
  const bool writesRow = band > 0 && table && table->RowCount() > n;
  std::array<QString, ShollBands> bands;
  QString total;
  if (writesRow) {
    bands = shollBandCells(*table, n);
    bands[size_t(band - 1)] = IntToStr(countedDown(readCountCell(bands[size_t(band - 1)])));
    total = shollRowTotal(bands);
  }
  const ShollRowChange change = DataWindow.beginRowChange(n);
  BtnBorraImagenCirculos->Click();
  if (ListBox2->Items().Count() > 0) {
    ListBox2->Items().Delete(ListBox2->Items().Count() - 1);
    ListBox3->Items().Delete(ListBox3->Items().Count() - 1);
  }
  if (band > 0) {
    TEdit *counter = BandCounters[size_t(band - 1)];
    counter->setText(IntToStr(countedDown(bandCount(band))));
    if (writesRow) {
      table->setCells(band, n, bands[size_t(band - 1)]);
      table->setCells(ShollTotalColumn, n, total);
    }
  }
  DataWindow.markUnsaved();
  DataWindow.endRowChange(change, n);
  if (bandTotal() == 0)
    PanelUndo->Hide();
  ListBox1->Items().Delete(history - 1);
  BtnRestaurarCirculos->Click();
  marks_->repaintMarks();
}

void TForm1::BtnDataUPClick(TComponent *) {
  const long long next = StrToInt(LabelCellNum->Caption()) + 1LL;
  LabelCell->setCaption("Data " + IntToStr(next));
  LabelCellNum->setCaption(IntToStr(next));
  BorrarListas->Click();
}

void TForm1::BorrarListasClick(TComponent *) {
  ListBox1->Items().Clear();
  ListBox2->Items().Clear();
  ListBox3->Items().Clear();
  for (TEdit *counter : BandCounters)
    counter->setText("0");
}

void TForm1::BtnClearClick(TComponent *) {
  if (DataWindow.saved()) {
    ask("There is no data to clear", MB_OK);
    return;
  }
  const int answer = ask("This will delete the " + Trim(LabelCell->Caption()) +
                             " values. Do you want to keep them in the Data list?",
                         MB_YESNOCANCEL);
  if (answer == IDYES) {
    BtnDataUP->Click();
  } else if (answer == IDNO) {
    // Only the current data set's row is emptied, and only when it exists: a finished row before
    // it is never touched.
    const int n = StrToInt(LabelCellNum->Caption());
    if (TStringGrid *table = DataWindow.table(); table && table->RowCount() > n) {
      for (int col = 0; col < table->ColCount(); ++col)
        table->setCells(col, n, QString());
      DataWindow.markUnsaved();
      DataWindow.click("BtnMean");
    }
  } else {
    return;
  }
  resetToPlacement(true);
  BorrarListas->Click();
}
