// Every window the program opens lies inside the screen's available area, no control of a fitted
// window lies off it, and the brightness and contrast window hides no button and no more of its
// tool's picture than it must: a table of the screens the program meets most by its windows.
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
#include "support/files.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/menus.h"
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QWidget>

namespace {

struct Screen {
  QSize size;
  QRect available;
  const char *name;
};

// Each screen as it is, and with a 30-pixel panel along its bottom.
const Screen kScreens[] = {
    {{800, 600}, {0, 0, 800, 600}, "800x600"},       {{800, 600}, {0, 0, 800, 570}, "800x600_panel30"},
    {{1024, 600}, {0, 0, 1024, 600}, "1024x600"},    {{1024, 600}, {0, 0, 1024, 570}, "1024x600_panel30"},
    {{1024, 768}, {0, 0, 1024, 768}, "1024x768"},    {{1024, 768}, {0, 0, 1024, 738}, "1024x768_panel30"},
    {{1152, 864}, {0, 0, 1152, 864}, "1152x864"},    {{1152, 864}, {0, 0, 1152, 834}, "1152x864_panel30"},
    {{1280, 720}, {0, 0, 1280, 720}, "1280x720"},    {{1280, 720}, {0, 0, 1280, 690}, "1280x720_panel30"},
    {{1280, 768}, {0, 0, 1280, 768}, "1280x768"},    {{1280, 768}, {0, 0, 1280, 738}, "1280x768_panel30"},
    {{1280, 800}, {0, 0, 1280, 800}, "1280x800"},    {{1280, 800}, {0, 0, 1280, 770}, "1280x800_panel30"},
    {{1280, 1024}, {0, 0, 1280, 1024}, "1280x1024"}, {{1280, 1024}, {0, 0, 1280, 994}, "1280x1024_panel30"},
    {{1366, 768}, {0, 0, 1366, 768}, "1366x768"},    {{1366, 768}, {0, 0, 1366, 738}, "1366x768_panel30"},
    {{1440, 900}, {0, 0, 1440, 900}, "1440x900"},    {{1440, 900}, {0, 0, 1440, 870}, "1440x900_panel30"},
    {{1600, 900}, {0, 0, 1600, 900}, "1600x900"},    {{1600, 900}, {0, 0, 1600, 870}, "1600x900_panel30"},
    {{1920, 1080}, {0, 0, 1920, 1080}, "1920x1080"}, {{1920, 1080}, {0, 0, 1920, 1050}, "1920x1080_panel30"},
};

enum class Window {
  Welcome,
  Calibration,
  Sholl,
  ShollData,
  SimpleCounter,
  GridCounter,
  AreaTool,
  // The palette and the brightness and contrast window, opened from each tool with a BMP picture.
  BrightnessFromSholl,
  BrightnessFromSimpleCounter,
  BrightnessFromGridCounter,
  BrightnessFromAreaTool,
};

const char *nameOf(Window w) {
  switch (w) {
  case Window::Welcome:
    return "Welcome";
  case Window::Calibration:
    return "Calibration";
  case Window::Sholl:
    return "Sholl";
  case Window::ShollData:
    return "ShollData";
  case Window::SimpleCounter:
    return "SimpleCounter";
  case Window::GridCounter:
    return "GridCounter";
  case Window::AreaTool:
    return "AreaTool";
  case Window::BrightnessFromSholl:
    return "BrightnessFromSholl";
  case Window::BrightnessFromSimpleCounter:
    return "BrightnessFromSimpleCounter";
  case Window::BrightnessFromGridCounter:
    return "BrightnessFromGridCounter";
  case Window::BrightnessFromAreaTool:
    return "BrightnessFromAreaTool";
  }
  return "";
}

void PrintTo(const Screen &s, std::ostream *os) {
  *os << s.name;
}

void PrintTo(Window w, std::ostream *os) {
  *os << nameOf(w);
}

using Case = std::tuple<Screen, Window>;

std::string caseName(const ::testing::TestParamInfo<Case> &info) {
  return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
}

QString rectText(QRect r) {
  return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
      outside << c->Name() + " " + rectText(rect);
    if (auto *container = dynamic_cast<const TWinControl *>(c))
      controlsOutside(*container, origin + QPoint(c->Left(), c->Top()), rect, room, outside);
  }
}

