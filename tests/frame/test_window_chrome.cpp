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

TEST_F(WindowChrome, FittingScalesTheWholeWindowOnlyOnTheListedScreens) {
  struct Case {
    QSize screen;
    FittedWindow kind;
    QRect panel; // PanelClose after fitting
  };
  const Case cases[] = {
      {{1024, 600}, FittedWindow::Sholl, {720, 8, 64, 32}},        // 80
      {{1024, 600}, FittedWindow::CountingTool, {675, 8, 60, 30}}, // 75
      {{800, 600}, FittedWindow::Welcome, {630, 7, 56, 28}},       // 70
      {{1024, 600}, FittedWindow::Welcome, {675, 8, 60, 30}},      // 75
      {{1366, 768}, FittedWindow::Welcome, {900, 10, 80, 40}},     // not listed
      {{1280, 1024}, FittedWindow::Calibration, {900, 10, 80, 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << " x " << c.screen.height());
    build(c.screen);
    fitWindowToScreen(*form, c.kind);
    auto *panel = form->findComponent<TControl>("PanelClose");
    EXPECT_EQ(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()), c.panel);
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
