// The grid counter: its grid on the overlay, the line controls, the full redraw, the creation
// order, the image area and its data files.
#include "counting/SimpleCounter_Form7.h"
#include "frame/window_chrome.h"
#include "grid_area_fixture.h"
#include "support/output_checks.h"
#include "support/printed_pages_check.h"
#include "vcl/os/output_seams.h"
#include "vcl/printers.h"

namespace {

class GridCounter : public GridAreaWindows {
protected:
  // Runs the base set-up before opening the grid window, and stops the test if no window comes
  // back, so no test body ever works with a null window.
  void SetUp() override {
    GridAreaWindows::SetUp();
    g = openGrid();
    ASSERT_NE(g, nullptr);
  }
  // The overlay's pixels along a row and a column through (x, y) that are of the colour.
  int columnPixels(int x, QRgb colour) const {
    int n = 0;
    // Scans y from 10 to 519: 510 rows, which leaves 10 pixels clear at each edge; a full vertical
    // line therefore counts 510.
    for (int y = 10; y < 520; ++y)
      n += pixel(g->ImageCirculos, x, y) == colour;
    return n;
  }
  int rowPixels(int y, QRgb colour) const {
    int n = 0;
    // Scans x from 10 to 839: 830 columns, a 10-pixel margin at each side of the 850-wide overlay,
    // so a full horizontal line counts 830.
    for (int x = 10; x < 840; ++x)
      n += pixel(g->ImageCirculos, x, y) == colour;
    return n;
  }
  TForm8 *g = nullptr;
};

// On the 850 × 530 overlay the cross sits at x = 425 and y = 265; column 424 is crossed only by
// the horizontal line, so it counts one pixel.
TEST_F(GridCounter, OpensWithTheCentreCrossAndTheTableReady) {
  EXPECT_EQ(g->Caption(), "Grid");
  EXPECT_EQ(g->ImageCirculos->Width(), 850);
  EXPECT_TRUE(g->ImageCirculos->Transparent);
  EXPECT_EQ(columnPixels(425, rgb(clBlack)), 510);
  EXPECT_EQ(rowPixels(265, rgb(clBlack)), 830);
  EXPECT_EQ(columnPixels(424, rgb(clBlack)), 1) << "only where the cross meets it";
  EXPECT_EQ(g->StringGrid1->Cells(0, 0), "Data");
  EXPECT_EQ(g->StringGrid1->Cells(0, 1), "Data 1");
  EXPECT_EQ(g->ListBox1->Items().lines(), QStringList({"GRID"}));
}

// The colour answer is queued before Edit6 is clicked, so the colour dialog returns red; the four
// UpDown2 clicks and the one UpDown1 click then set the number to 4 and the width to 2, each
// redrawing in red.
TEST_F(GridCounter, NumberWidthAndColourRedrawTheGrid) {
  fake->dialogs.colorAnswers.push_back(QColor(Qt::red));
  user([&] { g->Edit6->Click(); });
  for (int i = 0; i < 4; ++i)
    user([&] { g->UpDown2->arrowClick(btNext); });
  user([&] { g->UpDown1->arrowClick(btNext); });
  EXPECT_EQ(g->CircleNum->Text(), "4");
  EXPECT_EQ(g->PenSize->Text(), "2");
  EXPECT_EQ(g->UpDown2->Max, 20) << "the first click widens the range";
  // With number 4 the vertical lines sit 40 apart around the centre, from 345 to 505, as the grid
  // line tables show.
  for (int x : {345, 385, 425, 465, 505})
    EXPECT_GE(columnPixels(x, rgb(clRed)), 500) << x;
  // Column 405 lies between two vertical lines, so its only red pixels are where the five
  // horizontal lines cross it, each two pixels thick.
  EXPECT_EQ(columnPixels(405, rgb(clRed)), 5 * 2) << "crossed by the five horizontal lines, 2 wide";
  for (int y : {185, 225, 265, 305, 345})
    EXPECT_GE(rowPixels(y, rgb(clRed)), 820) << y;
}

// A white line on the white overlay would not show, so pure white draws the lines in grey
// 0x808080, while the swatch itself turns white and shows no text.
TEST_F(GridCounter, PureWhiteDrawsGreyLinesAndAWhiteSwatch) {
  fake->dialogs.colorAnswers.push_back(QColor(Qt::white));
  user([&] { g->Edit6->Click(); });
  EXPECT_EQ(g->Edit6->Color(), clWhite);
  EXPECT_EQ(g->Edit6->Text(), "");
  EXPECT_EQ(columnPixels(425, 0x808080), 510);
  fake->dialogs.colorAnswers.push_back(QColor()); // cancelled: nothing changes
  user([&] { g->Edit6->Click(); });
  EXPECT_EQ(columnPixels(425, 0x808080), 510);
}

TEST_F(GridCounter, AWidthChangeRedrawsTheCurrentMarksOnlyWhenThereAreAny) {
  // A mark of an earlier data set goes at the next rebuild; the current set's marks come back.
  clickAt(g->ImageCirculos, 100, 100);
  user([&] { g->BtnDataUP->Click(); });
  user([&] { g->UpDown1->arrowClick(btNext); });
  // The mark drawn at (100, 100) belongs to the data set before BtnDataUP, so the width change
  // redraws only the grid and the pixel just up and left of the click is white again.
  EXPECT_EQ(pixel(g->ImageCirculos, 99, 99), rgb(clWhite)) << "grid only: the old mark is gone";
  clickAt(g->ImageCirculos, 200, 100);
  user([&] { g->UpDown1->arrowClick(btNext); });
  EXPECT_EQ(pixel(g->ImageCirculos, 199, 99), rgb(clRed)) << "grid and the current mark";
  // The current data set, in row 2, counts the one mark made after BtnDataUP.
  EXPECT_EQ(g->StringGrid1->Cells(1, 2), "1");
}

// A typed -1 is replaced by 1 in the edit, and the refusal is shown once as a message.
TEST_F(GridCounter, ANumberBelowZeroIsRefused) {
  user([&] { g->CircleNum->setText("-1"); });
  EXPECT_EQ(g->CircleNum->Text(), "1");
  EXPECT_EQ(fake->messages.texts(), QStringList({"Value can not be lower than 0"}));
}

// Deleting the only data row rebuilds the grid: the centre column is fully black again and the
// mark at (100, 100) is gone.
TEST_F(GridCounter, DeletingTheLastRowRebuildsTheGrid) {
  clickAt(g->ImageCirculos, 100, 100);
  user([&] { g->findComponent<TMenuItem>("DeleteRow1")->Click(); });
  EXPECT_EQ(columnPixels(425, rgb(clBlack)), 510);
  EXPECT_EQ(pixel(g->ImageCirculos, 99, 99), rgb(clWhite));
}

// A small move leaves the overlay where it is; once it is set 41 pixels past the centre of Image2,
// the next move puts it back at Image2's corner plus 2 on each axis.
TEST_F(GridCounter, AMoveReAlignsTheOverlayOnlyWhenItHasDriftedFarOff) {
  const int left = g->ImageCirculos->Left(), top = g->ImageCirculos->Top();
  user([&] { g->ImageCirculos->mouseMove(0, 5, 5); });
  EXPECT_EQ(g->ImageCirculos->Left(), left);
  EXPECT_EQ(g->ImageCirculos->Top(), top);
  g->ImageCirculos->setLeft(g->Image2->Left() + g->Image2->Width() / 2 + 41);
  user([&] { g->ImageCirculos->mouseMove(0, 5, 5); });
  EXPECT_EQ(g->ImageCirculos->Left(), g->Image2->Left() + 2);
  EXPECT_EQ(g->ImageCirculos->Top(), g->Image2->Top() + 2);
}

// After calibrate("1", "100") the area text is 45 and 05 joined by whichever decimal separator is
// set, so the same check runs once with '.' and once with ','.
TEST_F(GridCounter, ImageAreaIsCutAtTwoDecimalsWithEitherSeparator) {
  calibrate("1", "100");
  for (QChar separator : {QChar('.'), QChar(',')}) {
    FormatSettings.DecimalSeparator = separator;
    Form6->BitBtn5->Click();
    EXPECT_EQ(Form8->EditAREA->Text(), QString("45") + separator + "05");
    EXPECT_EQ(Form8->LabelUnits->Caption(), "um");
    EXPECT_EQ(Form8->LabelCuadrado->Caption(), "2");
  }
}

// The saved file has CRLF lines: the GRID heading, the title, the label, then the counts 2 and 0.
// Opening it restores the count of 2 and moves the label on to Data 2.
TEST_F(GridCounter, ADataFileRoundTripsAndTheOtherToolsRefuseIt) {
  clickAt(g->ImageCirculos, 100, 100);
  clickAt(g->ImageCirculos, 120, 100);
  user([&] { g->EditTitle->setText("Slide G"); });
  const QString path = tempPath("grid_round_trip.mvq");
  fake->dialogs.saveAnswers.push_back(path);
  user([&] { g->BtnSalvarLista->Click(); });
  EXPECT_EQ(bytesOf(path), QByteArray("GRID\r\nSlide G\r\nData 1\r\n2\r\n0\r\n"));
  fake->dialogs.openAnswers.push_back(path);
  user([&] { g->ButtonAbrirLista->Click(); });
  EXPECT_EQ(g->StringGrid1->Cells(1, 1), "2");
  EXPECT_EQ(g->LabelCell->Caption(), "Data 2");

  // The messages are cleared first, so the check below sees only the refusal that Form7 shows for
  // a file made by the grid.
  Form6->BitBtn4->Click();
  fake->messages.shown.clear();
  fake->dialogs.openAnswers.push_back(path);
  user([&] { Form7->ButtonAbrirLista->Click(); });
  EXPECT_EQ(fake->messages.texts(),
            QStringList({"That file was produced with the Grid application. To open, close "
                         "this application and click Grid in the main form"}));
}

// The grid counter prints the padded table with its means block on a landscape page, and exports
// the table as the other windows do.
TEST_F(GridCounter, PrintsThePaddedTableWithItsMeansAndExportsTheTable) {
  // Two marks go into the first data set and one into the second, so the means block has values to
  // print.
  clickAt(g->ImageCirculos, 100, 100);
  clickAt(g->ImageCirculos, 120, 100);
  user([&] { g->BtnDataUP->Click(); });
  clickAt(g->ImageCirculos, 140, 100);
  user([&] { g->EditTitle->setText("Slide G"); });
  ASSERT_FALSE(g->EditMean->Text().isEmpty());

  // A false answer is taken as the print dialog being cancelled.
  fake->printing.dialogAnswers = {false};
  user([&] { g->ButtonPrint->Click(); });
  EXPECT_TRUE(fake->printing.printed.empty()) << "a cancelled dialog prints nothing";

  fake->printing.dialogAnswers = {true};
  user([&] { g->ButtonPrint->Click(); });
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const PrintedText &job = fake->printing.printed.back();
  EXPECT_EQ(job.jobTitle, "DATA");
  EXPECT_TRUE(job.landscape);
  EXPECT_EQ(job.lines.value(0), "Title: Slide G");
  // w = 2 + 6 for "Data 1"; the pictureless rows' image cells are blank.
  EXPECT_EQ(job.lines.mid(3, 3), (QStringList{"    Data   Value   Image", "  Data 1       2        ",
                                              "  Data 2       1        "}));
  // The last three lines are the means block; their values are whatever the window shows in
  // EditMean and EditN.
  EXPECT_EQ(job.lines.mid(job.lines.size() - 3),
            (QStringList{"     Means", "     Mean: " + g->EditMean->Text(), "     n: " + g->EditN->Text()}));

  user([&] { g->BtnExcel->Click(); });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 1);
  const SheetContents book = readWorkbook(fake->spreadsheet.opened[0]);
  // Row 1 holds the header and rows 2 and 3 hold the two data sets.
  EXPECT_EQ(book.maxRow, 3) << "the header and the two data sets";
  EXPECT_TRUE(book.cells.contains(SheetCell{2, 2, "n", "2"}));

