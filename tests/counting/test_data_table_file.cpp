// The simple counter's data file through its buttons: save, read, the questions before data is
// discarded, the title and the buffer list.
#include "counting/datafile.h"
#include "data_table_fixture.h"
#include "support/file_size_limit.h"
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

// The question shown before unsaved data is discarded. Several tests expect it as the first
// message.
const QString kDiscard = QStringLiteral("This will delete data. Do you want to save?");

// Fixture for the data file tests. countExample leaves data set 1 with 12 marks in the table and
// an empty current row 2, unsaved.
class DataFile : public DataTableWindow {
protected:
  // The example: data set 1 counted 12 times on img01.tif, titled Slide A, data set 2 started.
  void countExample() {
    openPicture("img01.tif");
    count(12);
    user([&] { f->BtnDataUP->Click(); });
    f->EditTitle->setText("Slide A");
  }
};

TEST_F(DataFile, SaveWritesTheExampleExactlyAndLeavesTheTableAsItWas) {
  countExample();
  ASSERT_EQ(rows(), (QList<QStringList>{{"Data 1", "12", "img01.tif"}, {"", "", ""}}));
  ASSERT_FALSE(f->RBsaved->Checked());

  // tempPath gives a name without an extension, so the dialog's default extension is what makes
  // the file end in .mvq.
  const QString path = tempPath("example_save");
  saveAs(path);

  EXPECT_EQ(bytesOf(path + ".mvq"), fixture("counter_slide_a.mvq")) << "the dialog adds the extension";
  EXPECT_EQ(bytesOf(path + ".mvq"), QByteArray("COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n"));
  ASSERT_EQ(fake->dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(fake->dialogs.saveRequests[0].fileName, "Slide A") << "the title is proposed as the name";
  EXPECT_EQ(fake->dialogs.saveRequests[0].defaultExt, "mvq");
  EXPECT_TRUE(fake->dialogs.saveRequests[0].overwritePrompt) << "the dialog asks before replacing a file";
  // After a successful save, RBsaved is checked, EditFile shows the written path and ListBox1
  // holds the lines of the file.
  EXPECT_TRUE(f->RBsaved->Checked());
  EXPECT_TRUE(f->EditFile->Visible());
  EXPECT_EQ(f->EditFile->Text(), path + ".mvq");
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "Slide A", "Data 1", "12", "img01.tif"}));
  // The empty row was left out of the file only: data set 2 stays current.
  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_EQ(f->LabelCellNum->Caption(), "2");
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();

  // Nothing changed since: the second save shows no dialog and writes nothing.
  QFile::remove(path + ".mvq");
  user([&] { f->BtnSalvarLista->Click(); });
  EXPECT_EQ(fake->dialogs.saveRequests.size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(path + ".mvq"));

  // After a change the next save proposes the file last written.
  count(1);
  saveAs(path + ".mvq");
  ASSERT_EQ(fake->dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(fake->dialogs.saveRequests[1].fileName, path + ".mvq");
  // The new mark went into data set 2, so its record is written now that its Value is no longer
  // empty.
  EXPECT_EQ(bytesOf(path + ".mvq"), QByteArray("COUNTER\r\nSlide A\r\nData 1\r\n12\r\nimg01.tif\r\n"
                                               "Data 2\r\n1\r\nimg01.tif\r\n"));
}

