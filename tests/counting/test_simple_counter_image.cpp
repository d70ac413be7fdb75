// The simple counter's pictures, image area and mark style.
#include "frame/window_chrome.h"
#include "imageprep/Calibration_Form5.h"
#include "simple_counter_fixture.h"
#include "vcl/sysutils.h"
#include <QFile>
#include <QPixmap>
#include <QWidget>

// ---- Open image ----

TEST_F(SimpleCounter, OpenImageShowsThePictureItsNameAndABlankOverlay) {
  // The mark is made and its row closed first, so the open meets a painted overlay but no marks of
  // the current row.
  clickAt(100, 50);
  user([&] { f->BtnDataUP->Click(); }); // the row is closed; its mark stays painted
  const QString path = picture("open/cells.png", 64, 48, QColor(200, 10, 10));
  openImage(path);
  EXPECT_TRUE(fake->messages.shown.empty()) << "no marks of the current row: no question";
  ASSERT_EQ(fake->dialogs.openRequests.size(), 1u);
  // The filter lists pairs of a label and a pattern; index 1 selects the first pair, and the name
  // field starts as "*.*".
  EXPECT_EQ(fake->dialogs.openRequests[0].filter, "tif|*.tif|jpg|*.jpg|jpeg|*.jpeg|bmp|*.bmp|all|*.*");
  EXPECT_EQ(fake->dialogs.openRequests[0].filterIndex, 1);
  EXPECT_EQ(fake->dialogs.openRequests[0].fileName, "*.*");
  EXPECT_EQ(f->Image2->Picture().Width(), 64);
  EXPECT_EQ(f->Image2->Picture().image().pixelColor(5, 5), QColor(200, 10, 10));
  // Image25 keeps a copy of the opened picture, equal to it right after the open.
  EXPECT_EQ(f->Image25->Picture().image(), f->Image2->Picture().image()) << "the restore copy";
  EXPECT_EQ(f->EditImageFile->Text(), "cells.png");
  EXPECT_TRUE(f->EditImageFile->Visible());
  EXPECT_TRUE(f->LabelImageFile->Visible());
  // The open blanks the overlay, including the painting of closed rows.
  EXPECT_EQ(colouredOverlayPixels(), 0);
  EXPECT_EQ(f->LabelCellNum->Caption(), "2") << "opening without marks keeps the current row";
}

// The question comes only while the current row has marks, and the row closes only once a file is
// actually chosen.
TEST_F(SimpleCounter, OpenImageWithMarksAsksAndClosesTheRowOnlyWhenAFileIsChosen) {
  clickAt(100, 50);
  fake->messages.answers = {IDNO};
  user([&] { f->BtnAbrir->Click(); });
  EXPECT_EQ(fake->messages.texts(),
            QStringList{"Opening a new image finalizes the values of Data 1. Do you want to continue?"});
  EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_YESNO);
  // No stops before the file dialog opens.
  EXPECT_TRUE(fake->dialogs.openRequests.empty());

  fake->messages.answers = {IDYES};
  // An empty answer is a cancelled dialog: the row, its mark and its painting stay.
  fake->dialogs.openAnswers = {""}; // cancelled
  user([&] { f->BtnAbrir->Click(); });
  EXPECT_EQ(f->LabelCellNum->Caption(), "1");
  EXPECT_EQ(marksX(), QStringList{"100"});
  expectRectangleMark(100, 50, 3, clRed);

  fake->messages.answers = {IDYES};
  openImage(picture("open/next.png"));
  // Yes with a file closes row 1: the current row becomes Data 2 and the table gains a row, with
  // the marks and the overlay cleared.
  EXPECT_EQ(f->LabelCellNum->Caption(), "2");
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_TRUE(marksX().isEmpty());
  EXPECT_EQ(colouredOverlayPixels(), 0);
  clickAt(10, 10);
  EXPECT_EQ(cell(0, 2), "Data 2");
  EXPECT_EQ(cell(2, 2), "next.png");
  EXPECT_EQ(cell(2, 1), "") << "the first row was counted before any image";
}

