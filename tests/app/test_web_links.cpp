// The logos and author entries open their pages in the browser; the pointer turns into a hand
// over the logos that say so; the running-process test.
#include "app/Inicio_Form6.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "frame/web_links.h"
#include "frame/web_pages.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"
#include "vcl/os/desktop.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

// Tests that each logo and author entry opens exactly one page, which logos show a hand pointer,
// and how running processes are found. Every test acts through windows the fixture creates and
// reads the fixture's shared `fake`, which records pages opened and messages shown and supplies
// the list of running processes. Each loop clears or sets that state before acting, so each check
// sees only its own step. The last test builds its own directory laid out like `/proc` and calls
// `executableNamesUnder` on it, with no fixture.
class WebLinks : public AppFixture {};

struct Link {
  std::function<void()> click;
  const char *page;
};

TEST_F(WebLinks, EveryLinkOpensItsPageOnce) {
  // The four launch buttons are clicked first so that every window whose logos are listed below
  // exists.
  Form6->BitBtn1->Click();
  Form6->BitBtn4->Click();
  Form6->BitBtn5->Click();
  Form6->BitBtn6->Click();
  // Each row pairs one click with the single page it must open; there are thirteen rows across
  // five windows.
  const Link links[] = {
      {[] { Form6->ImagePemdal->Click(); }, WebPage::University},
      {[] { Form6->ImageOrvel->Click(); }, WebPage::Institute},
      {[] { Form6->FirstAuthor1->Click(); }, WebPage::FirstAuthor},
      {[] { Form6->SecondAuthor1->Click(); }, WebPage::SecondAuthor},
      {[] { Form1->Image22->Click(); }, WebPage::University},
      {[] { Form1->ImageOrvel->Click(); }, WebPage::Institute},
      {[] { Form1->PanelOrvel->Click(); }, WebPage::Institute},
      {[] { Form7->ImagePemdal->Click(); }, WebPage::University},
      {[] { Form7->ImageOrvel->Click(); }, WebPage::Institute},
      {[] { Form8->ImagePemdal->Click(); }, WebPage::University},
      {[] { Form8->ImageOrvel->Click(); }, WebPage::Institute},
      {[] { Form9->ImagePemdal->Click(); }, WebPage::University},
      {[] { Form9->ImageOrvel->Click(); }, WebPage::Institute},
  };
  for (const Link &link : links) {
    // Clearing before each click makes the comparison per link: a second opening, or another page,
    // makes the list differ from the one-element list.
    fake->browser.opened.clear();
    link.click();
    EXPECT_EQ(fake->browser.opened, QStringList{link.page});
  }
  // None of the thirteen clicks may show a message box.
  EXPECT_TRUE(fake->messages.shown.empty());
}

TEST_F(WebLinks, TheAuthorEntriesCarryTheirCaptionsInTheAuthorsMenu) {
  // The menu is looked up by its component name, so renaming it breaks this lookup.
  TMenuItem *authors = Form6->findComponent<TMenuItem>("Authors1");
  EXPECT_EQ(authors->Caption(), "Authors");
  // ASSERT stops the test here, so `Items(1)` is never read from a menu with fewer entries.
  ASSERT_EQ(authors->Count(), 2);
  EXPECT_EQ(authors->Items(0), Form6->FirstAuthor1);
  EXPECT_EQ(authors->Items(1), Form6->SecondAuthor1);
  EXPECT_EQ(Form6->FirstAuthor1->Caption(), AuthorCaption::First);
  EXPECT_EQ(Form6->SecondAuthor1->Caption(), AuthorCaption::Second);
}

TEST_F(WebLinks, ThePointerTurnsIntoAHandOnceItEntersALogoAndStaysSo) {
  Form6->BitBtn1->Click();
  Form6->BitBtn4->Click();
  // The grid counter is launched later, separately, because its logos behave differently.
  Form6->BitBtn6->Click();
  for (TControl *logo : std::initializer_list<TControl *>{
           Form6->ImagePemdal, Form6->ImageOrvel, Form1->Image22, Form1->ImageOrvel, Form1->PanelOrvel,
           Form7->ImagePemdal, Form7->ImageOrvel, Form9->ImagePemdal, Form9->ImageOrvel}) {
    EXPECT_EQ(logo->Cursor(), crDefault) << logo->Name().toStdString();
    // The enter handler is called directly with the logo as sender; no leave event follows, so the
    // hand must persist.
    logo->OnMouseEnter(logo);
    EXPECT_EQ(logo->Cursor(), crHandPoint) << logo->Name().toStdString();
  }
  // The grid counter's logos keep the arrow.
  Form6->BitBtn5->Click();
  for (TImage *logo : {Form8->ImagePemdal, Form8->ImageOrvel}) {
    // The grid's logos have no enter handler at all, so their cursor can never change.
    EXPECT_FALSE(logo->OnMouseEnter);
    EXPECT_EQ(logo->Cursor(), crDefault);
  }
}

