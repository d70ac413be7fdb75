#pragma once
// The controls that the simple counter, the grid counter and the area tool share by name: the
// picture and its overlay, the data table with its file and pop-up menu, the mark panel and the
// hidden buttons the helpers click. Each window looks them up once, here, and hands this set to
// the counting workspace and the data table.
#include "counting/mark_panel.h"

// The mark panel's header declares the control classes the two share.
class TButton;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TStringGrid;

struct CountingControls : MarkControls {
  // Takes every control below from `window`; fails loudly when one is missing or of another class.
  explicit CountingControls(TForm &window);
  // The area tool calls its undo picture Image5; the other windows call it ImageUndo.
  CountingControls(TForm &window, const char *undoImageName);
  // Only the data table's controls (grid, title, file, saved flag, buffer, pop-up menu, dialogs
  // and hidden buttons), for a window that carries the table without the counting workspace (the
  // Sholl data window); every other control is null.
  static CountingControls tableOf(TForm &window);

  // The picture and its restore copy; the overlay the marks go on is the mark controls'.
  TImage *Image2, *Image25;
  // The undo of the last count, on PanelUndo.
  TImage *ImageUndo;
  // The pointer's last position, the current data set and the image's name.
  TLabel *LabelX, *LabelY, *LabelCellNum, *LabelCell, *LabelImageFile;
  // The calibrated image area.
  TEdit *EditAREA;
  TLabel *LabelUnits, *LabelCuadrado;
  // FileBuffer.
  TListBox *ListBox1;
  TEdit *EditImageFile;
  // The table, its title, its file and its statistics.
  TStringGrid *StringGrid1;
  TEdit *EditTitle, *EditFile, *EditN, *EditMean;
  // SavedFlag: checked while nothing is unsaved.
  TRadioButton *RBsaved;
  // RowClipboard: the copied Value and image name.
  TEdit *Edit1, *Edit4;
  TPopupMenu *PopupMenu1;
  TMenuItem *CopyCell1, *PasteCell1, *DeleteCell1, *CopyRow1, *PasteRow1, *DeleteRow1;
  TPanel *PanelUndo, *PanelTransform, *PanelLabel, *PanelDataCounter, *PanelClose;
  TOpenDialog *OpenDialog1, *OpenDialog2;
  TSaveDialog *SaveDialog1;
  // Visible buttons.
  TButton *BtnAbrir, *OpenTransformForm, *BtnClear, *ButtonClose, *BtnSalvarLista, *ButtonAbrirLista,
      *BtnNewList;
  // Hidden buttons that the windows' operations click.
  TButton *BtnMean, *BtnCellSize, *BtnBorrarData, *BtnDeleteList, *BtnAbrirData, *BtnDataUP,
      *BtnBorraImagenCirculos, *BtnEscalado, *BtnPantalla;

private:
  CountingControls() = default;
};