// A file that fails to load leaves the previous picture, its name, its restore copy and the marks
// in place.
TEST_F(SimpleCounter, AnUnreadableImageIsReportedAndLeavesThePreviousOne) {
  const QString good = picture("bad/good.png", 50, 40, QColor(0, 0, 200));
  openImage(good);
  clickAt(100, 50);

  // The explicit length of 26 keeps the bytes after the embedded zero, which a plain C string
  // would cut off.
  const QString damaged = fileWith("bad/damaged.tif", QByteArray("II*\0 this is not a picture", 26));
  const QString unknownKind = picture("bad/notes.png");
  // The same picture content is saved under a .txt name.
  QFile::rename(unknownKind, tempPath("bad/notes.txt"));

  // A damaged file, one of an unknown kind and one that doesn't exist each give exactly one
  // message.
  for (const QString &path : {damaged, tempPath("bad/notes.txt"), tempPath("bad/missing.tif")}) {
    SCOPED_TRACE(path.toStdString());
    fake->messages.shown.clear();
    openImage(path);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
    EXPECT_EQ(f->EditImageFile->Text(), "good.png");
    EXPECT_EQ(f->Image2->Picture().Width(), 50);
    EXPECT_EQ(f->Image2->Picture().image().pixelColor(1, 1), QColor(0, 0, 200));
    EXPECT_EQ(f->Image25->Picture().Width(), 50);
    expectRectangleMark(100, 50, 3, clRed);
  }
}

// The screen grab shows what the user sees, the picture and the overlay together, so blank parts
// of the overlay must let the picture show through.
TEST_F(SimpleCounter, MarksShowOnTheScreenOverThePictureAndAnUndoneOneGoes) {
  openImage(picture("screen/blue.png", 80, 60, QColor(0, 0, 200)));
  QWidget *overlay = f->ImageCirculos->widget();
  // What the screen shows where the overlay lies: the picture under it and the marks.
  auto screen = [&] { return overlay->parentWidget()->grab(overlay->geometry()).toImage(); };
  const QColor red(255, 0, 0), blue(0, 0, 200);
  ASSERT_EQ(screen().pixelColor(100, 50), blue);
  clickAt(100, 50);
  clickAt(300, 200);
  QImage shown = screen();
  EXPECT_EQ(shown.pixelColor(100, 50), red);
  // (301, 201) lies on the edge of the mark around (300, 200), whose box at size 3 runs from 296
  // to 301 and from 196 to 201.
  EXPECT_EQ(shown.pixelColor(301, 201), red);
  EXPECT_EQ(shown.pixelColor(200, 120), blue) << "the picture between the marks";
  // (104, 50) is three pixels past the box's right edge at 101.
  EXPECT_EQ(shown.pixelColor(104, 50), blue) << "just beside a mark";
  user([&] { f->ImageUndo->Click(); });
  shown = screen();
  // After the undo only the second mark is gone; the first stays red.
  EXPECT_EQ(shown.pixelColor(300, 200), blue);
  EXPECT_EQ(shown.pixelColor(100, 50), red);
}