TEST_F(DataFile, ReadingBackGivesTheRowsAndAnEmptyCurrentRowAndSavesTheSameBytes) {
  const QString path = fileWith("read_back.mvq", fixture("counter_slide_a.mvq"));
  count(3); // unsaved data: "Open file" asks, and No discards it
  // IDNO answers the discard question, and the open goes on without saving.
  fake->messages.answers = {IDNO};
  openFile(path);

  EXPECT_EQ(fake->messages.texts(), QStringList{kDiscard});
  // The file's one record fills row 1, and an empty row 2 is added as the current data set.
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "12", "img01.tif"}, {"", "", ""}}));
  EXPECT_EQ(cell(0, 0), "Data");
  EXPECT_EQ(cell(1, 0), "Value");
  EXPECT_EQ(cell(2, 0), "Image");
  EXPECT_EQ(f->StringGrid1->FixedRows(), 1);
  EXPECT_EQ(f->StringGrid1->Row(), 2) << "the new empty row is selected";
  EXPECT_EQ(f->LabelCellNum->Caption(), "2");
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->EditTitle->Text(), "Slide A");
  EXPECT_TRUE(f->RBsaved->Checked());
  EXPECT_TRUE(f->EditFile->Visible());
  EXPECT_EQ(f->EditFile->Text(), path);
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "Slide A", "Data 1", "12", "img01.tif"}));
  EXPECT_EQ(f->EditN->Text(), "1");
  EXPECT_EQ(f->EditMean->Text(), "12 \u00B1 0");
  // Both widths come to ten per character of the longest text in the column: nine characters give
  // 90 and five give 50.
  EXPECT_EQ(f->StringGrid1->ColWidths(2), 90) << "img01.tif has nine characters";
  EXPECT_EQ(f->StringGrid1->ColWidths(1), 50) << "Value is the longest text of its column";
  EXPECT_TRUE(f->ListBox2->Items().lines().isEmpty()) << "no marks come back";

  // A change and its undoing still count as a change; the save writes the same five lines.
  f->EditTitle->setText("Slide B");
  f->EditTitle->setText("Slide A");
  ASSERT_FALSE(f->RBsaved->Checked());
  saveAs(path);
  EXPECT_EQ(bytesOf(path), fixture("counter_slide_a.mvq"));
  EXPECT_EQ(fake->dialogs.saveRequests.back().fileName, path);
}

// Reading a file with a UTF-8 mark makes later saves write the mark. Reading a file without one
// makes them leave it out.
TEST_F(DataFile, AFileWithAByteOrderMarkIsSavedWithItUntilAFileWithoutOneIsRead) {
  const QByteArray withMark = fixture("counter_utf8_with_mark.mvq");
  openFile(fileWith("with_mark.mvq", withMark));
  EXPECT_EQ(f->EditTitle->Text(), QString::fromUtf8("Lamella \u00B5m \u03B1"));
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "3", "cells.tif"}, {"", "", ""}}));

  f->EditTitle->setText("plain");
  const QString out = tempPath("with_mark_saved.mvq");
  saveAs(out);
  // The three leading bytes are the UTF-8 byte order mark.
  EXPECT_EQ(bytesOf(out), QByteArray("\xEF\xBB\xBF"
                                     "COUNTER\r\nplain\r\nData 1\r\n3\r\ncells.tif\r\n"));

  openFile(fileWith("no_mark.mvq", fixture("counter_slide_a.mvq")));
  f->EditTitle->setText("plain");
  saveAs(out);
  // The file opened second had no mark, so the same title is now written without one.
  EXPECT_EQ(bytesOf(out), QByteArray("COUNTER\r\nplain\r\nData 1\r\n12\r\nimg01.tif\r\n"));
}

// takeHandedOverFile reads bytes passed to the window directly, with no dialog and no question,
// and returns whether it took them.
TEST_F(DataFile, AFileHandedOverAtStartFillsTheTableAsOpenFileWould) {
  const QByteArray bytes = fixture("counter_utf8_with_mark.mvq");
  TStrings lines;
  // The expected buffer lines are decoded from the same bytes through TStrings, apart from the
  // window.
  lines.LoadFromBytes(bytes);
  const QString path = tempPath("handed_over.mvq");
  EXPECT_TRUE(f->takeHandedOverFile(bytes, path));
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "3", "cells.tif"}, {"", "", ""}}));
  EXPECT_EQ(f->EditTitle->Text(), QString::fromUtf8("Lamella \u00B5m \u03B1"));
  EXPECT_TRUE(f->EditFile->Visible());
  EXPECT_EQ(f->EditFile->Text(), path);
  EXPECT_TRUE(f->RBsaved->Checked());
  EXPECT_EQ(f->LabelCell->Caption(), "Data 2");
  EXPECT_EQ(f->ListBox1->Items().lines(), lines.lines());
  EXPECT_EQ(f->ListBox1->Items().Encoding(), TEncoding::Utf8) << "the encoding comes with the lines";

  // Lines of another tool are refused with that tool's message, and nothing changes.
  const QString before = state();
  EXPECT_FALSE(f->takeHandedOverFile("GRID\r\nT\r\nData 1\r\n7\r\nb.tif\r\n", tempPath("grid.mvq")));
  EXPECT_EQ(fake->messages.texts(), QStringList{tagRefusalMessage(Tool::Grid)});
  EXPECT_EQ(state(), before);
}

