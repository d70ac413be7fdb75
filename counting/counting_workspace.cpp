#include "counting/counting_workspace.h"
#include "counting/block_placement.h"
#include "counting/count_steps.h"
#include "counting/data_table.h"
#include "counting/datafile.h"
#include "frame/busy_cursor.h"
#include "frame/window_chrome.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/calibration_values.h"
#include "imageprep/tool_image.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QRect>
#include <algorithm>

CountingWorkspace::CountingWorkspace(TForm &window, const CountingControls &controls, DataTable &table,
                                     const WorkspaceOptions &options)
    : window_(window), ui(controls), table_(table), options_(options),
      marks_(controls, {options.repaintAction, false,
                        [this](const QString &text, int flags) { return ask(text, flags); }}) {}

void CountingWorkspace::bindEvents() {
  ui.BtnAbrir->OnClick = [this](TComponent *) { openImage(); };
  ui.ImageCirculos->OnClick = [this](TComponent *) { countClick(); };
  ui.BtnClear->OnClick = [this](TComponent *) { clearRow(); };
  ui.BtnDataUP->OnClick = [this](TComponent *) { nextRow(); };
  ui.BtnBorraImagenCirculos->OnClick = [this](TComponent *) { clearOverlay(); };
  ui.ButtonClose->OnClick = [this](TComponent *) { closeWindow(); };
  ui.OpenTransformForm->OnClick = [this](TComponent *) { showTransformPalette(); };
  marks_.bindEvents();
  ui.ImageUndo->OnClick = [this](TComponent *) { undoLastCount(); };
  window_.OnCloseQuery = [this](TComponent *, bool &CanClose) {
    if (closing_)
      return;
    CanClose = false;
    ui.ButtonClose->Click();
  };
}

int CountingWorkspace::ask(const QString &text, int flags) {
  return Application->MessageBox(text, Application->Title, flags);
}

void CountingWorkspace::openImage() {
  const bool asked = ui.ListBox2->Items().Count() > 0;
  if (asked && ask("Opening a new image finalizes the values of " + dataSetLabel(ui.LabelCellNum->Caption()) +
                       ". Do you want to continue?",
                   MB_YESNO) != IDYES)
    return;
  if (!ui.OpenDialog2->Execute())
    return;
  if (asked)
    ui.BtnDataUP->Click();
  const QString path = ui.OpenDialog2->FileName;
  // Read into a picture of its own first: a file that cannot be read raises here and leaves the
  // shown picture, its restore copy and its name as they were.
  TPicture loaded;
  {
    BusyCursor busy;
    loaded.LoadFromFile(path);
  }
  ui.Image2->Picture().Assign(loaded);
  ui.Image25->Picture().Assign(loaded);
  ui.PanelTransform->setVisible(offersTransform(path));
  options_.repaintAction->Click();
  ui.EditImageFile->setVisible(true);
  ui.EditImageFile->setText(ExtractFileName(path));
  ui.LabelImageFile->setVisible(true);
}

void CountingWorkspace::countClick() {
  // Everything that can fail is read first, so that a count that cannot complete changes nothing.
  const int lastRow = ui.StringGrid1->RowCount() - 1;
  const QString valueText = ui.StringGrid1->Cells(ValueColumn, lastRow);
  const int counted = countedUp(readCountCell(valueText));
  const int n = StrToInt(ui.LabelCellNum->Caption());
  const int x = StrToInt(ui.LabelX->Caption());
  const int y = StrToInt(ui.LabelY->Caption());
  const bool statisticsCurrent = table_.statisticsCurrent();

  ui.RBsaved->setChecked(false);
  ui.StringGrid1->setCells(ValueColumn, lastRow, IntToStr(counted));
  ui.PanelUndo->setVisible(true);
  // The table grows to the current row when needed (before its cells are written) and never
  // shrinks under a click.
  if (ui.StringGrid1->RowCount() < n + 1)
    ui.StringGrid1->setRowCount(n + 1);
  ui.StringGrid1->setCells(LabelColumn, n, Trim(ui.LabelCell->Caption()));
  ui.StringGrid1->setCells(ImageColumn, n, ui.EditImageFile->Text());
  ui.StringGrid1->setRow(ui.StringGrid1->RowCount() - 1);

  const MarkStyle style = markStyle();
  TCanvas &canvas = ui.ImageCirculos->Canvas();
  prepareMarkPen(canvas, style);
  ui.ListBox2->Items().Add(ui.LabelX->Caption());
  ui.ListBox3->Items().Add(ui.LabelY->Caption());
  drawMark(canvas, x, y, style);
  // The statistics come last: a table whose other rows they cannot read reports it, but the count
  // itself has completed. While nothing but counts changed the table since they were worked out,
  // they follow from their totals, whatever the number of rows.
  table_.valueCounted(statisticsCurrent, valueText, counted);
}

