// Every window opens inside the screen's available area, and no control of a fitted window lies
// off the screen, on the screens the program meets most.
#include "app/Inicio_Form6.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "frame/window_chrome.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/Calibration_Form5.h"
#include "imageprep/Transformaciones_Form3.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"
#include "vcl/buttons.h"
#include <QWidget>

namespace {

struct Screen {
  QSize size;
  QRect available;
};

void PrintTo(const Screen &s, std::ostream *os) {
  *os << s.size.width() << "x" << s.size.height();
}

// The window's frame as the window manager draws it around the window's bounds.
QRect frameOf(const TForm &w) {
  return windowFrame(w);
}

// Every visible control of the window whose visible part (clipped by its containers) reaches
// outside the client rectangle `room`, in client coordinates.
void controlsOutside(const TWinControl &parent, QPoint origin, QRect clip, QRect room, QStringList &outside) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl *c = parent.Controls(i);
    if (!c->Visible())
      continue;
    const QRect rect = QRect(origin + QPoint(c->Left(), c->Top()), QSize(c->Width(), c->Height())) & clip;
    if (rect.isEmpty())
      continue;
    if (!room.contains(rect))
      outside << QString("%1 (%2, %3, %4 x %5)")
                     .arg(c->Name())
                     .arg(rect.left())
                     .arg(rect.top())
                     .arg(rect.width())
                     .arg(rect.height());
    if (auto *container = dynamic_cast<const TWinControl *>(c))
      controlsOutside(*container, origin + QPoint(c->Left(), c->Top()), rect, room, outside);
  }
}

// The buttons of the window, shown on the screen, that lie under the screen rectangle.
void buttonsUnder(const TWinControl &parent, QRect onScreen, QStringList &covered) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl *c = parent.Controls(i);
    if (!c->Visible())
      continue;
    if (dynamic_cast<const TButton *>(c) &&
        onScreen.intersects(
            QRect(parent.ClientToScreen(QPoint(c->Left(), c->Top())), QSize(c->Width(), c->Height()))))
      covered << c->Name();
    if (auto *container = dynamic_cast<const TWinControl *>(c))
      buttonsUnder(*container, onScreen, covered);
  }
}

class ScreenPlacement : public AppFixture, public ::testing::WithParamInterface<Screen> {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    fake->screen.screen = GetParam().size;
    fake->screen.area = GetParam().available;
    startProgram();
    Form6->Show();
    Form6->BitBtn1->Click();
    Form6->BitBtn4->Click();
    Form6->BitBtn5->Click();
    Form6->BitBtn6->Click();
    Form6->BitBtn3->Click();
  }
  void expectFrameOnScreen(const TForm &w, const char *name) {
    const QRect frame = frameOf(w), area = GetParam().available;
    if (frame.width() <= area.width() && frame.height() <= area.height())
      EXPECT_TRUE(area.contains(frame)) << name << " at " << frame.x() << ", " << frame.y() << ", "
                                        << frame.width() << " x " << frame.height();
    else
      EXPECT_TRUE(area.contains(frame.topLeft())) << name << " larger than the screen, starts off it";
  }

  void expectControlsOnScreen(const TForm &w, const char *name) {
    const bool maximised = w.WindowState() == wsMaximized;
    if (!maximised)
      expectFrameOnScreen(w, name);
    const QSize room = maximised ? maximisedClientSize(w) : QSize(w.ClientWidth(), w.ClientHeight());
    QStringList outside;
    // A maximised window shows the controls placed beyond its design size, up to the screen's edge.
    const QSize shown =
        maximised ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : QSize(w.ClientWidth(), w.ClientHeight());
    controlsOutside(w, QPoint(0, 0), QRect(QPoint(0, 0), shown), QRect(QPoint(0, 0), room), outside);
    EXPECT_TRUE(outside.isEmpty()) << name << " in " << room.width() << " x " << room.height() << ": "
                                   << outside.join(", ").toStdString();
  }
};

TEST_P(ScreenPlacement, EveryWindowAndEveryControlOfTheFittedWindowsIsOnTheScreen) {
  expectControlsOnScreen(*Form6, "welcome window");
  expectControlsOnScreen(*Form5, "calibration window");
  expectControlsOnScreen(*Form1, "Sholl window");
  expectControlsOnScreen(*Form7, "simple counter");
  Form1->BtnData->Click();
  expectFrameOnScreen(*Form4, "Sholl data window");
  // The palette beside each tool's picture, and the brightness and contrast window beside it.
  const std::pair<TForm *, TButton *> tools[] = {{Form1, Form1->OpenTransformForm},
                                                 {Form7, Form7->OpenTransformForm},
                                                 {Form8, Form8->OpenTransformForm},
                                                 {Form9, Form9->OpenTransformForm}};
  for (const auto &[window, button] : tools) {
    SCOPED_TRACE(window->Name().toStdString());
    button->Click();
    expectFrameOnScreen(*Form3, "palette");
    Form3->Button1->Click();
    expectFrameOnScreen(*Form2, "brightness and contrast window");
    // It stands right of the palette where the screen leaves room for it.
    if (frameOf(*Form3).right() + frameOf(*Form2).width() < GetParam().available.right()) {
      EXPECT_GT(frameOf(*Form2).left(), frameOf(*Form3).right());
    } else {
      // Where it would have to move in from the screen's edge, it keeps off the tool window's buttons.
      QStringList covered;
      buttonsUnder(*window, frameOf(*Form2), covered);
      EXPECT_TRUE(covered.isEmpty()) << "brightness and contrast window over "
                                     << covered.join(", ").toStdString();
    }
  }
}

// The controls that the grid counter and the area tool move from under their data panel on narrow
// screens stay inside the window on low ones too.
TEST_P(ScreenPlacement, TheGridCounterAndTheAreaToolKeepTheirMovedControlsOnTheScreen) {
  expectControlsOnScreen(*Form8, "grid counter");
  expectControlsOnScreen(*Form9, "area tool");
  // Nor do they come to lie over one another, the data panel or the picture.
  const auto bounds = [](const TForm &w, const QString &name) {
    const auto *c = dynamic_cast<const TControl *>(w.FindComponent(name));
    return c ? QRect(c->Left(), c->Top(), c->Width(), c->Height()) : QRect();
  };
  const std::pair<const TForm *, QStringList> tools[] = {
      {Form8, {"PanelLabel", "BtnClear", "PanelLineEdition"}},
      {Form9, {"PanelLabel", "BtnClear", "PanelLineEdition", "PanelFix", "PanelArrows"}}};
  for (const auto &[window, moved] : tools) {
    for (qsizetype i = 0; i < moved.size(); ++i) {
      const QRect c = bounds(*window, moved[i]);
      QStringList others = moved.mid(i + 1);
      others << "PanelDataCounter"
             << "Image2";
      for (const QString &other : others)
        EXPECT_FALSE(c.intersects(bounds(*window, other)))
            << window->Name().toStdString() << ": " << moved[i].toStdString() << " over "
            << other.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPlacement,
                         ::testing::Values(Screen{{1024, 600}, {0, 0, 1024, 600}},
                                           Screen{{1024, 768}, {0, 0, 1024, 768}},
                                           Screen{{1280, 1024}, {0, 0, 1280, 1024}},
                                           Screen{{1366, 768}, {0, 0, 1366, 768}},
                                           Screen{{1600, 900}, {0, 0, 1600, 900}},
                                           // A panel along the bottom of the screen.
                                           Screen{{1280, 1024}, {0, 0, 1280, 994}}));

} // namespace