TEST_F(DataFile, AnotherToolsTagIsRefusedWithItsMessageAndNothingChanges) {
  struct Case {
    QByteArray firstLine;
    QString message; // empty: read as a counter file
  };
  // Tags are matched as case-sensitive substrings. "COUNTER GRID SHOLL" gets the Sholl message,
  // while lower-case "grid" or any other first line is read as a counter file.
  const QList<Case> cases = {
      {"SHOLL", tagRefusalMessage(Tool::Sholl)},
      {"MYGRIDS", tagRefusalMessage(Tool::Grid)},
      {"AREA", tagRefusalMessage(Tool::Area)},
      {"COUNTER GRID SHOLL", tagRefusalMessage(Tool::Sholl)},
      {"grid", QString()},
      {"anything", QString()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.firstLine.toStdString());
    setRows({{"Data 1", "4", "a.tif"}, {"", "", ""}});
    f->EditTitle->setText("Mine");
    const QString before = state();
    fake->messages.shown.clear();
    // The discard question comes before the tag is looked at, because the table holds unsaved
    // data. IDNO lets the open go on to the reading.
    fake->messages.answers = {IDNO};
    openFile(fileWith("tagged.mvq", c.firstLine + "\r\nT\r\nData 1\r\n7\r\nb.tif\r\n"));
    if (c.message.isEmpty()) {
      EXPECT_EQ(fake->messages.texts(), QStringList{kDiscard});
      EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "7", "b.tif"}, {"", "", ""}}));
      EXPECT_EQ(f->ListBox1->Items()[0], QString::fromLatin1(c.firstLine))
          << "the buffer keeps the line as read";
    } else {
      EXPECT_EQ(fake->messages.texts(), (QStringList{kDiscard, c.message}));
      EXPECT_EQ(fake->messages.shown.back().caption, "Morvane");
      // A refusal is shown with an OK button only.
      EXPECT_EQ(fake->messages.shown.back().flags, MB_OK);
      EXPECT_EQ(state(), before);
    }
  }
}

TEST_F(DataFile, ABrokenFileShowsWhatIsWrongAndChangesNothing) {
  struct Case {
    QByteArray bytes;
    QString reason;
  };
  // Each broken case is opened over the same unsaved table. The message names the path and then
  // gives the reader's reason.
  const QList<Case> cases = {
      {"", "The file is empty"},
      {"COUNTER\r\n", "The file has no title line"},
      {"COUNTER\r\nTitle only\r\n", "The file holds no data rows"},
      {fixture("counter_truncated_record.mvq"),
       "The last data row of the file is incomplete: it has 2 of its 3 lines"},
      {"COUNTER\r\nT\r\nData 1\r\n1.5\r\nimg.tif\r\n",
       "Line 4 of the file: '1.5' is not a valid integer value"},
      {fixture("picture_not_text.mvq"), "The file is not a text file"},
  };
  // Unsaved work makes sure the discard question is asked for every case before the file is read.
  openPicture("cells.tif");
  count(2);
  f->EditTitle->setText("Unsaved work");
  const QString before = state();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason.toStdString());
    fake->messages.shown.clear();
    fake->messages.answers = {IDNO};
    // fileWith rewrites broken.mvq with the bytes of each case.
    const QString path = fileWith("broken.mvq", c.bytes);
    openFile(path);
    EXPECT_EQ(fake->messages.texts(),
              (QStringList{kDiscard, "Cannot read data file \"" + path + "\". " + c.reason}));
    EXPECT_EQ(state(), before);
  }

  // A typed name that does not exist: the platform's error, and again nothing changes.
  fake->messages.shown.clear();
  fake->messages.answers = {IDNO};
  const QString missing = tempPath("no_such_file.mvq");
  openFile(missing);
  EXPECT_EQ(fake->messages.texts(),
            (QStringList{kDiscard, "Cannot open file \"" + missing + "\". No such file or directory"}));
  EXPECT_EQ(state(), before);
}