void CountingWorkspace::recordPointer(int x, int y) {
  ui.LabelX->setCaption(IntToStr(x));
  ui.LabelY->setCaption(IntToStr(y));
  ui.ImageCirculos->setCursor(crCross);
}

void CountingWorkspace::nextRow() {
  const int n = StrToInt(ui.LabelCellNum->Caption());
  ui.LabelCell->setCaption(dataSetLabel(IntToStr(n + 1LL)));
  ui.LabelCellNum->setCaption(IntToStr(n + 1LL));
  ui.ListBox2->Items().Clear();
  ui.ListBox3->Items().Clear();
  ui.PanelUndo->setVisible(false);
  ui.StringGrid1->setRowCount(ui.StringGrid1->RowCount() + 1);
}

void CountingWorkspace::clearOverlay() {
  TCanvas &canvas = ui.ImageCirculos->Canvas();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  const int w = ui.ImageCirculos->Width(), h = ui.ImageCirculos->Height();
  if (options_.overlayClear == OverlayClear::Whole)
    canvas.Rectangle(0, 0, w, h);
  else
    canvas.Rectangle(2, 2, w - 1, h - 1);
  ui.ImageCirculos->Invalidate();
}

void CountingWorkspace::emptyMarkList() {
  if (options_.markListReset) {
    options_.markListReset->Click();
    return;
  }
  ui.ListBox2->Items().Clear();
  ui.ListBox3->Items().Clear();
}

void CountingWorkspace::clearRow() {
  const bool somethingToClear =
      options_.clearAsks == ClearAsks::WhenMarksPresent ? ui.ListBox2->Items().Count() > 0 : !table_.saved();
  if (!somethingToClear) {
    ask("There is no data to clear", MB_OK);
    return;
  }
  const int answer = ask("This will delete the " + Trim(ui.LabelCell->Caption()) +
                             " values. Do you want to keep them in the Data list?",
                         MB_YESNOCANCEL);
  if (answer == IDYES)
    keepCurrentRow();
  else if (answer == IDNO)
    discardCurrentRow();
}

void CountingWorkspace::keepCurrentRow() {
  ui.BtnDataUP->Click();
  table_.markUnsaved();
  emptyMarkList();
  options_.repaintAction->Click();
}

void CountingWorkspace::discardCurrentRow() {
  const int lastRow = ui.StringGrid1->RowCount() - 1;
  for (int col = 0; col < ui.StringGrid1->ColCount(); ++col)
    ui.StringGrid1->setCells(col, lastRow, QString());
  emptyMarkList();
  options_.repaintAction->Click();
  // The row's values are gone: the data changed and the statistics must follow.
  table_.markUnsaved();
  ui.BtnMean->Click();
}

