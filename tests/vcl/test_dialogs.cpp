// The file dialogs: default extension, the overwrite question, typed names and the last folder.
#include "support/fakes.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// Each case queues the name the fake save dialog hands back to the next Execute. With DefaultExt
// ".mvq" the result is still "/data/slide.mvq", with no doubled dot. The dot in "/data.v2" belongs
// to a folder, so "slide" still counts as a name without an extension. An empty DefaultExt leaves
// the name as typed.
TEST(SaveDialog, AddsTheDefaultExtensionOnlyToANameWithoutOne) {
  struct Case {
    QString defaultExt, typed, expected;
  } cases[] = {
      {"mvq", "/data/slide", "/data/slide.mvq"},
      {".mvq", "/data/slide", "/data/slide.mvq"},
      {"mvq", "/data/slide.txt", "/data/slide.txt"},
      {"mvq", "/data.v2/slide", "/data.v2/slide.mvq"},
      {"", "/data/slide", "/data/slide"},
  };
  FakeSystem fake;
  TApplication app;
  for (const Case &c : cases) {
    // A fresh dialog for each case, so one case's DefaultExt or FileName cannot carry into the
    // next.
    TSaveDialog dialog(&app);
    dialog.DefaultExt = c.defaultExt;
    fake.dialogs.saveAnswers.push_back(c.typed);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, c.expected) << c.defaultExt.toStdString() << " " << c.typed.toStdString();
  }
  // An empty answer stands for the user cancelling: Execute returns false and FileName stays
  // empty.
  TSaveDialog cancelled(&app);
  fake.dialogs.saveAnswers.push_back("");
  EXPECT_FALSE(cancelled.Execute());
  EXPECT_TRUE(cancelled.FileName.isEmpty());
}

// The real dialogs, driven as a user types a name and presses the accept button.
namespace {

// Writes a file named `existing` into the temporary folder and returns the folder's path, so a
// dialog started there finds that file already present.
QString folderWith(QTemporaryDir &dir, const QString &existing) {
  QFile f(dir.filePath(existing));
  f.open(QIODevice::WriteOnly);
  f.write("COUNTER\r\n");
  return dir.path();
}

// Types `name` into the dialog and accepts it; a question the dialog asks is answered No and its
// text kept in `asked`.
bool typeAndAccept(QFileDialog &dialog, const QString &name, QString &asked) {
  dialog.show();
  dialog.selectFile(name);
  // The timer must be set before accept(), because a replace question runs its own modal loop
  // inside accept() and only that loop fires the timer.
  QTimer::singleShot(0, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      asked = box->text();
      box->button(QMessageBox::No)->click();
    }
  });
  // accept() is virtual, so this runs the file dialog's own checks (default extension, replace
  // question) just as the accept button would.
  static_cast<QDialog &>(dialog).accept();
  // The result is Accepted only when the file dialog let the accept go through; answering No to
  // the question keeps it from being accepted.
  return dialog.result() == QDialog::Accepted;
}

} // namespace

// "slide" must first become "slide.mvq", the file made by folderWith, for the replace question to
// name it. "other" matches no file, so no question is asked and it comes back with the extension
// added.
TEST(RealFileDialogs, SaveAddsTheExtensionBeforeItAsksToReplaceAnExistingFile) {
  TApplication app;
  QTemporaryDir dir;
  FileDialogRequest r;
  r.filter = "Morvane|*mvq";
  r.defaultExt = "mvq";
  r.initialDir = folderWith(dir, "slide.mvq");
  r.overwritePrompt = true;
  {
    QFileDialog dialog;
    // true sets the dialog up for saving; the open test passes false.
    configureFileDialog(dialog, r, true);
    QString asked;
    EXPECT_FALSE(typeAndAccept(dialog, "slide", asked)) << "No keeps the file";
    EXPECT_TRUE(asked.contains("slide.mvq")) << asked.toStdString();
  }
  {
    QFileDialog dialog;
    configureFileDialog(dialog, r, true);
    QString asked;
    EXPECT_TRUE(typeAndAccept(dialog, "other", asked));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(dialog.selectedFiles().value(0), dir.filePath("other.mvq"));
  }
}

// The open dialog does not insist that the file exists: a typed name missing from the folder is
// accepted and returned joined to that folder.
TEST(RealFileDialogs, OpenLetsATypedNameThatDoesNotExistThrough) {
  TApplication app;
  QTemporaryDir dir;
  FileDialogRequest r;
  r.filter = "Morvane files|*.mvq";
  r.initialDir = folderWith(dir, "slide.mvq");
  QFileDialog dialog;
  configureFileDialog(dialog, r, false);
  QString asked;
  EXPECT_TRUE(typeAndAccept(dialog, "missing.mvq", asked));
  EXPECT_EQ(dialog.selectedFiles().value(0), dir.filePath("missing.mvq"));
}

TEST(RealFileDialogs, BothOpenInTheFolderLastUsed) {
  TApplication app;
  QTemporaryDir dir;
  const QString folder = folderWith(dir, "slide.mvq");
  QStringList openedIn;
  // Accepts the next real dialog once it is up, after noting where it opened.
  std::function<void(QString)> acceptNext = [&](QString name) {
    // Execute shows the dialog modally, so this timer is set before the call and checks again
    // every 5 ms until a file dialog is the active modal window. `name` is captured by value
    // because the caller's argument is gone by the time the timer fires.
    QTimer::singleShot(5, [&, name] {
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      if (!dialog) {
        acceptNext(name);
        return;
      }
      openedIn << dialog->directory().absolutePath();
      // An absolute path is used as it stands. A bare name such as "copy" is joined to the folder
      // the dialog opened in, and the save dialog then adds ".mvq".
      dialog->selectFile(name.startsWith('/') ? name : dialog->directory().filePath(name));
      static_cast<QDialog *>(dialog)->accept();
    });
  };
  TOpenDialog open(&app);
  acceptNext(folder + "/slide.mvq");
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(lastFileDialogFolder(), folder);
  TSaveDialog save(&app);
  save.DefaultExt = "mvq";
  acceptNext("copy");
  ASSERT_TRUE(save.Execute());
  // Each of the two dialogs was seen and accepted exactly once.
  ASSERT_EQ(openedIn.size(), 2);
  EXPECT_EQ(openedIn[1], folder) << "the save dialog opens where the open dialog was used";
  EXPECT_EQ(save.FileName, folder + "/copy.mvq");
}
