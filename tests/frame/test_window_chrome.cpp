// The window chrome on a real form: fitting to the screen, the small-screen button fonts and the
// control positions read from "ctrl_pos.ini".
#include "frame/window_chrome.h"
#include "support/fakes.h"
#include "support/files.h"
#include "vcl/dfm.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TChromeForm : public TForm {
  VCL_CLASS(TChromeForm)
public:
  TChromeForm(TComponent *owner, const QString &text) : TForm(owner, QString()) {
    loadFormText(this, text, "test");
  }
};

// A window shaped like the Sholl window where it matters here: placement-mode and data-window
// flags, a panel with a button inside, every kind of button, a menu and a dialog.
const char *kForm = R"(object FormChrome: TChromeForm
  ClientHeight = 700
  ClientWidth = 1000
  Menu = MainMenu1
  object RBSholl: TRadioButton
    Left = 0
    Top = 0
    Width = 10
    Height = 10
    Visible = False
  end
  object Panel2: TPanel
    Left = 0
    Top = 20
    Width = 10
    Height = 10
    Visible = False
    object RBF4A: TRadioButton
      Left = 0
      Top = 0
      Width = 10
      Height = 10
    end
  end
  object PanelClose: TPanel
    Left = 900
    Top = 10
    Width = 80
    Height = 40
    object BtnClose: TButton
      Left = 5
      Top = 5
      Width = 70
      Height = 30
      Font.Height = -16
    end
  end
  object BtnData: TBitBtn
    Left = 950
    Top = 60
    Width = 40
    Height = 30
    Font.Height = -13
  end
  object SpeedButton1: TSpeedButton
    Left = 10
    Top = 100
    Width = 40
    Height = 30
    Font.Height = -13
  end
  object Label1: TLabel
    Left = 10
    Top = 150
    Caption = 'Label'
    Font.Height = -13
  end
  object Edit1: TEdit
    Left = 10
    Top = 180
    Width = 40
    Height = 21
    Font.Height = -13
  end
  object OpenDialog1: TOpenDialog
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = 'File'
    end
  end
end
)";

class WindowChrome : public ::testing::Test {
protected:
  FakeSystem fake;
  TApplication app;
  TChromeForm *form = nullptr;
  QTemporaryDir dir;

  void build(QSize screen = {1280, 1024}) {
    fake.screen.screen = screen;
    form = new TChromeForm(&app, kForm);
  }
  int fontSize(const char *name) { return form->findComponent<TControl>(name)->Font().Size(); }
  QPoint position(const char *name) {
    auto *c = form->findComponent<TControl>(name);
    return {c->Left(), c->Top()};
  }
  QString writeIni(const QByteArray &text) {
    const QString path = dir.filePath("ctrl_pos.ini");
    writeFile(path, text);
    return path;
  }
  void placementMode(bool on, bool dataWindowUp = false) {
    form->findComponent<TRadioButton>("RBSholl")->setChecked(on);
    form->findComponent<TRadioButton>("RBF4A")->setChecked(dataWindowUp);
  }
};

TEST_F(WindowChrome, FittingScalesTheWholeWindowOnTheListedScreensAndWhereItDoesNotFit) {
  struct Case {
    QSize screen;
    FittedWindow kind;
    int factor;  // the factor the window reports
    QRect panel; // PanelClose after fitting
  };
  const Case cases[] = {
      {{1024, 768}, FittedWindow::Sholl, 80, {720, 8, 64, 32}},
      // At 80 the 700-pixel window with its menu bar and frame would be 615 high.
      {{1024, 600}, FittedWindow::Sholl, 77, {693, 8, 62, 31}},
      {{1024, 600}, FittedWindow::CountingTool, 75, {675, 8, 60, 30}},
      {{800, 600}, FittedWindow::Welcome, 70, {630, 7, 56, 28}},
      {{1024, 600}, FittedWindow::Welcome, 75, {675, 8, 60, 30}},
      // Not listed: the design size where it fits, else the largest factor that fits.
      {{1366, 768}, FittedWindow::Welcome, 100, {900, 10, 80, 40}},
      {{1280, 720}, FittedWindow::Welcome, 95, {855, 10, 76, 38}},
      {{1280, 1024}, FittedWindow::Calibration, 100, {900, 10, 80, 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << " x " << c.screen.height());
    build(c.screen);
    fitWindowToScreen(*form, c.kind);
    EXPECT_EQ(fittingFactor(*form), c.factor);
    auto *panel = form->findComponent<TControl>("PanelClose");
    EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), c.panel);
    delete form;
  }
}

// A maximised tool window in small: a picture in its frame, a strip below it, and a panel that its
// layout moves to the screen's right edge.
const char *kToolForm = R"(object FormTool: TChromeForm
  ClientHeight = 400
  ClientWidth = 600
  object Frame: TImage
    Left = 0
    Top = 0
    Width = 420
    Height = 320
  end
  object Picture: TImage
    Left = 10
    Top = 10
    Width = 400
    Height = 300
  end
  object Status: TPanel
    Left = 10
    Top = 330
    Width = 400
    Height = 60
  end
  object PanelRight: TPanel
    Left = 420
    Top = 10
    Width = 170
    Height = 380
    Font.Height = -16
  end
end
)";