void CountingWorkspace::closeWindow() {
  // Cancel, or a save that did not happen, leaves this window, its data and the image windows open.
  if (!table_.saveBeforeDiscarding(DataTable::ChangedQuestion))
    return;
  closeImageWindows();
  closing_ = true;
  try {
    window_.Close();
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
}

bool CountingWorkspace::askBeforeEnding() {
  if (!window_.Visible() || table_.saved())
    return true;
  // The question shows in front of the window whose data it means.
  window_.BringToFront();
  return table_.saveBeforeDiscarding(DataTable::ChangedQuestion);
}

void CountingWorkspace::showImageArea(ImageAreaDisplay (*display)(const QString &)) {
  if (!Form5 || !CalibrationLineDrawn())
    return;
  // Lengths that cannot be used leave the area as without calibration.
  const std::optional<QString> area =
      imageAreaText(ui.Image2->Width(), ui.Image2->Height(), Form5->Edit1->Text(),
                    Form5->EditHipotenuse->Text(), fittingFactorsFor(&window_));
  if (!area)
    return;
  const ImageAreaDisplay shown = display(*area);
  ui.EditAREA->setText(shown.area);
  if (shown.setUnitLabels) {
    ui.LabelUnits->setCaption(Form5->ComboBox1->Text());
    ui.LabelCuadrado->setCaption("2");
  }
}

void CountingWorkspace::showTransformPalette() {
  openTransformPalette(window_, *ui.Image2, *ui.Image25);
}

void CountingWorkspace::keepControlsUncovered(std::initializer_list<TControl *> controls) {
  QList<QList<TControl *>> groups;
  for (TControl *c : controls)
    groups.append({c});
  keepGroupsUncovered(groups);
}

void CountingWorkspace::keepGroupsUncovered(const QList<QList<TControl *>> &groups) {
  const TPanel &panel = *ui.PanelDataCounter;
  int right = 0;
  for (const QList<TControl *> &group : groups)
    for (TControl *c : group)
      right = std::max(right, c->Left() + c->Width());
  if (panel.Left() >= right)
    return;
  // Where the room between the picture and the data panel still holds the column, it only moves
  // left by as much as the panel would cover.
  int left = right;
  for (const QList<TControl *> &group : groups)
    for (TControl *c : group)
      left = std::min(left, c->Left());
  const int shift = right - panel.Left();
  if (left - shift >= ui.Image2->Left() + ui.Image2->Width()) {
    for (const QList<TControl *> &group : groups)
      for (TControl *c : group)
        c->setLeft(c->Left() - shift);
    return;
  }
  const int gap = ui.StringGrid1->Left();
  const QSize client = maximisedClientSize(window_);
  // Under the data panel, lined up with its table; then, where that runs out, under the picture and
  // its frame, next to the data panel.
  QRect picture = QRect(ui.Image2->Left(), ui.Image2->Top(), ui.Image2->Width(), ui.Image2->Height());
  if (const auto *frame = dynamic_cast<const TControl *>(window_.FindComponent(QStringLiteral("Image6"))))
    picture |= QRect(frame->Left(), frame->Top(), frame->Width(), frame->Height());
  const int underPanel = panel.Top() + panel.Height() + gap / 2,
            underPicture = picture.bottom() + 1 + gap / 2;
  const QList<FreeRoom> rooms = {
      {QRect(QPoint(panel.Left() + gap, underPanel), QPoint(client.width() - 1, client.height() - 1)), false},
      {QRect(QPoint(gap, underPicture), QPoint(panel.Left() - gap - 1, client.height() - 1)), true}};
  // A group moves as one block: the box around its controls.
  QList<QRect> boxes;
  QList<QSize> sizes;
  for (const QList<TControl *> &group : groups) {
    QRect box;
    for (TControl *c : group)
      box |= QRect(c->Left(), c->Top(), c->Width(), c->Height());
    boxes.append(box);
    sizes.append(box.size());
  }
  const QList<QPoint> corners = placeBlocks(sizes, rooms, gap);
  for (qsizetype i = 0; i < groups.size(); ++i)
    for (TControl *c : groups[i])
      c->SetBounds(c->Left() - boxes[i].left() + corners[i].x(), c->Top() - boxes[i].top() + corners[i].y(),
                   c->Width(), c->Height());
}