TEST_F(WebLinks, TheLogosShowTheirPictures) {
  Form6->BitBtn1->Click();
  Form6->BitBtn4->Click();
  Form6->BitBtn5->Click();
  // Form9 is not created here because BitBtn6 is not clicked.
  for (TImage *logo : {Form6->ImagePemdal, Form6->ImageOrvel, Form1->Image22, Form1->ImageOrvel,
                       Form7->ImagePemdal, Form7->ImageOrvel, Form8->ImagePemdal, Form8->ImageOrvel})
    EXPECT_TRUE(logo->Picture().HasGraphic()) << logo->Name().toStdString();
}

// Whatever browsers run, the page is opened once and no other program is started.
TEST_F(WebLinks, RunningBrowsersChangeNothing) {
  // The cases are no browser running, both running, and each running alone; the page opened must
  // be the same in all four.
  const QStringList lists[] = {{}, {"firefox.exe", "iexplore.exe"}, {"firefox.exe"}, {"iexplore.exe"}};
  for (const QStringList &running : lists) {
    fake->processes.running = running;
    fake->browser.opened.clear();
    OpenWebPage(*Form6, WebPage::University);
    EXPECT_EQ(fake->browser.opened, QStringList{WebPage::University}) << running.join(",").toStdString();
  }
}

TEST_F(WebLinks, AProcessRunsWhenItsWholeNameMatchesInAnyCase) {
  struct Case {
    QStringList running;
    bool found;
  };
  // Only the whole name matches, in any letter case: "FireFox.EXE" matches, while "firefox" lacks
  // the suffix, "firefox.exe.bak" adds one and "myfirefox.exe" adds a prefix, so none of these
  // three match.
  const Case cases[] = {
      {{}, false},          {{"bash", "FireFox.EXE"}, true}, {{"firefox.exe"}, true},
      {{"firefox"}, false}, {{"firefox.exe.bak"}, false},    {{"myfirefox.exe"}, false},
  };
  for (const Case &c : cases) {
    fake->processes.running = c.running;
    EXPECT_EQ(IsProcessRunning("firefox.exe"), c.found) << c.running.join(",").toStdString();
  }
}

TEST(ProcessList, NamesComeFromTheExecutableThenTheCommandLineThenTheShortName) {
  // One subdirectory per process id, each holding the files read from `/proc`.
  QTemporaryDir proc;
  auto put = [&](const QString &file, const QByteArray &bytes) { writeFile(proc.filePath(file), bytes); };
  // The explicit length keeps the embedded NUL separators; the name taken is the file name of the
  // first argument, "FireFox.EXE".
  put("101/cmdline", QByteArray("/usr/lib/firefox/FireFox.EXE\0-new-tab\0", 39));
  put("101/comm", "FireFox.EXE\n");
  // An empty command line falls back to `comm` with its newline dropped, and the slash in
  // "kworker/0:1" is kept.
  put("202/cmdline", "");
  put("202/comm", "kworker/0:1\n");
  put("self/cmdline", QByteArray("other\0", 6));
  QDir().mkpath(proc.filePath("303"));
  // The link target need not exist; because the expected names include "some-editor" and not
  // "editor", the link wins over the command line.
  ASSERT_TRUE(QFile::link("/usr/bin/some-editor", proc.filePath("303/exe")));
  put("303/cmdline", QByteArray("editor\0", 7));

  // Sorted because directory order is not fixed; "other" from `self` is absent, so non-numeric
  // entries are skipped.
  QStringList names = executableNamesUnder(proc.path());
  names.sort();
  EXPECT_EQ(names, QStringList({"FireFox.EXE", "kworker/0:1", "some-editor"}));
  // This very process is among the system's own.
  EXPECT_TRUE(
      executableNamesUnder("/proc").contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

} // namespace