TEST_F(DataFile, AFailedSaveKeepsTheOldFileAndLeavesTheDataUnsaved) {
  setRows({{"Data 1", "5", "a.tif"}});
  // The first save writes a good file, whose bytes must survive the failed saves that follow.
  const QString good = tempPath("kept.mvq");
  saveAs(good);
  const QByteArray old = bytesOf(good);
  ASSERT_FALSE(old.isEmpty());

  setRows({{"Data 1", "6", "a.tif"}});
  const QString before = state();
  const QString directory = tempPath("a_folder.mvq");
  QDir().mkpath(directory);
  // One target lies in a folder that does not exist and the other is an existing directory, so
  // neither can be created as a file.
  const QStringList targets = {tempPath("missing_folder/x.mvq"), directory};
  for (const QString &target : targets) {
    SCOPED_TRACE(target.toStdString());
    fake->messages.shown.clear();
    saveAs(target);
    ASSERT_EQ(fake->messages.shown.size(), 1u);
    EXPECT_TRUE(fake->messages.texts()[0].startsWith("Cannot create file \"" + target + "\"."))
        << fake->messages.texts()[0].toStdString();
    EXPECT_EQ(state(), before) << "unsaved, same buffer, EditFile still naming the old file";
  }
  // The directory with the target's name is still a directory after the attempt.
  EXPECT_TRUE(QFileInfo(directory).isDir());
  EXPECT_EQ(bytesOf(good), old);
  EXPECT_FALSE(f->RBsaved->Checked());
}

// A disk that is full when the last bytes of a short file go out (as a size limit makes it):
// the old file stays whole, the write error shows, the data stays unsaved and Close still asks.
TEST_F(DataFile, AFullDiskKeepsTheOldFileAndTheQuestionOfClose) {
  QList<QStringList> table;
  // 300 rows make a file far larger than the two-row file saved first.
  for (int r = 1; r <= 300; ++r)
    table << QStringList{QStringLiteral("Data %1").arg(r), QString::number(r % 7), "a.tif"};
  setRows(table.mid(0, 2));
  const QString path = tempPath("full_disk.mvq");
  saveAs(path);
  const QByteArray old = bytesOf(path);
  ASSERT_FALSE(old.isEmpty());

  setRows(table);
  const QString before = state();
  {
    // While in scope, FileSizeLimit caps file sizes at the old file's length, so the 300-row write
    // fails partway through.
    FileSizeLimit full(old.size());
    saveAs(path);
  }
  EXPECT_EQ(fake->messages.texts().join("\n").toStdString(),
            ("Cannot write file \"" + path + "\". File too large").toStdString());
  EXPECT_EQ(bytesOf(path), old);
  // The folder, hidden files included, holds only full_disk.mvq, so no partial or extra file with
  // that prefix is left behind.
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({"full_disk*"}, QDir::Files | QDir::Hidden),
            QStringList{"full_disk.mvq"});
  EXPECT_EQ(state(), before) << "unsaved, same buffer";

  // IDCANCEL answers the question Close asks, after which the window must still be visible.
  fake->messages.answers.push_back(IDCANCEL);
  user([&] { f->ButtonClose->Click(); });
  // Two messages are expected: the write error and the question from Close.
  ASSERT_EQ(fake->messages.shown.size(), 2u);
  EXPECT_EQ(fake->messages.shown[1].flags & MB_YESNOCANCEL, MB_YESNOCANCEL);
  EXPECT_TRUE(f->Visible());
}