// The visible controls of a tool window that lie over its picture, other than the picture's own
// layers (the image, the overlay, the transformed copy, the calibration line) and its frame.
QStringList controlsOverPicture(const TForm &w) {
  const QStringList layers = {"Image2", "Image3", "ImageCirculos", "Image25", "Image6"};
  const auto *picture = dynamic_cast<const TControl *>(w.FindComponent("Image2"));
  const QRect pictureRect(picture->Left(), picture->Top(), picture->Width(), picture->Height());
  QStringList over;
  for (int i = 0; i < w.ControlCount(); ++i) {
    const TControl *c = w.Controls(i);
    const QRect rect(c->Left(), c->Top(), c->Width(), c->Height());
    if (c->Visible() && !layers.contains(c->Name()) && rect.intersects(pictureRect))
      over << c->Name() + " " + rectText(rect & pictureRect);
  }
  return over;
}

// Push buttons, radio buttons, check boxes and up-down arrows.
bool isButton(const TControl *c) {
  return dynamic_cast<const TButton *>(c) || dynamic_cast<const TButtonControl *>(c) ||
         dynamic_cast<const TUpDown *>(c);
}

struct ShownButton {
  QString name;
  QRect onScreen;
};

// The buttons the window shows, with their rectangles on the screen.
void shownButtons(const TWinControl &parent, QList<ShownButton> &buttons) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl *c = parent.Controls(i);
    if (!c->Visible())
      continue;
    if (isButton(c))
      buttons.append({c->Name(), QRect(parent.ClientToScreen(QPoint(c->Left(), c->Top())),
                                       QSize(c->Width(), c->Height()))});
    if (auto *container = dynamic_cast<const TWinControl *>(c))
      shownButtons(*container, buttons);
  }
}

// The other controls the window shows, off its picture: the innermost controls that are not
// buttons (edits, labels, logos, tables), on the screen.
void shownOthers(const TWinControl &parent, QRect picture, QList<QRect> &others) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl *c = parent.Controls(i);
    if (!c->Visible() || isButton(c))
      continue;
    const QRect rect(parent.ClientToScreen(QPoint(c->Left(), c->Top())), QSize(c->Width(), c->Height()));
    auto *container = dynamic_cast<const TWinControl *>(c);
    if (container && container->ControlCount() > 0)
      shownOthers(*container, picture, others);
    else if (!rect.intersects(picture))
      others << rect;
  }
}

int countCovered(QRect place, const QList<QRect> &rects) {
  return int(std::count_if(rects.begin(), rects.end(), [&](const QRect &r) { return place.intersects(r); }));
}

