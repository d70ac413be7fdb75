// The area tool's counting side: "Click Data" and "Draw areas", the hatch buttons' question, its
// data file, the nudge keys and the buttons it shares with the other counting tools.
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "counting/datafile.h"
#include "frame/window_chrome.h"
#include "grid_area_fixture.h"
#include "imageprep/Transformaciones_Form3.h"
#include "support/output_checks.h"
#include "support/printed_pages_check.h"
#include "vcl/os/output_seams.h"
#include <QApplication>
#include <QKeyEvent>

namespace {

// Fixture that opens the area window after the shared grid and area set-up. The ASSERT in SetUp
// ends a test before its body runs if the window failed to open, so no test needs its own null
// check on a.
class AreaTable : public GridAreaWindows {
protected:
  void SetUp() override {
    GridAreaWindows::SetUp();
    a = openArea();
    ASSERT_NE(a, nullptr);
  }
  TForm9 *a = nullptr;
};

// A hatch brush puts the window in area mode, where a click on the overlay counts nothing. BtnFix
// ("Click Data") switches to counting. After that, each click adds one to row 1 and one entry to
// ListBox2, the mark list, and it clears the saved flag.
TEST_F(AreaTable, ClicksCountOnlyAfterClickData) {
  press(a->CrossBrush);
  clickAt(a->ImageCirculos, 50, 50);
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "") << "no count in area mode";
  press(a->BtnFix);
  EXPECT_TRUE(a->RBCounter->Checked());
  EXPECT_FALSE(a->RBCuadrados->Checked());
  EXPECT_TRUE(a->BtnCircles->Visible());
  EXPECT_FALSE(a->BtnFix->Visible());
  EXPECT_FALSE(a->PanelLineEdition->Visible());
  EXPECT_TRUE(a->PanelLabel->Visible());
  EXPECT_EQ(a->EditAREA->Text(), "");
  clickAt(a->ImageCirculos, 50, 50);
  clickAt(a->ImageCirculos, 60, 50);
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "2");
  EXPECT_EQ(a->ListBox2->Items().Count(), 2);
  EXPECT_TRUE(a->PanelUndo->Visible());
  EXPECT_FALSE(a->RBsaved->Checked());
}

// Row 1 gets one mark, then BtnDataUP moves to row 2, which gets two. The ASSERT fixes this
// starting state before the three answers to the "Draw areas" question are tried in turn.
TEST_F(AreaTable, DrawAreasKeepsTheRowsOfTheTable) {
  press(a->BtnFix);
  clickAt(a->ImageCirculos, 50, 50);
  user([&] { a->BtnDataUP->Click(); });
  clickAt(a->ImageCirculos, 50, 50);
  clickAt(a->ImageCirculos, 60, 50);
  ASSERT_EQ(a->StringGrid1->Cells(1, 2), "2");

  // No: only the current data set's count and marks go; the window keeps counting.
  fake->messages.answers = {IDNO};
  press(a->BtnCircles);
  EXPECT_EQ(fake->messages.texts(),
            QStringList{"This finalizes the values of Data 2. Do you want to add data to the list?"});
  EXPECT_EQ(fake->messages.shown.back().flags, MB_YESNOCANCEL);
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "1");
  EXPECT_EQ(a->StringGrid1->Cells(1, 2), "");
  EXPECT_EQ(a->ListBox2->Items().Count(), 0);
  // QRect(40, 40, 30, 20) spans x 40 to 69 and y 40 to 59, so it covers both marks, at (50, 50)
  // and (60, 50).
  EXPECT_EQ(coloured(a->ImageCirculos, QRect(40, 40, 30, 20)), 0) << "its marks are gone";
  EXPECT_TRUE(a->RBCounter->Checked());
  EXPECT_TRUE(a->BtnCircles->Visible());

  // Cancel changes nothing.
  clickAt(a->ImageCirculos, 50, 50);
  fake->messages.answers = {IDCANCEL};
  press(a->BtnCircles);
  // After Cancel, row 2 still shows the new mark's count of 1.
  EXPECT_EQ(a->StringGrid1->Cells(1, 2), "1");
  EXPECT_TRUE(a->RBCounter->Checked());

  // Yes: the data set becomes a finished row and the area mode begins.
  fake->messages.answers = {IDYES};
  press(a->BtnCircles);
  // Four rows: the header, Data 1, the now finished Data 2, and an empty Data 3, which LabelCell
  // names as the current row.
  EXPECT_EQ(a->StringGrid1->RowCount(), 4);
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "1");
  EXPECT_EQ(a->StringGrid1->Cells(1, 2), "1");
  EXPECT_EQ(a->LabelCell->Caption(), "Data 3");
  EXPECT_TRUE(a->RBCuadrados->Checked());
  EXPECT_TRUE(a->PanelLineEdition->Visible());
  EXPECT_FALSE(a->BtnCircles->Visible());
  EXPECT_FALSE(a->PanelLabel->Visible());

  // Without marks there is no question, and the table stays too.
  press(a->BtnFix);
  fake->messages.shown.clear();
  press(a->BtnCircles);
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_TRUE(a->RBCuadrados->Checked());
  EXPECT_EQ(a->StringGrid1->Cells(1, 2), "1");
}