TEST_F(DataFile, TheHourglassOfAnOpenOrASaveNeitherStandsOverItsMessagesNorStays) {
  int busyMessages = 0;
  // Counts the messages shown while an override cursor is set.
  fake->messages.whileShown = [&](const ShownMessage &) {
    busyMessages += QGuiApplication::overrideCursor() != nullptr;
  };
  setRows({{"Data 1", "5", "a.tif"}});
  // The save into a missing folder fails with a message. The next save succeeds and checks
  // RBsaved, so the opens that follow ask no question.
  saveAs(tempPath("cursor/missing_folder/x.mvq"));
  saveAs(tempPath("cursor_saved.mvq"));
  ASSERT_TRUE(f->RBsaved->Checked());
  openFile(fileWith("cursor_broken.mvq", "COUNTER\r\nT\r\nData 1\r\n1.5\r\nimg.tif\r\n"));
  openFile(tempPath("cursor_no_such_file.mvq"));
  openFile(fileWith("cursor_sholl.mvq", "SHOLL\r\nT\r\n"));
  // Four messages are expected: the failed create, the non-integer Value, the missing file and the
  // Sholl refusal.
  EXPECT_EQ(fake->messages.shown.size(), 4u);
  openFile(tempPath("cursor_saved.mvq"));
  // The last open reads back the file saved above, whose Value is 5.
  EXPECT_EQ(cell(1, 1), "5");
  EXPECT_EQ(busyMessages, 0) << "every message comes with the usual cursor";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no hourglass stays";
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// "Open file" and "New List" ask before unsaved data goes; a Yes whose save does not happen stops.
TEST_F(DataFile, QuestionsBeforeUnsavedDataIsDiscarded) {
  const QString other = fileWith("other.mvq", fixture("counter_slide_a.mvq"));
  enum Operation { Open, NewList };
  struct Case {
    Operation operation;
    int answer;
    QString saveAnswer; // empty: the save dialog is cancelled
    bool proceeds;
  };
  // A folder where the file should go makes the write fail.
  QDir().mkpath(tempPath("blocked.mvq"));
  // After IDYES the save dialog is answered next: an empty answer cancels it, blocked.mvq fails to
  // write, and only saved_first lets the operation go on. IDCANCEL stops the operation, and IDNO
  // goes on without saving.
  const QList<Case> cases = {
      {Open, IDCANCEL, "", false},
      {Open, IDNO, "", true},
      {Open, IDYES, "", false},
      {Open, IDYES, "blocked.mvq", false},
      {Open, IDYES, "saved_first", true},
      {NewList, IDCANCEL, "", false},
      {NewList, IDNO, "", true},
      {NewList, IDYES, "", false},
      {NewList, IDYES, "blocked.mvq", false},
      {NewList, IDYES, "saved_first", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.operation == Open ? "Open file" : "New List") << " answered "
                                      << c.answer << " save " << c.saveAnswer.toStdString());
    setRows({{"Data 1", "8", "x.tif"}, {"Data 2", "9", "y.tif"}});
    f->EditTitle->setText("Work");
    const QString before = state();
    fake->messages.shown.clear();
    fake->messages.answers = {c.answer};
    // openRequests is cleared, so the test can check that a stopped operation asks for no file
    // name.
    fake->dialogs.openRequests.clear();
    if (c.answer == IDYES)
      fake->dialogs.saveAnswers = {c.saveAnswer.isEmpty() ? QString() : tempPath(c.saveAnswer)};
    if (c.operation == Open) {
      openFile(other);
    } else {
      user([&] { f->BtnNewList->Click(); });
    }
    // Open-dialog answers left unused by openFile are dropped, so none carries over into the next
    // case.
    fake->dialogs.openAnswers.clear();

    const bool blocked = c.saveAnswer == "blocked.mvq";
    // A blocked save adds its error message after the question.
    ASSERT_EQ(fake->messages.shown.size(), blocked ? 2u : 1u);
    EXPECT_EQ(fake->messages.texts()[0], kDiscard);
    // Only the low four bits are compared, since they hold the button set and other flags may
    // share the value.
    EXPECT_EQ(fake->messages.shown[0].flags & 0xF, MB_YESNOCANCEL);
    if (blocked) {
      EXPECT_TRUE(fake->messages.texts()[1].startsWith("Cannot create file"))
          << fake->messages.texts()[1].toStdString();
    }
    if (!c.saveAnswer.isEmpty() && !blocked) {
      // The dialog adds .mvq to saved_first, and both data sets are written because each has a
      // Value.
      EXPECT_EQ(bytesOf(tempPath(c.saveAnswer) + ".mvq"),
                QByteArray("COUNTER\r\nWork\r\nData 1\r\n8\r\nx.tif\r\nData 2\r\n9\r\ny.tif\r\n"));
    }
    if (!c.proceeds) {
      EXPECT_EQ(state(), before);
      EXPECT_TRUE(fake->dialogs.openRequests.empty());
    } else if (c.operation == Open) {
      EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "12", "img01.tif"}, {"", "", ""}}));
      EXPECT_TRUE(f->RBsaved->Checked());
    } else {
      EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "", ""}}));
      EXPECT_EQ(f->EditTitle->Text(), "Work") << "the title stays";
      EXPECT_EQ(f->RBsaved->Checked(), c.answer == IDYES) << "after No the empty list counts as unsaved";
      EXPECT_EQ(f->EditN->Text(), "0");
      EXPECT_EQ(f->EditMean->Text(), "");
      EXPECT_EQ(f->LabelCell->Caption(), "Data 1");
      EXPECT_EQ(f->LabelCellNum->Caption(), "1");
      EXPECT_TRUE(f->ListBox1->Items().lines().isEmpty());
      EXPECT_FALSE(f->EditFile->Visible());
    }
  }
}

