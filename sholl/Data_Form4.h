#pragma once
// The Sholl data window: one row per analysed cell with the clicks counted in each of the seven
// circle bands, their total and the image name; the results computed from them below the table;
// the Sholl data file. The Sholl window created with it fills the rows and clicks its buttons.
#include "sholl/circle_radii.h"
#include "sholl/sholl_statistics.h"
#include "sholl/sholl_window_link.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include <QList>
#include <QStringList>
#include <array>
#include <memory>

class DataTable;
struct CountingControls;
struct DataFileReading;

// A count about to change one row of the table: whether the results shown are those of the table
// as it is, and that row's part in them.
struct ShollRowChange {
  bool statisticsCurrent = false;
  ShollCountRow before;
};

class TForm4 : public TForm {
  VCL_CLASS(TForm4)
public:
  explicit TForm4(TComponent *AOwner);
  ~TForm4() override;

  // The Sholl window this data window belongs to; set by whoever creates the pair.
  void setShollWindow(TForm *window) { ShollWindow.attach(window); }
  TForm *shollWindow() const { return ShollWindow.window(); }

  TImage *Image1;
  TLabel *Label14, *LabelTitle, *Label18;
  TButton *BtnPrint, *BtnSalvarLista, *ButtonAbrirLista, *BtnDeleteList, *ButtonClose, *Button2;
  TPanel *PanelClose, *Panel1, *Panel6;
  TEdit *EditTitle, *EditFile;
  TStringGrid *StringGrid1;
  // Hidden operations and state.
  TButton *BtnCellSize, *BtnMean, *BtnCalibration, *BtnBorrarData, *BtnAbrirData, *BtnAbrirFile;
  TListBox *ListBox1; // FileBuffer
  TRadioButton *RBsaved;
  // RowClipboard: column k of a copied row is held in Edit(19 + k).
  std::array<TEdit *, 9> RowClipboard;
  TSaveDialog *SaveDialog1;
  TOpenDialog *OpenDialog1;
  TPrintDialog *PrintDialog1;
  // The print buffer and the hidden edit its padding is built in.
  TRichEdit *RichEdit1;
  TEdit *Edit10;
  TPopupMenu *PopupMenu1;
  TMenuItem *CopyCell1, *PasteCell1, *DeleteCell1, *CopyRow1, *PasteRow1, *DeleteRow1;

  // Results, by row, circles 1 to 7 (then the total where there is one).
  std::array<TEdit *, 8> MeanTotalLabels;     // Edit19, Edit45 to Edit51
  TEdit *Edit52;                              // n of the row above
  std::array<TEdit *, 7> CircleRadius;        // Edit31 to Edit37
  std::array<TEdit *, 7> CellsPerCircle;      // Edit12 to Edit18
  std::array<TEdit *, 7> CellProportion;      // Edit1, Edit9, Edit38 to Edit42
  std::array<TEdit *, 7> MeanLabelsPerCircle; // Edit2 to Edit8
  TEdit *Edit43, *Edit44;                     // mean maximum length and its n
  TLabel *LabelUnits, *LabelUnits2;

  void FormShow(TComponent *Sender);
  void BtnAbrirDataClick(TComponent *Sender);
  void BtnAbrirFileClick(TComponent *Sender);
  void BtnDeleteListClick(TComponent *Sender);
  void BtnBorrarDataClick(TComponent *Sender);
  void ButtonCloseClick(TComponent *Sender);
  void ButtonCloseMouseEnter(TComponent *Sender);
  void BtnCellSizeClick(TComponent *Sender);
  void BtnMeanClick(TComponent *Sender);
  void BtnCalibrationClick(TComponent *Sender);
  void BtnPrintClick(TComponent *Sender);
  void Button2Click(TComponent *Sender);

  // The pop-up menu's "Delete the last row" of the Sholl table. Typing into cells, the other items
  // of the pop-up menu and the title are the shared data table's (EditTitleChange,
  // StringGrid1ValidateEdit, StringGrid1SetEditText and the items' clicks).
  void DeleteRow1Click(TComponent *Sender);

  // Reads a Sholl data file into the table as "Open file" does after its dialog. The whole file is
  // checked first: a refused or broken file shows its message and changes nothing; false then.
  bool readDataFile(const QString &path);

  // A data file handed over at start, as the bytes the welcome window read and its path: checked
  // whole as "Open file" checks a file, then the buffer takes its lines and the table is filled as
  // the hand-off reader behind BtnAbrirFile fills it; the path is shown. A broken file shows its
  // message and leaves the table, the buffer and the path as they were; false then.
  bool takeHandedOverFile(const QByteArray &bytes, const QString &path);

  // A count changes one row: begin before its cells change, end after. The results follow in
  // constant time while nothing else changed the table since they were shown; in full otherwise.
  ShollRowChange beginRowChange(int row) const;
  void endRowChange(const ShollRowChange &change, int row);

  bool saved() const { return RBsaved->Checked(); }
  void markUnsaved() { RBsaved->setChecked(false); }
  // The table's data rows 1 to RowCount - 1, ten cells each.
  QList<QStringList> dataRows() const;

private:
  void bindEvents();
  void markSaved() { RBsaved->setChecked(true); }
  void writeHeaders(bool handedOver);
  // Fills the table from an accepted reading.
  void fillTable(const DataFileReading &reading, bool handedOver);
  // The hand-off reader: fills the table from the lines in the buffer; false for a broken file.
  bool readHandedOverBuffer();
  // After a count cell of the table was typed, pasted or emptied in place.
  void countCellEdited(int col, int row);
  // The band and total cells of one row as the results read them.
  ShollCountRow countRow(int row) const;
  // The calibrated radius of each circle as the calibration now reads.
  CircleRadiusRow radiusRow() const;
  void showStatistics(const ShollStatistics &statistics);
  ShollWindowLink ShollWindow;
  // The totals behind the results shown, and the table's change count they belong to.
  ShollTally tally_;
  unsigned long long tallyChangeCount_ = 0;
  bool tallyValid_ = false;
  std::unique_ptr<CountingControls> tableControls_;
  std::unique_ptr<DataTable> table_;
};

extern TForm4 *Form4;
