#include "counting/data_table.h"
#include "vcl/extctrls.h"

DataTable::DataTable(TForm &form, Tool tool) : form_(form), tool_(tool), layout_(dataFileLayout(tool)) {
  StringGrid1 = form.findComponent<TStringGrid>("StringGrid1");
  LabelCell = form.findComponent<TLabel>("LabelCell");
  LabelCellNum = form.findComponent<TLabel>("LabelCellNum");
  EditN = form.findComponent<TEdit>("EditN");
  EditMean = form.findComponent<TEdit>("EditMean");
  EditTitle = form.findComponent<TEdit>("EditTitle");
  EditFile = form.findComponent<TEdit>("EditFile");
  RBsaved = form.findComponent<TRadioButton>("RBsaved");
  ListBox1 = form.findComponent<TListBox>("ListBox1");
  ListBox2 = form.findComponent<TListBox>("ListBox2");
  ListBox3 = form.findComponent<TListBox>("ListBox3");
  Edit1 = form.findComponent<TEdit>("Edit1");
  Edit4 = form.findComponent<TEdit>("Edit4");
  PopupMenu1 = form.findComponent<TPopupMenu>("PopupMenu1");
  CopyCell1 = form.findComponent<TMenuItem>("CopyCell1");
  PasteCell1 = form.findComponent<TMenuItem>("PasteCell1");
  DeleteCell1 = form.findComponent<TMenuItem>("DeleteCell1");
  CopyRow1 = form.findComponent<TMenuItem>("CopyRow1");
  PasteRow1 = form.findComponent<TMenuItem>("PasteRow1");
  DeleteRow1 = form.findComponent<TMenuItem>("DeleteRow1");
  OpenDialog1 = form.findComponent<TOpenDialog>("OpenDialog1");
  SaveDialog1 = form.findComponent<TSaveDialog>("SaveDialog1");
  BtnMean = form.findComponent<TButton>("BtnMean");
  BtnCellSize = form.findComponent<TButton>("BtnCellSize");
  BtnBorrarData = form.findComponent<TButton>("BtnBorrarData");
  BtnDeleteList = form.findComponent<TButton>("BtnDeleteList");
  BtnSalvarLista = form.findComponent<TButton>("BtnSalvarLista");
  BtnAbrirData = form.findComponent<TButton>("BtnAbrirData");
  ButtonAbrirLista = form.findComponent<TButton>("ButtonAbrirLista");
  BtnNewList = form.findComponent<TButton>("BtnNewList");
  PanelUndo = form.findComponent<TPanel>("PanelUndo");
  BtnBorraImagenCirculos = form.findComponent<TButton>("BtnBorraImagenCirculos");
  if (tool == Tool::Counter)
    BorrarListas = form.findComponent<TButton>("BorrarListas");
  if (tool == Tool::Grid)
    BorrarYRepintar = form.findComponent<TButton>("BorrarYRepintar");
}

void DataTable::bindEvents() {}

void DataTable::BtnMeanClick(TComponent *) {}
void DataTable::BtnCellSizeClick(TComponent *) {}
void DataTable::BtnBorrarDataClick(TComponent *) {}
void DataTable::BtnDeleteListClick(TComponent *) {}
void DataTable::StringGrid1MouseDown(TComponent *, TMouseButton, TShiftState, int, int) {}
void DataTable::CopyCell1Click(TComponent *) {}
void DataTable::PasteCell1Click(TComponent *) {}
void DataTable::DeleteCell1Click(TComponent *) {}
void DataTable::CopyRow1Click(TComponent *) {}
void DataTable::PasteRow1Click(TComponent *) {}
void DataTable::DeleteRow1Click(TComponent *) {}
void DataTable::StringGrid1ValidateEdit(TComponent *, int, int, QString &, bool &) {}
void DataTable::StringGrid1SetEditText(TComponent *, int, int, const QString &) {}
void DataTable::BtnSalvarListaClick(TComponent *) {}
void DataTable::BtnAbrirDataClick(TComponent *) {}
void DataTable::ButtonAbrirListaClick2(TComponent *) {}
void DataTable::ButtonAbrirListaClick22(TComponent *) {}
void DataTable::BtnNewListClick(TComponent *) {}
void DataTable::EditTitleChange(TComponent *) {}
void DataTable::ListBox1Click2(TComponent *) {}
bool DataTable::readDataFile(const QString &) {
  return false;
}
bool DataTable::readDataLines(const TStrings &, const QString &) {
  return false;
}
bool DataTable::saved() const {
  return RBsaved->Checked();
}
void DataTable::markUnsaved() {
  RBsaved->setChecked(false);
}
QList<QStringList> DataTable::dataRows() const {
  return {};
}