// The button shows by the file's extension alone, in any letter case.
TEST_F(SimpleCounter, TheTransformButtonShowsForBmpFilesInAnyCase) {
  struct Case {
    const char *path;
    bool shown;
    const char *name;
  };
  const Case cases[] = {
      {"gate/img/cells.bmp", true, "cells.bmp"},
      {"gate/bmpdata/cells.tif", false, "cells.tif"}, // a folder's name does not count
      {"gate/IMG/CELLS.BMP", true, "CELLS.BMP"},
      {"gate/img/cells.Bmp", true, "cells.Bmp"},
      {"gate/plain/cells.jpg", false, "cells.jpg"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    openImage(picture(c.path));
    EXPECT_EQ(f->PanelTransform->Visible(), c.shown);
    EXPECT_EQ(f->EditImageFile->Text(), c.name);
  }
}

// ---- Image area ----

TEST_F(SimpleCounter, ImageAreaIsShownOnceAtShowWhenACalibrationLineExists) {
  // With no calibration line the area is empty and the units label shows ".".
  EXPECT_EQ(f->EditAREA->Text(), "") << "no line yet";
  EXPECT_EQ(f->LabelUnits->Caption(), ".");

  // A real length of 1 over a line of 100, in um, is set up on Form5.
  Form5->findComponent<TEdit>("Edit1")->setText("1");
  Form5->findComponent<TEdit>("EditHipotenuse")->setText("100");
  Form5->findComponent<TComboBox>("ComboBox1")->setText("um");
  struct Case {
    QChar separator;
    const char *area, *units, *square;
  };
  // Each pass sets the decimal separator and runs Form6's button again, so the area, units and
  // square label are worked out anew from the same line, and the results differ with the
  // separator.
  for (const Case &c : {Case{'.', "45.209", ".", "."}, Case{',', "45,20", "um", "2"}}) {
    SCOPED_TRACE(c.area);
    FormatSettings.DecimalSeparator = c.separator;
    Form6->BitBtn4->Click();
    EXPECT_EQ(Form7->EditAREA->Text(), c.area);
    EXPECT_EQ(Form7->LabelUnits->Caption(), c.units);
    EXPECT_EQ(Form7->LabelCuadrado->Caption(), c.square);
  }
}

// Under the ',' separator each real length fails to read: empty, written with a point, or
// negative. The area stays empty and no message appears.
TEST_F(SimpleCounter, ImageAreaWithAnUnreadableRealLengthShowsNoAreaAndNoMessage) {
  FormatSettings.DecimalSeparator = ',';
  for (const char *realLength : {"", "2.5", "-5"}) {
    SCOPED_TRACE(realLength);
    Form5->findComponent<TEdit>("Edit1")->setText(realLength);
    Form5->findComponent<TEdit>("EditHipotenuse")->setText("100");
    Form6->BitBtn4->Click();
    EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join(" | ").toStdString();
    EXPECT_EQ(Form7->EditAREA->Text(), "");
    EXPECT_EQ(Form7->LabelUnits->Caption(), ".");
  }
}

// ---- Mark style ----

TEST_F(SimpleCounter, SizeArrowsRedrawEveryMarkOfTheRowInTheNewSize) {
  // One mark goes into a row that is then closed and two into the current row, so the arrows'
  // rebuild can be told apart from the painting of closed rows.
  clickAt(100, 50);
  user([&] { f->BtnDataUP->Click(); });
  clickAt(300, 200);
  clickAt(400, 250);
  user([&] { f->UpDown3->arrowClick(btNext); });
  // One arrow step takes the size from 3 to 4.
  EXPECT_EQ(f->Edit3->Text(), "4");
  expectNoMark(100, 50, 3); // an earlier row's mark is gone with the rebuild
  // s = 4: corners (x - 4, y - 4) and (x + 2, y + 2), a 4-pixel pen.
  for (auto [x, y] : {std::pair{300, 200}, {400, 250}}) {
    const MarkRect box = markPixels(x, y, 4);
    const BoxCheck c = checkBox(box, clRed);
    EXPECT_EQ(c.touchedOutside, 0);
    // The inside and the middle of each side are the mark's colour.
    for (auto [px, py] :
         {std::pair{x, y}, {int(box.left), y}, {int(box.right), y}, {x, int(box.top)}, {x, int(box.bottom)}})
      EXPECT_EQ(overlayPixel(px, py), rgb(clRed)) << px << ", " << py;
  }
  clickAt(500, 300);
  expectNoMark(100, 50, 3);
  // The next mark's top-left corner sits at x - 4, y - 4, the size-4 geometry.
  EXPECT_EQ(overlayPixel(500 - 4, 300 - 4), rgb(clRed)) << "the next count takes the new size too";
}

// A size below 1 is raised to 1, and the edit shows the raised value along with a notice.
TEST_F(SimpleCounter, SizeBelowOneBecomesOneWithAMessage) {
  f->Edit3->setText("0");
  EXPECT_EQ(f->Edit3->Text(), "1");
  EXPECT_EQ(fake->messages.texts(), QStringList{"Limited size"});
  EXPECT_EQ(fake->messages.shown[0].caption, "Morvane");
  clickAt(100, 50);
  // s = 1: the box from (99, 49) to (100, 50), a single pixel.
  EXPECT_EQ(checkBox(MarkRect{99, 49, 99, 49}, clRed).wrongInside, 0);
  EXPECT_EQ(checkBox(MarkRect{99, 49, 99, 49}, clRed).touchedOutside, 0);
}

// Text that isn't a whole number leaves the size at 3 without a message, both for the next count
// and for the arrows.
TEST_F(SimpleCounter, ASizeTextThatIsNotANumberKeepsTheSizeInUseSilently) {
  for (const char *typed : {"", "a", "7x"}) {
    f->Edit3->setText(typed);
    EXPECT_TRUE(fake->messages.shown.empty()) << typed;
  }
  clickAt(100, 50);
  EXPECT_EQ(cell(1, 1), "1");
  expectRectangleMark(100, 50, 3, clRed);
  user([&] { f->UpDown3->arrowClick(btNext); }); // the arrows read the last valid position
  EXPECT_TRUE(fake->messages.shown.empty());
}

// The shape buttons only set the shape for later drawing; a colour choice redraws the row's marks,
// and an undo repaints the remaining marks on a blank overlay.
TEST_F(SimpleCounter, ShapeAndColourApplyToTheNextDrawingAndTheRedrawOfTheRow) {
  clickAt(100, 50);
  clickAt(200, 80);
  user([&] { f->BitBtn2->Click(); });
  EXPECT_TRUE(f->RBEllipse->Checked());
  EXPECT_FALSE(f->RBRectangle->Checked());
  expectRectangleMark(100, 50, 3, clRed); // nothing redrawn by the shape choice

  // A cancelled colour dialog keeps red in both the edit and the dialog.
  fake->dialogs.colorAnswers = {QColor()}; // cancelled
  user([&] { f->Edit2->Click(); });
  EXPECT_EQ(f->Edit2->Color(), clRed);
  EXPECT_EQ(f->ColorDialog2->Color, clRed);

  fake->dialogs.colorAnswers = {QColor(0, 0, 255)};
  user([&] { f->Edit2->Click(); });
  EXPECT_EQ(f->Edit2->Color(), clBlue);
  for (auto [x, y] : {std::pair{100, 50}, {200, 80}}) {
    // Drawn again as ellipses in blue over the red rectangles, whose corners still show.
    EXPECT_EQ(overlayPixel(x - 1, y - 1), rgb(clBlue));
    const MarkRect box = markPixels(x, y, 3);
    EXPECT_EQ(overlayPixel(int(box.left), int(box.top)), rgb(clRed));
  }

  // An undo redraws the remaining marks in the current shape on a blank overlay.
  user([&] { f->ImageUndo->Click(); });
  const MarkRect box = markPixels(100, 50, 3);
  // The red corner left by the rectangle is gone, since the undo starts from a blank overlay.
  EXPECT_EQ(overlayPixel(int(box.left), int(box.top)), rgb(clWhite));
  EXPECT_EQ(overlayPixel(99, 49), rgb(clBlue));
  expectNoMark(200, 80, 3);

  user([&] { f->BitBtn1->Click(); });
  EXPECT_TRUE(f->RBRectangle->Checked());
  // The saved flag was cleared by the earlier counts, and the shape buttons leave it that way.
  EXPECT_TRUE(f->RBsaved->Checked() == false) << "the shape buttons do not touch the saved flag";
  EXPECT_FALSE(f->RBEllipse->Checked());
}

TEST_F(SimpleCounter, AColourChosenWithoutMarksAppliesFromTheNextMark) {
  fake->dialogs.colorAnswers = {QColor(0, 255, 0)};
  user([&] { f->Edit2->Click(); });
  // A colour chosen with no marks draws nothing at once.
  EXPECT_EQ(colouredOverlayPixels(), 0);
  clickAt(100, 50);
  expectRectangleMark(100, 50, 3, clLime);
}

// ---- Fitting ----

TEST_F(SimpleCounter, ThePanelsFollowTheScreenEdgeAndNeverCoverTheMarkControls) {
  struct Case {
    int w, h;
    bool markControlsAtDesignPlace;
  };
  // For each screen size the window is opened again through Form6 and fitted to that screen.
  for (const Case &c : {Case{1920, 1080, true}, Case{1280, 1024, false}, Case{1024, 768, false},
                        Case{1024, 600, true}, Case{800, 600, false},
                        // Fitted where no table row lists the screen.
                        Case{1280, 720, true}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    fake->screen.screen = QSize(c.w, c.h);
    Form6->BitBtn4->Click();
    TForm7 *w = Form7;
    auto rect = [](TControl *k) { return QRect(k->Left(), k->Top(), k->Width(), k->Height()); };
    // At the right edge of the maximised window, which the screen's edge rule would pass.
    const int edge = maximisedClientSize(*w).width();
    EXPECT_EQ(w->PanelDataCounter->Left(), edge - w->PanelDataCounter->Width());
    EXPECT_EQ(w->PanelClose->Left(), edge - w->PanelClose->Width());
    EXPECT_EQ(w->Image1->Width(), edge);
    EXPECT_FALSE(rect(w->PanelLabel).intersects(rect(w->PanelDataCounter)));
    EXPECT_FALSE(rect(w->BtnClear).intersects(rect(w->PanelDataCounter)));
    EXPECT_FALSE(rect(w->PanelLabel).intersects(rect(w->ImageCirculos)));
    EXPECT_LE(w->BtnClear->Left() + w->BtnClear->Width(), c.w);
    // At their design place they stand between the picture and the table; moved, under the table.
    EXPECT_EQ(w->PanelLabel->Left() < w->PanelDataCounter->Left(), c.markControlsAtDesignPlace);
    // The overlay is made at the fitted size.
    EXPECT_EQ(w->ImageCirculos->Picture().Width(), w->ImageCirculos->Width());
  }
}
