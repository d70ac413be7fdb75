#pragma once
// The data table that every counting tool (simple counter, grid counter, area tool) carries on its
// right-hand panel: the grid of data sets, the statistics under it, the title, the data file with its
// buffer and saved flag, and the pop-up menu that edits cells and rows. All of its state lives in
// the window's own controls, which it takes by name; the window keeps one DataTable, builds it in
// its constructor and lets it bind its handlers.
#include "counting/datafile.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include <QList>
#include <QStringList>

class DataTable {
public:
  // Takes the table's components from `form`; fails loudly when one is missing or of another class.
  // `tool` is Tool::Counter, Tool::Grid or Tool::Area.
  DataTable(TForm &form, Tool tool);
  DataTable(const DataTable &) = delete;
  DataTable &operator=(const DataTable &) = delete;

  // Binds the handlers below to the components' events.
  void bindEvents();

  Tool tool() const { return tool_; }
  TForm &form() const { return form_; }

  // The table and the current data set.
  TStringGrid *StringGrid1;
  TLabel *LabelCell, *LabelCellNum;
  // The statistics under the table.
  TEdit *EditN, *EditMean;
  // The title and the path of the last data file written or read.
  TEdit *EditTitle, *EditFile;
  // SavedFlag: checked while nothing is unsaved.
  TRadioButton *RBsaved;
  // FileBuffer (ListBox1) and the MarkList of the current data set (ListBox2, ListBox3).
  TListBox *ListBox1, *ListBox2, *ListBox3;
  // RowClipboard: the copied Value and image name.
  TEdit *Edit1, *Edit4;
  TPopupMenu *PopupMenu1;
  TMenuItem *CopyCell1, *PasteCell1, *DeleteCell1, *CopyRow1, *PasteRow1, *DeleteRow1;
  TOpenDialog *OpenDialog1;
  TSaveDialog *SaveDialog1;
  TButton *BtnMean, *BtnCellSize, *BtnBorrarData, *BtnDeleteList;
  TButton *BtnSalvarLista, *BtnAbrirData, *ButtonAbrirLista, *BtnNewList;
  TControl *PanelUndo;
  // The window's buttons that the table clicks: the overlay clear of every counting tool, the
  // simple counter's mark-list reset and the grid counter's repaint (nullptr in the other tools).
  TButton *BtnBorraImagenCirculos;
  TButton *BorrarListas = nullptr;
  TButton *BorrarYRepintar = nullptr;

  // Statistics of the Value column into EditN and EditMean.
  void BtnMeanClick(TComponent *Sender);
  // Column widths from the longest texts.
  void BtnCellSizeClick(TComponent *Sender);
  // Table reset: buffer, marks, rows and labels.
  void BtnBorrarDataClick(TComponent *Sender);
  // List reset: buffer, statistics, marks and the current label.
  void BtnDeleteListClick(TComponent *Sender);

  // The pop-up menu and its items.
  void StringGrid1MouseDown(TComponent *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void CopyCell1Click(TComponent *Sender);
  void PasteCell1Click(TComponent *Sender);
  void DeleteCell1Click(TComponent *Sender);
  void CopyRow1Click(TComponent *Sender);
  void PasteRow1Click(TComponent *Sender);
  void DeleteRow1Click(TComponent *Sender);
  // Typing into a cell: line breaks become blanks, a Value that is not a whole number is refused.
  void StringGrid1ValidateEdit(TComponent *Sender, int ACol, int ARow, QString &Value, bool &Accept);
  // A typed change is a change of the data: the saved flag goes, the statistics follow the Value.
  void StringGrid1SetEditText(TComponent *Sender, int ACol, int ARow, const QString &Value);

  // "Save file". Leaves RBsaved unchecked when nothing was written (dialog cancelled, write failed),
  // so that a flow that saves before discarding can stop.
  void BtnSalvarListaClick(TComponent *Sender);
  // The reader behind "Open file": the open dialog, then readDataFile.
  void BtnAbrirDataClick(TComponent *Sender);
  // "Open file" of the simple counter and of the grid counter and area tool (the same steps).
  void ButtonAbrirListaClick2(TComponent *Sender);
  void ButtonAbrirListaClick22(TComponent *Sender);
  // "New List".
  void BtnNewListClick(TComponent *Sender);
  void EditTitleChange(TComponent *Sender);
  // A click on the buffer list: its first line, the tag, cannot be changed.
  void ListBox1Click2(TComponent *Sender);

  // Reads a data file into the table as "Open file" does after its dialog. The whole file is
  // checked first: a refused or broken file shows its message and changes nothing. False then.
  bool readDataFile(const QString &path);
  // The same for lines already read (the welcome window's hand-off of a file named at start).
  bool readDataLines(const TStrings &lines, const QString &path);

  bool saved() const;
  // Clears the saved flag (RBsaved unchecked).
  void markUnsaved();
  // The table's data rows 1 to RowCount - 1, each with its ColCount cells.
  QList<QStringList> dataRows() const;

private:
  void markSaved();
  // LabelCellNum := n, LabelCell := "Data n".
  void setCurrentDataSet(int n);
  QStringList rowCells(int row) const;
  void emptyMarkList();
  // The focused cell, when it is a data cell.
  bool focusedCell(int &col, int &row) const;
  // After an edit of a cell in column `col`: the data is unsaved, the statistics follow the Value.
  void cellChanged(int col);
  // Fills the table from an accepted reading; shows the message of a refused or broken one.
  bool takeReading(const DataFileReading &reading, const QString &path);
  // Asks before unsaved data is discarded; false when the operation must stop.
  bool saveBeforeDiscarding();

  TForm &form_;
  Tool tool_;
  DataFileLayout layout_;
  bool typedChange_ = false;
  bool showingRefusal_ = false;
};
