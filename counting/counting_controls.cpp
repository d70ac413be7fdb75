/*
 * Fills the shared control pointers by looking each one up by name on a window. The full
 * constructor first lets MarkControls take the mark controls, then takes every other control, with
 * the undo picture's name supplied by the caller. tableOf starts from the private default
 * constructor and fills only the data table's controls. The one-argument constructor just forwards
 * the usual undo picture name, so both spellings share a single list of lookups.
 */
#include "counting/counting_controls.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

// Delegating keeps one list of lookups for both names of the undo picture.
CountingControls::CountingControls(TForm &w) : CountingControls(w, "ImageUndo") {}

// MarkControls(w) runs first as the base, so the mark controls are set before any of these
// lookups.
CountingControls::CountingControls(TForm &w, const char *undoImageName) : MarkControls(w) {
  Image2 = w.findComponent<TImage>("Image2");
  // This is the only name here that comes from the caller rather than being written in place.
  ImageUndo = w.findComponent<TImage>(undoImageName);
  Image25 = w.findComponent<TImage>("Image25");
  LabelX = w.findComponent<TLabel>("LabelX");
  LabelY = w.findComponent<TLabel>("LabelY");
  LabelCellNum = w.findComponent<TLabel>("LabelCellNum");
  LabelCell = w.findComponent<TLabel>("LabelCell");
  LabelImageFile = w.findComponent<TLabel>("LabelImageFile");
  EditAREA = w.findComponent<TEdit>("EditAREA");
  LabelUnits = w.findComponent<TLabel>("LabelUnits");
  LabelCuadrado = w.findComponent<TLabel>("LabelCuadrado");
  // ListBox1 is the table's file buffer, so tableOf looks it up as well.
  ListBox1 = w.findComponent<TListBox>("ListBox1");
  EditImageFile = w.findComponent<TEdit>("EditImageFile");
  StringGrid1 = w.findComponent<TStringGrid>("StringGrid1");
  EditTitle = w.findComponent<TEdit>("EditTitle");
  EditFile = w.findComponent<TEdit>("EditFile");
  EditN = w.findComponent<TEdit>("EditN");
  EditMean = w.findComponent<TEdit>("EditMean");
  RBsaved = w.findComponent<TRadioButton>("RBsaved");
  Edit1 = w.findComponent<TEdit>("Edit1");
  Edit4 = w.findComponent<TEdit>("Edit4");
  PopupMenu1 = w.findComponent<TPopupMenu>("PopupMenu1");
  CopyCell1 = w.findComponent<TMenuItem>("CopyCell1");
  PasteCell1 = w.findComponent<TMenuItem>("PasteCell1");
  DeleteCell1 = w.findComponent<TMenuItem>("DeleteCell1");
  CopyRow1 = w.findComponent<TMenuItem>("CopyRow1");
  PasteRow1 = w.findComponent<TMenuItem>("PasteRow1");
  DeleteRow1 = w.findComponent<TMenuItem>("DeleteRow1");
  PanelUndo = w.findComponent<TPanel>("PanelUndo");
  PanelTransform = w.findComponent<TPanel>("PanelTransform");
  PanelLabel = w.findComponent<TPanel>("PanelLabel");
  PanelDataCounter = w.findComponent<TPanel>("PanelDataCounter");
  PanelClose = w.findComponent<TPanel>("PanelClose");
  // OpenDialog2 is the dialog openImage uses for pictures; tableOf looks up only OpenDialog1.
  OpenDialog1 = w.findComponent<TOpenDialog>("OpenDialog1");
  OpenDialog2 = w.findComponent<TOpenDialog>("OpenDialog2");
  SaveDialog1 = w.findComponent<TSaveDialog>("SaveDialog1");
  BtnAbrir = w.findComponent<TButton>("BtnAbrir");
  OpenTransformForm = w.findComponent<TButton>("OpenTransformForm");
  BtnClear = w.findComponent<TButton>("BtnClear");
  ButtonClose = w.findComponent<TButton>("ButtonClose");
  BtnSalvarLista = w.findComponent<TButton>("BtnSalvarLista");
  ButtonAbrirLista = w.findComponent<TButton>("ButtonAbrirLista");
  BtnNewList = w.findComponent<TButton>("BtnNewList");
  BtnMean = w.findComponent<TButton>("BtnMean");
  BtnCellSize = w.findComponent<TButton>("BtnCellSize");
  BtnBorrarData = w.findComponent<TButton>("BtnBorrarData");
  BtnDeleteList = w.findComponent<TButton>("BtnDeleteList");
  BtnAbrirData = w.findComponent<TButton>("BtnAbrirData");
  BtnDataUP = w.findComponent<TButton>("BtnDataUP");
  BtnBorraImagenCirculos = w.findComponent<TButton>("BtnBorraImagenCirculos");
  BtnEscalado = w.findComponent<TButton>("BtnEscalado");
  BtnPantalla = w.findComponent<TButton>("BtnPantalla");
}

CountingControls CountingControls::tableOf(TForm &w) {
  // Value-initialising with {}, rather than leaving c default-initialised, is what leaves the
  // unassigned pointers null.
  CountingControls c{};
  // These are the same names the full constructor uses, so a window carrying only the table must
  // still name its controls this way.
  c.ListBox1 = w.findComponent<TListBox>("ListBox1");
  c.StringGrid1 = w.findComponent<TStringGrid>("StringGrid1");
  c.EditTitle = w.findComponent<TEdit>("EditTitle");
  c.EditFile = w.findComponent<TEdit>("EditFile");
  c.RBsaved = w.findComponent<TRadioButton>("RBsaved");
  c.PopupMenu1 = w.findComponent<TPopupMenu>("PopupMenu1");
  c.CopyCell1 = w.findComponent<TMenuItem>("CopyCell1");
  c.PasteCell1 = w.findComponent<TMenuItem>("PasteCell1");
  c.DeleteCell1 = w.findComponent<TMenuItem>("DeleteCell1");
  c.CopyRow1 = w.findComponent<TMenuItem>("CopyRow1");
  c.PasteRow1 = w.findComponent<TMenuItem>("PasteRow1");
  c.DeleteRow1 = w.findComponent<TMenuItem>("DeleteRow1");
  c.OpenDialog1 = w.findComponent<TOpenDialog>("OpenDialog1");
  c.SaveDialog1 = w.findComponent<TSaveDialog>("SaveDialog1");
  c.BtnSalvarLista = w.findComponent<TButton>("BtnSalvarLista");
  c.ButtonAbrirLista = w.findComponent<TButton>("ButtonAbrirLista");
  c.BtnMean = w.findComponent<TButton>("BtnMean");
  c.BtnCellSize = w.findComponent<TButton>("BtnCellSize");
  c.BtnBorrarData = w.findComponent<TButton>("BtnBorrarData");
  c.BtnDeleteList = w.findComponent<TButton>("BtnDeleteList");
  c.BtnAbrirData = w.findComponent<TButton>("BtnAbrirData");
  // The copy holds only pointers into the window, so it is usable only while those controls exist.
  return c;
}