long long areaOf(QRect r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

struct LeastHidden {
  long long area = -1; // -1 where every place covers a button
  // Of the places that hide that little and lie off the palette, the fewest other controls covered;
  // -1 where every such place lies on the palette.
  int others = -1;
  bool besidePalette = false; // some place that hides that little and that few lies beside the palette
};

// The least of the picture that a frame of that size inside the area hides while it covers none of
// the buttons, tried every few pixels and at every place where it meets the edge of a button, of
// the picture, of the palette or of the area.
LeastHidden leastPictureHidden(QSize frame, QRect area, const QList<ShownButton> &buttons, QRect picture,
                               QRect palette, const QList<QRect> &others) {
  const int lastLeft = area.right() + 1 - frame.width(), lastTop = area.bottom() + 1 - frame.height();
  QList<int> lefts{lastLeft}, tops{lastTop};
  for (int x = area.left(); x < lastLeft; x += 4)
    lefts << x;
  for (int y = area.top(); y < lastTop; y += 4)
    tops << y;
  QList<QRect> edges{picture, palette};
  for (const ShownButton &b : buttons)
    edges << b.onScreen;
  edges << others;
  for (const QRect &r : edges) {
    lefts << r.left() - frame.width() << r.left() << r.right() + 1 - frame.width() << r.right() + 1;
    tops << r.top() - frame.height() << r.top() << r.bottom() + 1 - frame.height() << r.bottom() + 1;
  }
  LeastHidden least;
  for (const int x : lefts) {
    for (const int y : tops) {
      const QRect place(QPoint(x, y), frame);
      if (!area.contains(place))
        continue;
      if (std::any_of(buttons.begin(), buttons.end(),
                      [&](const ShownButton &b) { return place.intersects(b.onScreen); }))
        continue;
      const long long hidden = areaOf(place & picture);
      const bool onPalette = place.intersects(palette);
      const int covered = onPalette ? -1 : countCovered(place, others);
      const bool beside = !onPalette && place.adjusted(-1, -1, 1, 1).intersects(palette);
      const bool fewer = covered >= 0 && (least.others < 0 || covered < least.others);
      if (least.area < 0 || hidden < least.area)
        least = {hidden, covered, beside};
      else if (hidden == least.area && fewer)
        least = {hidden, covered, beside};
      else if (hidden == least.area && covered >= 0 && covered == least.others)
        least.besidePalette = least.besidePalette || beside;
    }
  }
  return least;
}

class ScreenPlacement : public AppFixture, public ::testing::WithParamInterface<Case> {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    fake->screen.screen = screen().size;
    fake->screen.area = screen().available;
    startProgram();
    Form6->Show();
  }
  const Screen &screen() const { return std::get<0>(GetParam()); }
  QRect area() const { return screen().available; }

  void expectFrameOnScreen(const TForm &w) {
    const QRect frame = windowFrame(w);
    EXPECT_TRUE(area().contains(frame))
        << w.Name().toStdString() << " frame " << rectText(frame).toStdString();
  }

  // A window the screen's size fits (or one that fits itself to the available area): its frame
  // inside the area and every control inside its client area.
  void expectFittedWindow(const TForm &w) {
    expectFrameOnScreen(w);
    QStringList outside;
    const QRect client(0, 0, w.ClientWidth(), w.ClientHeight());
    controlsOutside(w, QPoint(0, 0), client, client, outside);
    EXPECT_TRUE(outside.isEmpty()) << w.Name().toStdString() << " in " << w.ClientWidth() << " x "
                                   << w.ClientHeight() << ": " << outside.join(", ").toStdString();
  }

  // A maximised window: every control inside the maximised client area, and the window taken out
  // of its maximised state inside the available area, frame and all.
  void expectMaximisedWindow(const TForm &w) {
    ASSERT_EQ(w.WindowState(), wsMaximized);
    // Taken from the screen, not from the window: once shown, its client area has grown to the
    // size Qt gave it.
    const int menuHeight = w.Menu() && w.Menu()->menuBar() ? w.Menu()->menuBar()->sizeHint().height() : 0;
    const QSize room = maximisedClientSize(area().size(), menuHeight);
    QStringList outside;
    // A maximised window shows the controls placed beyond its design size, up to the screen's edge.
    const QRect shown(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    controlsOutside(w, QPoint(0, 0), shown, QRect(QPoint(0, 0), room), outside);
    EXPECT_TRUE(outside.isEmpty()) << w.Name().toStdString() << " in " << room.width() << " x "
                                   << room.height() << ": " << outside.join(", ").toStdString();
    // Nor is any moved over the picture: a panel brought in from the right edge, the picture pushed
    // up under the panels above it.
    const QStringList overPicture = controlsOverPicture(w);
    EXPECT_TRUE(overPicture.isEmpty())
        << w.Name().toStdString() << " picture under " << overPicture.join(", ").toStdString();
    const QRect restored = w.widget()->normalGeometry().marginsAdded(kWindowFrameAllowance);
    EXPECT_TRUE(area().contains(restored))
        << w.Name().toStdString() << " restored to " << rectText(restored).toStdString();
    // Restored, it still shows every control: the table, Save file and Close included.
    const QSize restoredClient = w.widget()->normalGeometry().size() - QSize(0, menuHeight);
    outside.clear();
    controlsOutside(w, QPoint(0, 0), shown, QRect(QPoint(0, 0), restoredClient), outside);
    EXPECT_TRUE(outside.isEmpty()) << w.Name().toStdString() << " restored, in " << restoredClient.width()
                                   << " x " << restoredClient.height() << ": "
                                   << outside.join(", ").toStdString();
  }

  // Opens a BMP picture in the tool, then the palette and the brightness and contrast window.
  void openBrightnessFrom(TForm &tool, TButton &open, TButton &transform, const TImage &shown) {
    const QString path = tempPath("placement/cells.bmp");
    QDir().mkpath(path.section('/', 0, -2));
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(QColor(90, 140, 60));
    ASSERT_TRUE(picture.save(path));
    fake->dialogs.openAnswers = {path};
    open.Click();
    ASSERT_TRUE(transform.Visible() && transform.Parent()->Visible()) << "a BMP offers the palette";
    transform.Click();
    ASSERT_TRUE(Form3->Visible());
    Form3->Button1->Click();
    ASSERT_TRUE(Form2->Visible());
    expectFrameOnScreen(*Form3);
    expectFrameOnScreen(*Form2);
    const QRect brightness = windowFrame(*Form2), palette = windowFrame(*Form3);
    QList<ShownButton> buttons;
    shownButtons(tool, buttons);
    shownButtons(*Form3, buttons);
    QStringList covered;
    for (const ShownButton &b : buttons)
      if (brightness.intersects(b.onScreen))
        covered << b.name;
    EXPECT_TRUE(covered.isEmpty()) << "brightness and contrast window " << rectText(brightness).toStdString()
                                   << " over " << covered.join(", ").toStdString();
    EXPECT_FALSE(brightness.intersects(palette))
        << rectText(brightness).toStdString() << " on the palette " << rectText(palette).toStdString();
    // Of the places that cover no button, it takes one that hides the least of the picture.
    const QRect onScreen(shown.Parent()->ClientToScreen(QPoint(shown.Left(), shown.Top())),
                         QSize(shown.Width(), shown.Height()));
    const long long hidden = areaOf(brightness & onScreen);
    QList<QRect> others;
    shownOthers(tool, onScreen, others);
    const LeastHidden least =
        leastPictureHidden(brightness.size(), area(), buttons, onScreen, palette, others);
    const auto share = [&](long long a) {
      return QString::number(100.0 * a / areaOf(onScreen), 'f', 1) + "%";
    };
    RecordProperty("picture_hidden",
                   QString("window %1 hides %2 of picture %3, least without a button %4; palette %5")
                       .arg(rectText(brightness), share(hidden), rectText(onScreen), share(least.area),
                            rectText(palette))
                       .toStdString());
    EXPECT_LE(hidden, least.area) << rectText(brightness).toStdString() << " hides "
                                  << share(hidden).toStdString() << " of the picture "
                                  << rectText(onScreen).toStdString() << ", a place with no button "
                                  << share(least.area).toStdString();
    // Then, off the palette, it covers the fewest of the tool's other controls it can.
    if (hidden == least.area && least.others >= 0) {
      EXPECT_LE(countCovered(brightness, others), least.others)
          << rectText(brightness).toStdString() << " covers " << countCovered(brightness, others)
          << " other controls, a place as good for the picture " << least.others;
    }
    // Where it can hide that little and that few beside the palette, it stays there: their frames
    // touch.
    if (least.besidePalette) {
      EXPECT_TRUE(brightness.adjusted(-1, -1, 1, 1).intersects(palette))
          << rectText(brightness).toStdString() << " away from the palette "
          << rectText(palette).toStdString();
    }
  }
};

TEST_P(ScreenPlacement, TheWindowLiesInTheAvailableArea) {
  switch (std::get<1>(GetParam())) {
  case Window::Welcome:
    expectFittedWindow(*Form6);
    break;
  case Window::Calibration:
    Form6->BitBtn3->Click();
    ASSERT_TRUE(Form5->Visible());
    expectMaximisedWindow(*Form5);
    break;
  case Window::Sholl:
    Form6->BitBtn1->Click();
    expectMaximisedWindow(*Form1);
    break;
  case Window::ShollData:
    Form6->BitBtn1->Click();
    Form1->BtnData->Click();
    ASSERT_TRUE(Form4->Visible());
    // Every result row, down to the mean maximum length, can be read.
    expectFittedWindow(*Form4);
    for (const TEdit *row : {Form4->CellsPerCircle[0], Form4->CellProportion[0],
                             Form4->MeanLabelsPerCircle[0], Form4->Edit43, Form4->Edit44})
      EXPECT_LE(row->Top() + row->Height(), Form4->ClientHeight()) << row->Name().toStdString();
    // Shrunk only where the screen is too low for it.
    if (area().height() >= 742 + kWindowFrameAllowance.top() + kWindowFrameAllowance.bottom()) {
      EXPECT_EQ(Form4->ClientHeight(), 742);
    }
    break;
  case Window::SimpleCounter:
    Form6->BitBtn4->Click();
    expectMaximisedWindow(*Form7);
    break;
  case Window::GridCounter:
    Form6->BitBtn5->Click();
    expectMaximisedWindow(*Form8);
    break;
  case Window::AreaTool:
    Form6->BitBtn6->Click();
    expectMaximisedWindow(*Form9);
    break;
  case Window::BrightnessFromSholl:
    Form6->BitBtn1->Click();
    openBrightnessFrom(*Form1, *Form1->BtnAbrir, *Form1->OpenTransformForm, *Form1->Image2);
    break;
  case Window::BrightnessFromSimpleCounter:
    Form6->BitBtn4->Click();
    openBrightnessFrom(*Form7, *Form7->BtnAbrir, *Form7->OpenTransformForm, *Form7->Image2);
    break;
  case Window::BrightnessFromGridCounter:
    Form6->BitBtn5->Click();
    openBrightnessFrom(*Form8, *Form8->BtnAbrir, *Form8->OpenTransformForm, *Form8->Image2);
    break;
  case Window::BrightnessFromAreaTool:
    Form6->BitBtn6->Click();
    openBrightnessFrom(*Form9, *Form9->BtnAbrir, *Form9->OpenTransformForm, *Form9->Image2);
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPlacement,
    ::testing::Combine(::testing::ValuesIn(kScreens),
                       ::testing::Values(Window::Welcome, Window::Calibration, Window::Sholl,
                                         Window::ShollData, Window::SimpleCounter, Window::GridCounter,
                                         Window::AreaTool, Window::BrightnessFromSholl,
                                         Window::BrightnessFromSimpleCounter,
                                         Window::BrightnessFromGridCounter, Window::BrightnessFromAreaTool)),
    caseName);

// The controls that the grid counter and the area tool move from under their data panel on narrow
// screens do not come to lie over one another, the data panel or the picture.
class MovedControls : public AppFixture, public ::testing::WithParamInterface<Screen> {
protected:
  void SetUp() override {
    startWindows = false;
    AppFixture::SetUp();
    fake->screen.screen = GetParam().size;
    fake->screen.area = GetParam().available;
    startProgram();
    Form6->Show();
    Form6->BitBtn5->Click();
    Form6->BitBtn6->Click();
  }
};

TEST_P(MovedControls, TheGridCounterAndTheAreaToolKeepThemApart) {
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

INSTANTIATE_TEST_SUITE_P(Screens, MovedControls, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