TEST_F(AreaTable, TheClearBrushAsksAfterASaveWhenThereAreMarksAndTheOthersDoNot) {
  press(a->BtnFix);
  clickAt(a->ImageCirculos, 50, 50);
  // The queued save answer stands in for the user's choice in the save dialog, so BtnSalvarLista
  // writes to this path and checks RBsaved.
  const QString path = tempPath("area_saved.mvq");
  fake->dialogs.saveAnswers.push_back(path);
  user([&] { a->BtnSalvarLista->Click(); });
  ASSERT_TRUE(a->RBsaved->Checked());
  user([&] { a->BtnCircles->Click(); });
  fake->messages.shown.clear();
  // CrossBrush asks nothing while the data is saved, even with a mark on the overlay.
  press(a->CrossBrush);
  EXPECT_TRUE(fake->messages.shown.empty());
  fake->messages.answers = {IDNO};
  press(a->ClearBrush);
  EXPECT_EQ(fake->messages.texts(),
            QStringList({"This will delete the value of the Data 1. Do you want to add it "
                         "to the list of Cell Values?"}));
  EXPECT_EQ(fake->messages.shown.back().flags, MB_YESNO);
  EXPECT_FALSE(a->RBsaved->Checked());
  EXPECT_EQ(a->StringGrid1->Cells(1, 1), "1") << "No keeps the value";
  EXPECT_EQ(a->ListBox2->Items().Count(), 1) << "and its marks";
  // Unsaved now, every hatch button asks while marks remain; Yes starts the next row.
  fake->messages.answers = {IDYES};
  press(a->BDiagonalBrush);
  // Two messages in all: the ClearBrush question above and this one.
  EXPECT_EQ(fake->messages.shown.size(), 2u);
  EXPECT_EQ(a->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(a->ListBox2->Items().Count(), 0);
}

// The data file is CRLF text: the AREA tag, the title, then three lines per finished row (label,
// count, third column). The empty row the window adds after the last finished row is not written.
TEST_F(AreaTable, ItsDataFileRoundTripsWithTheAreaTag) {
  press(a->BtnFix);
  clickAt(a->ImageCirculos, 50, 50);
  clickAt(a->ImageCirculos, 70, 50);
  user([&] { a->BtnDataUP->Click(); });
  clickAt(a->ImageCirculos, 50, 50);
  a->EditTitle->setText("Slide B");
  const QString path = tempPath("area_round.mvq");
  fake->dialogs.saveAnswers.push_back(path);
  user([&] { a->BtnSalvarLista->Click(); });
  EXPECT_EQ(bytesOf(path), QByteArray("AREA\r\nSlide B\r\nData 1\r\n2\r\n0\r\nData 2\r\n1\r\n0\r\n"));
  EXPECT_EQ(a->SaveDialog1->DefaultExt, ".mvq");

  user([&] { a->ButtonClose->Click(); });
  // A fresh window reads the file back. After the two rows it gets an empty Data 3 row, as after a
  // save.
  TForm9 *second = openArea();
  fake->dialogs.openAnswers.push_back(path);
  user([&] { second->ButtonAbrirLista->Click(); });
  EXPECT_EQ(second->EditTitle->Text(), "Slide B");
  EXPECT_EQ(second->StringGrid1->Cells(1, 1), "2");
  EXPECT_EQ(second->StringGrid1->Cells(1, 2), "1");
  EXPECT_EQ(second->StringGrid1->RowCount(), 4);
  EXPECT_EQ(second->LabelCell->Caption(), "Data 3");
  // The mean of 2 and 1 is 1.5, and each value lies 0.5 from it.
  EXPECT_EQ(second->EditMean->Text(), "1.5 \u00B1 0.5");
  EXPECT_TRUE(second->RBsaved->Checked());
  // No message at all: neither a refusal nor a "save?" question, because the fresh window holds no
  // unsaved data.
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}

TEST_F(AreaTable, EachCountingToolRefusesTheOthersFilesWithTheirMessages) {
  Form6->BitBtn4->Click();
  Form6->BitBtn5->Click();
  struct Case {
    CountingControls *window;
    const char *tag;
    // The tool whose tag heads the file. It selects the text of the refusal message expected.
    Tool writer;
  };
  const Case cases[] = {
      {a, "COUNTER", Tool::Counter}, {a, "GRID", Tool::Grid},     {a, "SHOLL", Tool::Sholl},
      {Form7, "AREA", Tool::Area},   {Form8, "AREA", Tool::Area},
  };
  // Each file has a valid one-row body under a foreign tag, so only the tag can be the reason for
  // refusing it.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    fake->messages.shown.clear();
    fake->dialogs.openAnswers.push_back(fileWith(QStringLiteral("refused_%1.mvq").arg(c.tag),
                                                 QByteArray(c.tag) + "\r\nT\r\nData 1\r\n1\r\na.tif\r\n"));
    user([&] { c.window->ButtonAbrirLista->Click(); });
    EXPECT_EQ(fake->messages.texts(), QStringList{tagRefusalMessage(c.writer)});
    EXPECT_EQ(c.window->EditTitle->Text(), "");
    EXPECT_TRUE(c.window->EditFile->Text().isEmpty());
  }
  // After three refusals, the area window still holds its default row, and its buffer holds only
  // its own tag. A refused file leaves nothing behind.
  EXPECT_EQ(a->StringGrid1->Cells(0, 1), "Data 1");
  EXPECT_EQ(a->ListBox1->Items().lines(), QStringList({"AREA"}));
}

