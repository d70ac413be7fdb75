// The Sholl data file through the data window's buttons: save, the two readers, refused files,
// encodings, and the questions before data is discarded.
#include "sholl_data_fixture.h"

namespace {

// The question asked before data would be lost; each answer to it below asks it exactly once, so
// the tests can count how many times it was shown.
const QString kDiscard = QStringLiteral("This will delete data. Do you want to save?");

class ShollDataFile : public ShollData {
protected:
  // Two cells counted: bands the Sholl window never wrote stay empty.
  void twoCells() {
    // Ten cells a row: the label, the counts of bands 1 to 7, the total in column 8 and the image
    // name. The totals agree with the bands, 3 + 1 = 4 and 2 + 2 + 1 = 5.
    setRows({{"Data 1", "3", "1", "", "", "", "", "", "4", "neuron_a.tif"},
             {"Data 2", "2", "2", "1", "", "", "", "", "5", "neuron b.tif"}});
    // The title is what the save dialog offers as the file name.
    f->EditTitle->setText("Cortex slice 4");
  }
};

// The buffer holds the tag, the title and ten lines for each of the two rows, so 1 + 1 + 20 = 22
// lines.
TEST_F(ShollDataFile, SaveWritesTheTagTheTitleAndTenLinesARow) {
  twoCells();
  const QString path = tempPath("two_cells");
  // The path is given without an extension; the dialog's default extension "mvq" makes the written
  // file path + ".mvq".
  saveAs(path);

  EXPECT_EQ(bytesOf(path + ".mvq"), fixture("sholl_two_cells.mvq"));
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(f->EditFile->Text(), path + ".mvq");
  EXPECT_TRUE(f->EditFile->Visible());
  EXPECT_EQ(f->ListBox1->Items().Count(), 22);
  ASSERT_EQ(fake->dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(fake->dialogs.saveRequests[0].fileName, "Cortex slice 4");
  EXPECT_EQ(fake->dialogs.saveRequests[0].defaultExt, "mvq");
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();

  // Saved: the next save does nothing.
  user([&] { f->BtnSalvarLista->Click(); });
  // Still one request: a save with nothing changed opens no dialog.
  EXPECT_EQ(fake->dialogs.saveRequests.size(), 1u);
}

TEST_F(ShollDataFile, ACancelledSaveLeavesTheDataUnsaved) {
  twoCells();
  saveAs(QString());
  EXPECT_FALSE(f->saved());
  EXPECT_EQ(f->EditFile->Text(), "");
}

TEST_F(ShollDataFile, ReadThroughTheDialogGivesTheRowsAndAnEmptyCurrentRow) {
  const QString path = fileWith("read_dialog.mvq", fixture("sholl_two_cells.mvq"));
  openFile(path);

  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  // Bands left empty come back as "0", and a row with no cells follows the file's rows as the
  // current one. That is why the current row is 3 and the Sholl window's labels move on to Data 3.
  EXPECT_EQ(rows(), (QList<QStringList>{{"Data 1", "3", "1", "0", "0", "0", "0", "0", "4", "neuron_a.tif"},
                                        {"Data 2", "2", "2", "1", "0", "0", "0", "0", "5", "neuron b.tif"},
                                        cells({})}));
  EXPECT_EQ(headers()[8], "Total number of labels in image");
  EXPECT_EQ(f->StringGrid1->Row(), 3);
  EXPECT_EQ(f->EditTitle->Text(), "Cortex slice 4");
  EXPECT_EQ(f->EditFile->Text(), path);
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(shollLabel("LabelCellNum"), "3");
  EXPECT_EQ(shollLabel("LabelCell"), "Data 3");
  // The reset before the read cleared the Sholl window, and the results follow the file.
  EXPECT_EQ(clicks, (QStringList{"BtnBorraImagenCirculos", "BtnRestaurarCirculos", "BorrarListas"}));
  // Band 1 holds 3 and 2, so the mean is 2.5 with a spread of 0.5. Both rows count something
  // there, so 2 cells have a label in that band.
  EXPECT_EQ(f->MeanLabelsPerCircle[0]->Text(), "2.5 \u00B1 0.5");
  EXPECT_EQ(f->CellsPerCircle[0]->Text(), "2");
  EXPECT_EQ(f->CircleRadius[0]->Text(), "No calibration");
  EXPECT_EQ(f->StringGrid1->ColWidths(8), 310) << "widths follow the longest texts";

  // A change and a save: the empty current row is not written as a record of "0".
  f->EditTitle->setText("Cortex slice 4b");
  saveAs(path);
  QByteArray expected = fixture("sholl_two_cells.mvq");
  expected.replace("Cortex slice 4", "Cortex slice 4b");
  // Only the title differs from the read file, so the empty current row adds no record to the
  // written bytes.
  EXPECT_EQ(bytesOf(path), expected);
}

// The lines are already in the buffer, so no dialog and no reset come first. The table gets its
// header and the two rows with no extra empty row, and the column 8 header is the short one.
TEST_F(ShollDataFile, HandedOverLinesFillTheTableWithoutAnEmptyRow) {
  TStrings lines;
  lines.LoadFromBytes(fixture("sholl_two_cells.mvq"));
  f->ListBox1->Items().Assign(lines);
  user([&] { f->BtnAbrirFile->Click(); });

  EXPECT_EQ(f->StringGrid1->RowCount(), 3);
  EXPECT_EQ(rows()[1][9], "neuron b.tif");
  EXPECT_EQ(headers()[8], "Total");
  EXPECT_EQ(f->StringGrid1->Row(), 2);
  EXPECT_TRUE(f->saved());
  EXPECT_EQ(shollLabel("LabelCellNum"), "3");
  EXPECT_EQ(shollLabel("LabelCell"), "Data 3");
  EXPECT_TRUE(clicks.isEmpty()) << "no reset";
  EXPECT_EQ(f->Edit52->Text(), "2");
}

TEST_F(ShollDataFile, AnotherToolsFileIsRefusedAndChangesNothing) {
  twoCells();
  const QList<QStringList> before = rows();
  const QStringList buffer = f->ListBox1->Items().lines();
  // The first line carries the other tool's tag instead of the Sholl one.
  const QString path = fileWith("grid_file.mvq", "GRID\r\nSlide\r\nData 1\r\n4\r\na.tif\r\n");
  // No answers the discard question without saving; the refusal then comes from the tag check.
  fake->messages.answers = {IDNO};
  openFile(path);

  EXPECT_EQ(fake->messages.texts(),
            (QStringList{kDiscard, "That file was produced with the Grid application. To open, close this "
                                   "application and click Grid in the main form"}));
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(f->ListBox1->Items().lines(), buffer);
  EXPECT_EQ(f->EditTitle->Text(), "Cortex slice 4");
  EXPECT_FALSE(f->saved());
  // Refused after the question, the read leaves the rows, the buffer, the title and the unsaved
  // state as they were.
  EXPECT_TRUE(clicks.isEmpty()) << "the Sholl window was left alone";
}

TEST_F(ShollDataFile, BrokenFilesAreRefusedWithWhatIsWrong) {
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *says;
  };
  // A record that stops after two counts, a count that is not a number, and a title with no rows.
  // Each must give a single message, keep the table at its header and one row, and show no file
  // name.
  const Case cases[] = {
      {"short_record.mvq", "SHOLL\r\nT\r\nData 1\r\n1\r\n2\r\n", "incomplete"},
      {"not_a_count.mvq", "SHOLL\r\nT\r\nData 1\r\nx\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\na.tif\r\n",
       "'x' is not a valid integer value"},
      {"title_only.mvq", "SHOLL\r\nT\r\n", "no data rows"},
  };
  for (const Case &c : cases) {
    fake->messages.shown.clear();
    openFile(fileWith(c.name, c.bytes));
    ASSERT_EQ(fake->messages.shown.size(), 1u) << c.name;
    EXPECT_TRUE(fake->messages.shown[0].text.contains(c.says)) << fake->messages.shown[0].text.toStdString();
    EXPECT_EQ(f->StringGrid1->RowCount(), 2) << c.name;
    EXPECT_EQ(f->EditFile->Text(), "") << c.name;
  }
}

TEST_F(ShollDataFile, AFileWithAByteOrderMarkIsSavedBackTheSameWay) {
  const QString path = fileWith("utf8_mark.mvq", fixture("sholl_utf8_with_mark.mvq"));
  openFile(path);
  ASSERT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
  EXPECT_EQ(f->EditTitle->Text(), QString::fromUtf8("Hippocampus µm α"));
  // A freshly read file counts as saved, and a save then does nothing, so it is marked unsaved to
  // make the save below write.
  f->markUnsaved();
  const QString copy = tempPath("utf8_mark_copy.mvq");
  saveAs(copy);
  // The copy must match the source byte for byte, mark included.
  EXPECT_EQ(bytesOf(copy), fixture("sholl_utf8_with_mark.mvq"));
}

TEST_F(ShollDataFile, OpenFileAsksBeforeUnsavedDataIsLost) {
  twoCells();
  const QString path = fileWith("open_asks.mvq", fixture("sholl_two_cells.mvq"));
  // Cancel: nothing happens.
  fake->messages.answers = {IDCANCEL};
  // Cancel stops before any open dialog is requested.
  openFile(path);
  EXPECT_EQ(f->EditFile->Text(), "");
  EXPECT_TRUE(fake->dialogs.openRequests.empty());
  // Yes, then the save dialog cancelled: the file is not opened.
  fake->dialogs.openAnswers.clear();
  fake->messages.answers = {IDYES};
  fake->dialogs.saveAnswers.push_back(QString());
  // Yes leads to a save whose dialog gets an empty answer; the data stays unsaved and the open
  // dialog is never asked for.
  user([&] { f->ButtonAbrirLista->Click(); });
  EXPECT_TRUE(fake->dialogs.openRequests.empty());
  EXPECT_FALSE(f->saved());
  ASSERT_EQ(fake->dialogs.saveRequests.size(), 1u);
}

// Labels alone, with no count or image name, do not count as data worth a question.
TEST_F(ShollDataFile, NewGridAsksOnlyWhenCountsOrImagesHoldText) {
  // Labels only, unsaved: reset without a question.
  setRows({{"Data 1"}, {"Data 2"}});
  user([&] { f->BtnDeleteList->Click(); });
  EXPECT_TRUE(fake->messages.shown.empty());
  EXPECT_EQ(rows(), QList<QStringList>{cells({"Data 1"})});
  EXPECT_EQ(clicks, (QStringList{"BtnBorraImagenCirculos", "BtnRestaurarCirculos", "BorrarListas"}));

  // Counts, unsaved: Cancel keeps everything; Yes with a cancelled save stops too; No resets.
  twoCells();
  // The row count of 3 (header plus two rows) shows that neither answer reset the table.
  for (const int answer : {IDCANCEL, IDYES}) {
    fake->messages.answers = {answer};
    fake->dialogs.saveAnswers = {QString()};
    user([&] { f->BtnDeleteList->Click(); });
    EXPECT_EQ(f->StringGrid1->RowCount(), 3) << answer;
  }
  fake->messages.answers = {IDNO};
  user([&] { f->BtnDeleteList->Click(); });
  // Cancel, Yes and No each asked once.
  EXPECT_EQ(fake->messages.texts(), QStringList(3, kDiscard));
  EXPECT_EQ(f->StringGrid1->RowCount(), 2);
  EXPECT_EQ(f->EditTitle->Text(), "");
  EXPECT_EQ(f->ListBox1->Items().Count(), 0);
  // After the reset the Sholl window's counter starts again at data set 1.
  EXPECT_EQ(shollLabel("LabelCellNum"), "1");
  EXPECT_EQ(f->LabelUnits->Caption(), "");
}

} // namespace