TEST_F(WindowChrome, AMaximisedWindowTakesTheLargestFactorAtWhichItsLayoutShowsEveryControl) {
  struct Case {
    QSize screen;
    int availableHeight;
    bool frameMayBeCovered;
    int factor;
  };
  const Case cases[] = {
      // The panel at the right edge leaves the picture free.
      {{1280, 1024}, 1024, true, 100},
      // A listed screen keeps its factor (the Sholl window's 80)...
      {{1024, 768}, 768, true, 80},
      // ...unless a desktop panel leaves too little room: the strip, moved up into 300 - 36, would
      // lie over the picture down to 71.
      {{1024, 768}, 300, true, 71},
      // The panel would cover the picture: 560 - 8 - 170 * 0.95 >= 410 * 0.95. With the frame
      // kept free as well, down to 93.
      {{560, 1024}, 1024, true, 95},
      {{560, 1024}, 1024, false, 93},
      // Too low: the strip's bottom, 390, passes 400 - 36 by less than the gap above it from 98.
      {{1280, 400}, 400, true, 98},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << " x " << c.screen.height() << " in "
                                    << c.availableHeight);
    fake.screen.screen = c.screen;
    fake.screen.area = QRect(0, 0, c.screen.width(), c.availableHeight);
    form = new TChromeForm(&app, kToolForm);
    auto *panel = form->findComponent<TControl>("PanelRight");
    const auto layOut = [&] {
      panel->setLeft(Screen->Width() - panel->Width());
      keepControlsInsideMaximisedWindow(*form);
    };
    fitMaximisedWindowToScreen(*form, FittedWindow::Sholl, layOut,
                               c.frameMayBeCovered ? form->findComponent<TControl>("Frame") : nullptr);
    EXPECT_EQ(fittingFactor(*form), c.factor);
    // Only the scaling stays, once: the panel where the design puts it at that factor.
    const auto scaled = [&](int v) { return MulDiv(v, c.factor, 100); };
    EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()),
              QRect(QPoint(scaled(420), scaled(10)), QPoint(scaled(590) - 1, scaled(390) - 1)));
    EXPECT_EQ(panel->Font().Size(), scaled(12));
    EXPECT_EQ(form->ClientWidth(), scaled(600));
    delete form;
  }
}

TEST_F(WindowChrome, SmallScreensGiveTheExactButtonClassesSmallerFonts) {
  struct Case {
    int height;
    int button, bitBtn; // BtnClose (TButton inside a panel), BtnData (TBitBtn)
  };
  const Case cases[] = {{1024, 12, 10}, {601, 12, 10}, {600, 6, 6}, {481, 6, 6}, {480, 5, 4}, {300, 5, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.height);
    build({1024, c.height});
    smallScreenButtonFonts(*form);
    EXPECT_EQ(fontSize("BtnClose"), c.button);
    EXPECT_EQ(fontSize("BtnData"), c.bitBtn);
    // Speed buttons, labels and edits keep their 10 points.
    EXPECT_EQ(fontSize("SpeedButton1"), 10);
    EXPECT_EQ(fontSize("Label1"), 10);
    EXPECT_EQ(fontSize("Edit1"), 10);
    delete form;
  }
}

TEST_F(WindowChrome, ControlPositionsMoveNamedControlsAndSkipTheRest) {
  build();
  placementMode(true);
  const QString ini = writeIni("[PanelClose]\nLeft=300\n"       // Left only: the top stays
                               "[btndata]\nleft=12\nTop=x\n"    // names without case; x is no number
                               "[BtnClose]\nLeft=-3\nTop=2\n"   // within its panel
                               "[File1]\nLeft=1\nTop=1\n"       // a menu item
                               "[OpenDialog1]\nLeft=1\nTop=1\n" // a dialog
                               "[NoSuchControl]\nLeft=1\nTop=1\n");
  loadControlPositionsFrom(*form, ini);
  EXPECT_EQ(position("PanelClose"), QPoint(300, 10));
  EXPECT_EQ(position("BtnData"), QPoint(12, 60));
  EXPECT_EQ(position("BtnClose"), QPoint(-3, 2));
  EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(WindowChrome, ControlPositionsAreReadOnlyInPlacementModeWithTheDataWindowDown) {
  build();
  const QString ini = writeIni("[PanelClose]\nLeft=300\nTop=300\n");
  placementMode(false);
  loadControlPositionsFrom(*form, ini);
  EXPECT_EQ(position("PanelClose"), QPoint(900, 10));
  placementMode(true, /*dataWindowUp=*/true);
  loadControlPositionsFrom(*form, ini);
  EXPECT_EQ(position("PanelClose"), QPoint(900, 10));
  // No file: nothing happens and nothing is said.
  placementMode(true);
  loadControlPositionsFrom(*form, dir.filePath("missing.ini"));
  EXPECT_EQ(position("PanelClose"), QPoint(900, 10));
  // The file the program reads is the one beside its executable.
  LoadControlPositions(*form);
  EXPECT_EQ(position("PanelClose"), QPoint(900, 10));
  EXPECT_TRUE(fake.messages.shown.empty());
  loadControlPositionsFrom(*form, ini);
  EXPECT_EQ(position("PanelClose"), QPoint(300, 300));
}

} // namespace