TEST_F(AreaTable, NudgeKeysMoveTheOverlayOnlyOutsideTextEntries) {
  a->Show();
  const int left = a->ImageCirculos->Left(), top = a->ImageCirculos->Top();
  const int imageLeft = a->Image2->Left();
  // The key event carries both the key code and the typed text, because a text entry inserts the
  // text while the window's nudge handling goes by the key.
  auto key = [&](QWidget *target, Qt::Key k, const char *text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &event);
  };
  // The keys go to the focused close button, not to the window, so the nudge keys must also work
  // while a non-text child control has focus.
  a->ButtonClose->SetFocus();
  QWidget *button = a->ButtonClose->widget();
  for (auto [k, text] : {std::pair{Qt::Key_D, "d"},
                         {Qt::Key_D, "d"},
                         {Qt::Key_U, "u"},
                         {Qt::Key_Q, "q"},
                         {Qt::Key_P, "p"},
                         {Qt::Key_P, "p"},
                         {Qt::Key_X, "x"}})
    key(button, k, text);
  key(button, Qt::Key_D, "D", Qt::ShiftModifier);
  EXPECT_EQ(a->ImageCirculos->Top(), top + 2);
  EXPECT_EQ(a->ImageCirculos->Left(), left + 1);
  // Image2, the picture under the overlay, keeps its Left. Only the overlay ImageCirculos moves.
  EXPECT_EQ(a->Image2->Left(), imageLeft) << "the picture stays";
  // Typing a title moves nothing.
  a->EditTitle->SetFocus();
  for (auto [k, text] : {std::pair{Qt::Key_D, "d"}, {Qt::Key_U, "u"}, {Qt::Key_P, "p"}})
    key(a->EditTitle->widget(), k, text);
  // All three letters reach the edit, and the overlay stays where the earlier keys left it.
  EXPECT_EQ(a->EditTitle->Text(), "dup");
  EXPECT_EQ(a->ImageCirculos->Top(), top + 2);
  EXPECT_EQ(a->ImageCirculos->Left(), left + 1);
}

TEST_F(AreaTable, PrintExportTransformAndCloseReachTheirActions) {
  press(a->BtnFix);
  clickAt(a->ImageCirculos, 50, 50);
  fake->printing.dialogAnswers = {true};
  user([&] { a->BtnPrint->Click(); });
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const QStringList printed = fake->printing.printed.back().lines;
  ASSERT_GE(printed.size(), 4);
  // The printout carries one line ahead of the data file's layout: the tag is at index 1, and the
  // first row label is at index 3.
  EXPECT_EQ(printed[1].trimmed(), "AREA");
  EXPECT_EQ(printed[3].trimmed(), "Data 1");
  EXPECT_FALSE(a->RBsaved->Checked()) << "printing saves nothing";

  // Labels and image names that look like numbers stay as typed.
  a->StringGrid1->setCells(0, 1, "2");
  a->StringGrid1->setCells(2, 1, "0012");
  user([&] { a->BtnExcel->Click(); });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 1);
  // The first three cells, the header row, are skipped. In sheet row 2, the label and the image
  // name are strings ("s"), and only the count in column 2 is a number ("n").
  EXPECT_EQ(readWorkbook(fake->spreadsheet.opened[0]).cells.mid(3),
            (QList<SheetCell>{{2, 1, "s", "'2'"}, {2, 2, "n", "1"}, {2, 3, "s", "'0012'"}}));

  user([&] { a->OpenTransformForm->Click(); });
  EXPECT_TRUE(Form3->Visible());
  // Closing with unsaved data asks whether to save. No closes without saving, and the transform
  // window Form3 closes with the area window.
  fake->messages.answers = {IDNO};
  user([&] { a->ButtonClose->Click(); });
  EXPECT_EQ(fake->messages.texts().back(), "Data changed. Do you want to save?");
  EXPECT_FALSE(Form3->Visible());
  EXPECT_FALSE(a->Visible());
}

} // namespace

