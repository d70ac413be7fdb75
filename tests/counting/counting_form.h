#pragma once
// A small form with only the controls the counting helpers share, built from text without starting
// the program: each helper test builds the data table and the workspace on it with the options of
// the tool it stands for, and counts the clicks on the buttons those options name.
#include "counting/counting_controls.h"
#include "counting/counting_workspace.h"
#include "counting/data_table.h"
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>

class CountingForm : public TForm {
public:
  explicit CountingForm(const QString &extraControls = QString()) : TForm(nullptr, QString()) {
    loadFormText(this, "object CountingForm: TForm\n" + controlsText() + extraControls + "end\n",
                 "counting form");
  }

private:
  static QString controlsText() {
    QString text;
    auto add = [&text](const char *name, const char *cls, const char *props = "") {
      text += QStringLiteral("object %1: %2\n%3end\n").arg(name, cls, props);
    };
    for (const char *name : {"Image2", "Image25", "ImageUndo"})
      add(name, "TImage", "Width = 200\nHeight = 100\n");
    add("ImageCirculos", "TImage", "Width = 200\nHeight = 100\n");
    for (const char *name : {"LabelX", "LabelY"})
      add(name, "TLabel", "Caption = '0'\n");
    add("LabelCellNum", "TLabel", "Caption = '1'\n");
    add("LabelCell", "TLabel", "Caption = 'Data 1         '\n");
    for (const char *name : {"LabelImageFile", "LabelUnits", "LabelCuadrado"})
      add(name, "TLabel");
    for (const char *name : {"EditAREA", "EditImageFile", "EditTitle", "EditFile", "Edit1", "Edit4", "Edit2"})
      add(name, "TEdit");
    add("EditN", "TEdit", "Text = '0'\n");
    add("EditMean", "TEdit", "Text = '0'\n");
    add("Edit3", "TEdit", "Text = '3'\n");
    add("ListBox1", "TListBox", "Items.Strings = (\n'TAG')\n");
    for (const char *name : {"ListBox2", "ListBox3"})
      add(name, "TListBox");
    add("StringGrid1", "TStringGrid",
        "ColCount = 3\nRowCount = 2\nFixedRows = 1\nFixedCols = 0\nOptions = [goEditing]\n");
    add("RBsaved", "TRadioButton", "Checked = True\n");
    add("PanelShape", "TPanel",
        "object RBRectangle: TRadioButton\nChecked = True\nend\nobject RBEllipse: TRadioButton\nend\n");
    add("PopupMenu1", "TPopupMenu",
        "object CopyCell1: TMenuItem\nend\nobject PasteCell1: TMenuItem\nend\nobject DeleteCell1: "
        "TMenuItem\nend\n"
        "object CopyRow1: TMenuItem\nend\nobject PasteRow1: TMenuItem\nend\nobject DeleteRow1: "
        "TMenuItem\nend\n");
    add("UpDown3", "TUpDown", "Min = 2\nMax = 100\nPosition = 3\n");
    add("BitBtn1", "TBitBtn");
    add("BitBtn2", "TBitBtn");
    add("ColorDialog2", "TColorDialog", "Color = clRed\n");
    for (const char *name : {"PanelUndo", "PanelTransform", "PanelLabel", "PanelDataCounter", "PanelClose"})
      add(name, "TPanel");
    add("OpenDialog1", "TOpenDialog");
    add("OpenDialog2", "TOpenDialog");
    add("SaveDialog1", "TSaveDialog");
    for (const char *name :
         {"BtnAbrir", "OpenTransformForm", "BtnClear", "ButtonClose", "BtnSalvarLista", "ButtonAbrirLista",
          "BtnNewList", "BtnMean", "BtnCellSize", "BtnBorrarData", "BtnDeleteList", "BtnAbrirData",
          "BtnDataUP", "BtnBorraImagenCirculos", "BtnCalibration", "BtnEscalado", "BtnPantalla"})
      add(name, "TButton");
    return text;
  }
};

// One tool's helpers on a CountingForm: a data table with the given options, bound as the windows
// bind it, and a workspace. Buttons the options name count their clicks.
class CountingHelpers : public ::testing::Test {
protected:
  void SetUp() override {
    fake = std::make_unique<FakeSystem>();
    app = std::make_unique<TApplication>();
    app->Title = "Morvane";
    FormatSettings.DecimalSeparator = '.';
  }
  void TearDown() override {
    workspace.reset();
    table.reset();
    controls.reset();
    form.reset();
    app.reset();
    fake.reset();
  }

  // Builds the helpers; `extra` adds the tool's own buttons (e.g. a repaint action) to the form.
  void build(const std::function<DataTableOptions(TForm &)> &options, const QString &extra = QString(),
             WorkspaceOptions workspaceOptions = WorkspaceOptions()) {
    form = std::make_unique<CountingForm>(extra);
    controls = std::make_unique<CountingControls>(static_cast<TForm &>(*form));
    table = std::make_unique<DataTable>(*controls, options(*form));
    table->bindEvents();
    ui().ButtonAbrirLista->OnClick = [this](TComponent *s) { table->ButtonAbrirListaClick22(s); };
    if (!workspaceOptions.repaintAction)
      workspaceOptions.repaintAction = ui().BtnBorraImagenCirculos;
    workspace = std::make_unique<CountingWorkspace>(*form, *controls, *table, workspaceOptions);
  }
  const CountingControls &ui() const { return *controls; }

  // Counts the clicks of a button from now on (replacing what it did).
  int &clicksOf(TButton *button) {
    int &n = clicks[button];
    button->OnClick = [&n](TComponent *) { ++n; };
    return n;
  }
  template <class Action> static void user(Action action) { vclGuard(action); }

  void setRows(const QList<QStringList> &rows) {
    ui().StringGrid1->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < rows[r].size(); ++c)
        ui().StringGrid1->setCells(c, r + 1, rows[r][c]);
  }
  QStringList row(int r) const {
    QStringList cells;
    for (int c = 0; c < ui().StringGrid1->ColCount(); ++c)
      cells << ui().StringGrid1->Cells(c, r);
    return cells;
  }

  std::unique_ptr<FakeSystem> fake;
  std::unique_ptr<TApplication> app;
  std::unique_ptr<CountingForm> form;
  std::unique_ptr<CountingControls> controls;
  std::unique_ptr<DataTable> table;
  std::unique_ptr<CountingWorkspace> workspace;
  std::map<TButton *, int> clicks;
};
