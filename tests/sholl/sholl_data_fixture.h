#pragma once
// A Sholl data window paired with a stand-in Sholl window that carries the controls the data window
// reads and clicks, and records every click; rows put into the grid as the Sholl window writes them.
#include "sholl/Data_Form4.h"
#include "support/app_fixture.h"
#include "vcl/dfm.h"
#include "vcl/stdctrls.h"

class ShollData : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    sholl = new TForm(Application, QString());
    loadFormText(sholl, QStringLiteral(R"(object ShollStandIn: TForm
  object RBSholl: TRadioButton
    Checked = True
  end
  object RBCounter: TRadioButton
  end
  object PanelFlags: TPanel
    object RBF4A: TRadioButton
      Checked = True
    end
  end
  object LabelCellNum: TLabel
    Caption = '1'
  end
  object LabelCell: TLabel
    Caption = 'Data 1'
  end
  object BtnBorraImagenCirculos: TButton
  end
  object BtnRestaurarCirculos: TButton
  end
  object BorrarListas: TButton
  end
  object BtnCircles: TButton
  end
end)"));
    for (const char *name : {"BtnBorraImagenCirculos", "BtnRestaurarCirculos", "BorrarListas", "BtnCircles"})
      sholl->findComponent<TButton>(name)->OnClick = [this, name](TComponent *) { clicks << name; };
    f = new TForm4(Application);
    f->setShollWindow(sholl);
    f->Show();
  }

  template <class Action> static void user(Action action) { vclGuard(action); }

  QString shollLabel(const char *name) const { return sholl->findComponent<TLabel>(name)->Caption(); }
  bool shollFlag(const char *name) const { return sholl->findComponent<TRadioButton>(name)->Checked(); }

  // Rows as the Sholl window writes them: label, band counts, total, image; the rest empty.
  void setRows(const QList<QStringList> &rows) {
    f->StringGrid1->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 10; ++c)
        f->StringGrid1->setCells(c, r + 1, c < rows[r].size() ? rows[r][c] : QString());
    f->markUnsaved();
  }
  QList<QStringList> rows() const {
    QList<QStringList> result;
    for (int r = 1; r < f->StringGrid1->RowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 10; ++c)
        cells << f->StringGrid1->Cells(c, r);
      result << cells;
    }
    return result;
  }
  QStringList headers() const {
    QStringList cells;
    for (int c = 0; c < 10; ++c)
      cells << f->StringGrid1->Cells(c, 0);
    return cells;
  }
  static QStringList cells(const QStringList &given) {
    QStringList all = given;
    while (all.size() < 10)
      all << QString();
    return all;
  }

  void saveAs(const QString &path) {
    fake->dialogs.saveAnswers.push_back(path);
    user([&] { f->BtnSalvarLista->Click(); });
  }
  void openFile(const QString &path) {
    fake->dialogs.openAnswers.push_back(path);
    user([&] { f->ButtonAbrirLista->Click(); });
  }
  void focus(int col, int row) {
    f->StringGrid1->setCol(col);
    f->StringGrid1->setRow(row);
  }
  void clickItem(TMenuItem *item) {
    user([&] { item->Click(); });
  }

  TForm *sholl = nullptr;
  TForm4 *f = nullptr;
  QStringList clicks; // the Sholl window's buttons, in the order they were clicked
};