namespace {

// No extra set-up. Each case sets the fake screen size first and then opens its own area window,
// so the layout is computed for that size.
class AreaFitting : public GridAreaWindows {};

TEST_F(AreaFitting, ThePanelsFollowTheScreenEdgeAndNeverCoverTheMiddleColumn) {
  struct Case {
    int w, h;
    bool middleColumnAtDesignPlace;
  };
  // The two wide screens keep the middle column where it was designed. At 1280 and 1024 pixels
  // wide, it has to move.
  for (const Case &c :
       {Case{1600, 1024, true}, Case{1920, 1080, true}, Case{1280, 1024, false}, Case{1024, 768, false}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    fake->screen.screen = QSize(c.w, c.h);
    TForm9 *w = openArea();
    auto rect = [](TControl *k) { return QRect(k->Left(), k->Top(), k->Width(), k->Height()); };
    // At the right edge of the maximised window, which the screen's edge rule would pass.
    const int edge = maximisedClientSize(*w).width();
    EXPECT_EQ(w->PanelDataCounter->Left(), edge - w->PanelDataCounter->Width());
    EXPECT_EQ(w->PanelClose->Left(), edge - w->PanelClose->Width());
    EXPECT_EQ(w->Image1->Width(), edge);
    const QList<TControl *> column = {w->PanelLabel, w->BtnClear,   w->PanelLineEdition,
                                      w->PanelFix,   w->BtnCircles, w->PanelArrows};
    for (TControl *k : column) {
      SCOPED_TRACE(k->Name().toStdString());
      EXPECT_FALSE(rect(k).intersects(rect(w->PanelDataCounter)));
      EXPECT_FALSE(rect(k).intersects(rect(w->ImageCirculos)));
      // However the column is placed, no control runs past the screen's right edge.
      EXPECT_LE(k->Left() + k->Width(), c.w);
      // Moved, it lies under the data panel, or under the picture where that has no room left.
      const QRect panel = rect(w->PanelDataCounter), picture = rect(w->ImageCirculos);
      const bool moved =
          (k->Left() >= panel.left() && k->Top() > panel.bottom()) || k->Top() > picture.bottom();
      // The placement test is inverted so that a moved control fails on a wide screen and an
      // unmoved one fails on a narrow screen.
      EXPECT_EQ(!moved, c.middleColumnAtDesignPlace);
    }
    // The two parts of the column stay apart, and "Draw areas" takes the hatch panel's place.
    EXPECT_FALSE(rect(w->PanelLabel).intersects(rect(w->PanelLineEdition)));
    EXPECT_FALSE(rect(w->BtnClear).intersects(rect(w->PanelArrows)));
    EXPECT_TRUE(rect(w->PanelLineEdition).intersects(rect(w->BtnCircles)));
  }
}

// A table longer than a page, in the data file's layout: every line once, inside the printable area.
TEST_F(AreaTable, ALongTablePrintsEveryLineOnceInsideThePrintableArea) {
  // 301 rows: the header plus 300 data rows. The counts cycle from 0 to 16, and each row has its
  // own image name, so every printed line is distinct.
  a->StringGrid1->setRowCount(301);
  for (int r = 1; r <= 300; ++r)
    for (const auto &[c, text] : {std::pair{0, QStringLiteral("Data %1").arg(r)},
                                  {1, QString::number(r % 17)},
                                  {2, QStringLiteral("area-%1.tif").arg(r)}})
      a->StringGrid1->setCells(c, r, text);
  fake->printing.dialogAnswers = {true};
  user([&] { a->BtnPrint->Click(); });
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const PrintedText &job = fake->printing.printed.back();
  // Each data row prints three lines, in the data file's layout, after at least three lines ahead
  // of them.
  ASSERT_GE(job.lines.size(), 3 + 3 * 300);
  EXPECT_EQ(job.lines[1].trimmed(), "AREA");
  EXPECT_FALSE(job.landscape);
  EXPECT_GE(expectEveryLineOnceInsideThePrintableArea(job), 10);
}

} // namespace
