// Placing the Sholl circles: the drag through the program's move loop, its bounds, the nudge keys
// and the pointer's movement over the window.
#include "sholl_window_fixture.h"
#include <QWidget>

namespace {

class ShollPlacement : public ShollWindow {};

TEST_F(ShollPlacement, APressAndReleaseWithoutMovementLeavesTheCirclesWhereTheyWere) {
  scriptDrag({});
  press(f->ImageCirculos, QPoint(300, 200));
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  EXPECT_FALSE(f->DragHandle->Visible());
  EXPECT_EQ(f->ImageCirculos->Parent(), f);
  // Repeated, nothing creeps.
  scriptDrag({});
  press(f->ImageCirculos, QPoint(10, 10));
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
}

TEST_F(ShollPlacement, TheCirclesFollowThePointerAndLandWhereReleased) {
  QPoint handleDuringDrag;
  setMoveLoopObserver([&](TControl &moving) {
    EXPECT_EQ(&moving, f->DragHandle);
    EXPECT_TRUE(f->DragHandle->Visible());
    EXPECT_EQ(f->DragHandle->Color(), clRed);
    // The handle stands on the circles' centre; the circles are inside it, out of sight.
    handleDuringDrag = QPoint(moving.Left(), moving.Top());
    EXPECT_EQ(f->ImageCirculos->Parent(), f->DragHandle);
    const QPoint grab = QCursor::pos();
    QCoreApplication::postEvent(moving.widget(),
                                new QMouseEvent(QEvent::MouseMove, QPointF(), QPointF(grab + QPoint(40, 10)),
                                                Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(moving.widget(),
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(),
                                                QPointF(grab + QPoint(100, -40)), Qt::LeftButton,
                                                Qt::NoButton, Qt::NoModifier));
  });
  press(f->ImageCirculos, QPoint(500, 100));
  EXPECT_EQ(handleDuringDrag, QPoint(14 + 426 - 15, 146 + 265 - 15));
  // The centre moved with the pointer, by the release point's offset from the press.
  EXPECT_EQ(overlayAt(), QPoint(114, 106));
  EXPECT_EQ(f->ImageCirculos->Parent(), f);
  EXPECT_FALSE(f->DragHandle->Visible());
  // The press went to the drag, not to the overlay: nothing was counted. The pointer's arrival
  // at the press was recorded first, as a move there.
  EXPECT_TRUE(history().isEmpty());
  EXPECT_EQ(f->LabelX->Caption(), "500");
}

TEST_F(ShollPlacement, EscPutsTheCirclesBack) {
  scriptDrag({{50, 50}, {120, 30}}, true);
  press(f->ImageCirculos, QPoint(426, 265));
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
}

TEST_F(ShollPlacement, ADropPastTheBoundsSendsTheCirclesHome) {
  dragOverlay(QPoint(426, 265), QPoint(-200, 100));
  EXPECT_EQ(overlayAt(), QPoint(-186, 246));
  // Left would become 428, one past the last allowed 427.
  dragOverlay(QPoint(426, 265), QPoint(614, 0));
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  // Top would become -109.
  dragOverlay(QPoint(426, 265), QPoint(0, -255));
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  dragOverlay(QPoint(426, 265), QPoint(413, -254));
  EXPECT_EQ(overlayAt(), QPoint(427, -108));
}

TEST_F(ShollPlacement, APressInCountingModeCountsAndStartsNoDrag) {
  bool dragged = false;
  watchForDrag(dragged);
  f->BtnFix->Click();
  f->ImageCirculos->mouseMove(0, 426 + 100, 265);
  press(f->ImageCirculos, QPoint(426 + 100, 265));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(526, 265),
                      QPointF(f->ImageCirculos->widget()->mapToGlobal(QPoint(526, 265))), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(f->ImageCirculos->widget(), &release);
  EXPECT_FALSE(dragged);
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  EXPECT_EQ(history(), QStringList({"Edit12"}));
}

TEST_F(ShollPlacement, NoDragWhileTheDataWindowIsUp) {
  bool dragged = false;
  watchForDrag(dragged);
  // The pointer rests where it last moved when the data window comes up.
  f->ImageCirculos->mouseMove(0, 426, 265);
  f->RBF4A->setChecked(true);
  press(f->ImageCirculos, QPoint(426, 265));
  EXPECT_FALSE(dragged);
  // The pointer over the window's background brings dragging back.
  f->FormMouseMove(f, 0, 5, 700);
  EXPECT_FALSE(f->RBF4A->Checked());
  press(f->ImageCirculos, QPoint(426, 265));
  EXPECT_TRUE(dragged);
}

TEST_F(ShollPlacement, PanelsAboveAMovedOverlayKeepTheirClicks) {
  // Nudged far right, the overlay lies under the nudge-key panel.
  f->ImageCirculos->setLeft(300);
  f->ImageCirculos->BringToFront();
  const QPoint onPanel(f->PanelArrows->Left() + 20, f->PanelArrows->Top() + 20);
  EXPECT_EQ(f->ControlAtPos(onPanel), f->PanelArrows);
  bool dragged = false;
  watchForDrag(dragged);
  press(f->PanelArrows, QPoint(20, 20));
  EXPECT_FALSE(dragged);
}

TEST_F(ShollPlacement, TheDragBelongsToTheWindowPressedAlsoAfterANewerOneWasShown) {
  TForm1 *older = f;
  TForm1 *newer = launch();
  ASSERT_NE(older, newer);
  scriptDrag({{30, 20}});
  press(older->ImageCirculos, QPoint(426, 265));
  EXPECT_EQ(QPoint(older->ImageCirculos->Left(), older->ImageCirculos->Top()), QPoint(44, 166));
  EXPECT_EQ(QPoint(newer->ImageCirculos->Left(), newer->ImageCirculos->Top()), QPoint(14, 146));
}

TEST_F(ShollPlacement, NudgeKeysMoveTheCirclesOnePixel) {
  const struct {
    Qt::Key key;
    const char *text;
    QPoint by;
  } cases[] = {{Qt::Key_D, "d", {0, 1}},
               {Qt::Key_U, "u", {0, -1}},
               {Qt::Key_Q, "q", {-1, 0}},
               {Qt::Key_P, "p", {1, 0}}};
  for (const auto &k : cases) {
    const QPoint before = overlayAt();
    typeKey(f->BtnData, k.key, k.text);
    EXPECT_EQ(overlayAt(), before + k.by) << k.text;
  }
  // Also in counting mode, with no bound.
  f->BtnFix->Click();
  for (int i = 0; i < 3; ++i)
    typeKey(f->BtnData, Qt::Key_Q, "q");
  EXPECT_EQ(overlayAt(), QPoint(11, 146));
}

TEST_F(ShollPlacement, KeysTypedIntoAnEditMoveNothing) {
  typeKey(f->CircleNum, Qt::Key_D, "D");
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
  // The letter was typed, and refused: the edit keeps its number.
  EXPECT_EQ(f->CircleNum->Text(), "7");
  f->BtnFix->Click();
  typeKey(f->Edit3, Qt::Key_P, "p");
  EXPECT_EQ(overlayAt(), QPoint(14, 146));
}

TEST_F(ShollPlacement, ThePointerOverTheOverlayIsRecordedAndTheBackgroundResetsIt) {
  f->ImageCirculos->mouseMove(0, 120, 80);
  EXPECT_EQ(f->LabelX->Caption(), "120");
  EXPECT_EQ(f->LabelY->Caption(), "80");
  EXPECT_EQ(f->ImageCirculos->Cursor(), crSizeNESW);
  f->BtnFix->Click();
  f->ImageCirculos->mouseMove(0, 121, 81);
  EXPECT_EQ(f->ImageCirculos->Cursor(), crCross);
  f->FormMouseMove(f, 0, 5, 700);
  EXPECT_EQ(f->LabelX->Caption(), "0");
  EXPECT_EQ(f->LabelY->Caption(), "0");
}

} // namespace