  // Labels and image names that look like numbers stay as typed.
  g->StringGrid1->setCells(0, 1, "1");
  g->StringGrid1->setCells(2, 1, "0012");
  g->StringGrid1->setCells(2, 2, "2.50");
  user([&] { g->BtnExcel->Click(); });
  ASSERT_EQ(fake->spreadsheet.opened.size(), 2);
  // mid(3) skips the three header cells, leaving rows 2 and 3. Text that looks like a number is
  // stored as a string, while the counts stay numbers.
  EXPECT_EQ(readWorkbook(fake->spreadsheet.opened[1]).cells.mid(3),
            (QList<SheetCell>{{2, 1, "s", "'1'"},
                              {2, 2, "n", "2"},
                              {2, 3, "s", "'0012'"},
                              {3, 1, "s", "'Data 2'"},
                              {3, 2, "n", "1"},
                              {3, 3, "s", "'2.50'"}}));
}

// Has no set-up of its own, so each test can set the screen size before it opens its grid window.
class GridCounterOnASmallScreen : public GridAreaWindows {};

// The data panel at the screen's right edge never hides the mark, Clear and line controls.
TEST_F(GridCounterOnASmallScreen, TheDataPanelNeverCoversTheMarkAndLineControls) {
  // A new grid window is opened for each of the four screen sizes, so each layout is checked from
  // a fresh window.
  for (const QSize screen : {QSize(1920, 1080), QSize(1280, 1024), QSize(1024, 768), QSize(800, 600)}) {
    SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
    fake->screen.screen = screen;
    TForm8 *g = openGrid();
    auto rect = [](TControl *k) { return QRect(k->Left(), k->Top(), k->Width(), k->Height()); };
    // At the right edge of the maximised window, which the screen's edge rule would pass.
    EXPECT_EQ(g->PanelDataCounter->Left(), maximisedClientSize(*g).width() - g->PanelDataCounter->Width());
    for (TControl *c : std::initializer_list<TControl *>{g->PanelLabel, g->BtnClear, g->PanelLineEdition}) {
      EXPECT_FALSE(rect(c).intersects(rect(g->PanelDataCounter))) << c->Name().toStdString();
      EXPECT_FALSE(rect(c).intersects(rect(g->ImageCirculos))) << c->Name().toStdString();
      EXPECT_LE(c->Left() + c->Width(), screen.width()) << c->Name().toStdString();
      EXPECT_LE(c->Top() + c->Height(), screen.height()) << c->Name().toStdString();
    }
  }
}