TEST_F(DataFile, NothingUnsavedMeansNoQuestion) {
  openFile(fileWith("quiet.mvq", fixture("counter_slide_a.mvq")));
  EXPECT_TRUE(fake->messages.shown.empty());
  // The file's record plus the empty current row.
  EXPECT_EQ(rows().size(), 2);
  user([&] { f->BtnNewList->Click(); });
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "", ""}}));
  EXPECT_TRUE(f->RBsaved->Checked());
}

TEST_F(DataFile, TheTitleFollowsIntoTheBufferAndClearsTheSavedFlag) {
  // ListBox1 starts with the COUNTER tag line alone. A title edit puts the title into the second
  // line and unchecks RBsaved.
  ASSERT_EQ(f->ListBox1->Items().lines(), QStringList{"COUNTER"});
  f->EditTitle->setText("First");
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "First"}));
  EXPECT_FALSE(f->RBsaved->Checked());
  f->EditTitle->setText("Second");
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "Second"}));

  // A pasted line break becomes a blank in the edit too, so the proposed file name has none.
  qobject_cast<QLineEdit *>(f->EditTitle->widget())->selectAll();
  // The text goes in through the line edit itself, as a paste would, rather than through setText.
  // CR LF and LF each become one blank.
  qobject_cast<QLineEdit *>(f->EditTitle->widget())->insert("Slide\r\nA\nB");
  EXPECT_EQ(f->EditTitle->Text(), "Slide A B");
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "Slide A B"}));
  // An empty answer cancels the save dialog; only the proposed file name is checked.
  fake->dialogs.saveAnswers = {QString()};
  user([&] { f->BtnSalvarLista->Click(); });
  ASSERT_EQ(fake->dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(fake->dialogs.saveRequests[0].fileName, "Slide A B");
  f->EditTitle->setText("Second");

  // After "New List" the buffer is empty: a title change starts it again with the tag.
  fake->messages.answers = {IDNO};
  user([&] { f->BtnNewList->Click(); });
  ASSERT_TRUE(f->ListBox1->Items().lines().isEmpty());
  f->EditTitle->setText("Third");
  EXPECT_EQ(f->ListBox1->Items().lines(), (QStringList{"COUNTER", "Third"}));
}

TEST_F(DataFile, TheTagLineOfTheBufferListCannotBeSelected) {
  // The list can be clicked only where it is shown.
  f->Panel1->Show();
  f->ListBox1->Show();
  f->EditTitle->setText("T");
  f->ListBox1->setItemIndex(1);
  user([&] { f->ListBox1->Click(); });
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_EQ(f->ListBox1->ItemIndex(), 1);

  f->ListBox1->setItemIndex(0);
  user([&] { f->ListBox1->Click(); });
  EXPECT_EQ(fake->messages.texts(), QStringList{"This item can not change"});
  EXPECT_EQ(fake->messages.shown[0].flags, MB_OK);
  EXPECT_EQ(f->ListBox1->ItemIndex(), -1);
}

} // namespace

TEST_F(DataFile, ATitleLongerThanAnEditsUsualLimitIsReadAndSavedWhole) {
  // The 40003 characters exceed the 32767 that a QLineEdit accepts by default, yet the title must
  // reach the edit and the file whole.
  const QString title = QString(40000, 'T') + "end";
  const QString path =
      fileWith("long_title.mvq", "COUNTER\r\n" + title.toLatin1() + "\r\nData 1\r\n3\r\na.tif\r\n");
  openFile(path);
  ASSERT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  EXPECT_EQ(f->EditTitle->Text(), title);
  count(1);
  saveAs(path);
  // Splitting at LF leaves the CR on each line, which is why the expected lines end in \r.
  const QList<QByteArray> lines = bytesOf(path).split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[1], title.toLatin1() + "\r");
  EXPECT_EQ(lines.mid(2, 3), (QList<QByteArray>{"Data 1\r", "3\r", "a.tif\r"}));
}
