#pragma once
// A simple counter launched from the welcome window, for the tests of its data table: rows filled
// by counting or put straight into the grid, files written and read through scripted dialogs, and
// a snapshot of everything a refused operation must leave alone.
#include "app/Inicio_Form6.h"
#include "counting/SimpleCounter_Form7.h"
#include "simple_counter_fixture.h"
#include <QDir>
#include <QImage>

class DataTableWindow : public SimpleCounter {
protected:
  // Opens a one-colour picture of that name as the image to count on.
  void openPicture(const QString &name) { openImage(picture(name)); }
  // Counts `clicks` objects into the current data set.
  void count(int clicks) {
    for (int i = 0; i < clicks; ++i)
      clickAt(20 + i, 20);
  }

  // Puts data rows straight into the grid and leaves them unsaved, as counting would.
  void setRows(const QList<QStringList> &rows) {
    f->StringGrid1->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < rows[r].size(); ++c)
        f->StringGrid1->setCells(c, r + 1, rows[r][c]);
    f->RBsaved->setChecked(false);
  }
  QList<QStringList> rows() const {
    QList<QStringList> result;
    for (int r = 1; r < f->StringGrid1->RowCount(); ++r)
      result << QStringList{cell(0, r), cell(1, r), cell(2, r)};
    return result;
  }
  QString cell(int col, int row) const { return f->StringGrid1->Cells(col, row); }
  void focus(int col, int row) {
    f->StringGrid1->setCol(col);
    f->StringGrid1->setRow(row);
  }
  TMenuItem *item(const char *name) const { return f->findComponent<TMenuItem>(name); }
  void clickItem(const char *name) {
    TMenuItem *menuItem = item(name);
    user([&] { menuItem->Click(); });
  }

  void saveAs(const QString &path) {
    fake->dialogs.saveAnswers.push_back(path);
    user([&] { f->BtnSalvarLista->Click(); });
  }
  // "Open file" with the open dialog answering `path` (an empty path cancels it).
  void openFile(const QString &path) {
    fake->dialogs.openAnswers.push_back(path);
    user([&] { f->ButtonAbrirLista->Click(); });
  }

  // Everything that a refused or stopped operation must leave as it was, as one comparable text.
  QString state() const {
    QStringList s;
    for (int r = 0; r < f->StringGrid1->RowCount(); ++r)
      s << QStringLiteral("row %1: %2")
               .arg(r)
               .arg(QStringList{cell(0, r), cell(1, r), cell(2, r)}.join(" | "));
    s << "title: " + f->EditTitle->Text();
    s << QStringLiteral("file: %1 shown %2").arg(f->EditFile->Text()).arg(f->EditFile->Visible());
    s << "buffer: " + f->ListBox1->Items().lines().join(" / ") +
             QStringLiteral(" encoding %1").arg(int(f->ListBox1->Items().Encoding()));
    s << QStringLiteral("saved: %1").arg(f->RBsaved->Checked());
    s << "current: " + f->LabelCell->Caption() + " / " + f->LabelCellNum->Caption();
    s << "stats: " + f->EditN->Text() + " / " + f->EditMean->Text();
    s << "marks: " + f->ListBox2->Items().lines().join(",") + " ; " + f->ListBox3->Items().lines().join(",");
    return s.join("\n");
  }
};