// On a 1024 × 768 screen the overlay is fitted to 680 wide, so the centre column is at 340. It is
// black on every scanned row, while the column beside it is crossed only once.
TEST_F(GridCounterOnASmallScreen, TheGridIsCentredOnTheFittedOverlay) {
  fake->screen.screen = QSize(1024, 768);
  TForm8 *g = openGrid();
  const int w = g->ImageCirculos->Width(), h = g->ImageCirculos->Height();
  EXPECT_EQ(w, 680);
  int onCentre = 0, beside = 0;
  for (int y = 10; y < h - 10; ++y) {
    onCentre += pixel(g->ImageCirculos, w / 2, y) == rgb(clBlack);
    beside += pixel(g->ImageCirculos, w / 2 + 1, y) == rgb(clBlack);
  }
  EXPECT_EQ(onCentre, h - 20);
  EXPECT_EQ(beside, 1);
}

// A table longer than a page: the landscape pages take every line once, inside the printable area.
TEST_F(GridCounter, ALongTablePrintsEveryLineOnceInsideThePrintableArea) {
  // 301 rows: the header and 300 data rows, each with a label, a count from 0 to 16 and an image
  // name.
  g->StringGrid1->setRowCount(301);
  for (int r = 1; r <= 300; ++r)
    for (const auto &[c, text] : {std::pair{0, QStringLiteral("Data %1").arg(r)},
                                  {1, QString::number(r % 17)},
                                  {2, QStringLiteral("grid-%1.tif").arg(r)}})
      g->StringGrid1->setCells(c, r, text);
  fake->printing.dialogAnswers = {true};
  user([&] { g->ButtonPrint->Click(); });
  ASSERT_EQ(fake->printing.printed.size(), 1u);
  const PrintedText &job = fake->printing.printed.back();
  // Three lines before the table and four after it, around the 301 table lines.
  ASSERT_EQ(job.lines.size(), 3 + 301 + 4);
  EXPECT_TRUE(job.landscape);
  EXPECT_GE(expectEveryLineOnceInsideThePrintableArea(job), 5);
}

} // namespace
