#pragma once
// The counting workspace that the simple counter, the grid counter and the area tool share: an
// image under a transparent overlay, where every click counts one object into the table's current
// data row and leaves a mark. The controls carry the same names in the three windows; each window
// keeps one CountingWorkspace built from its form, which binds the shared controls to the
// operations below, and binds only its own controls itself.
#include "counting/counting_controls.h"
#include "counting/image_area.h"
#include "counting/mark_panel.h"
#include <QList>
#include <QString>
#include <initializer_list>

class DataTable;
class TControl;
class TForm;

// What part of the overlay a clear paints white: the whole of it (simple counter), or all but a
// margin of two pixels at the left and top and one at the right and bottom (grid counter, area
// tool).
enum class OverlayClear { Whole, InsideMargin };

// When Clear asks its question: when the current data set has marks (simple counter), or while
// data is unsaved (grid counter, area tool).
enum class ClearAsks { WhenMarksPresent, WhenUnsaved };

// What sets one tool's workspace apart; each window passes its own.
struct WorkspaceOptions {
  // The hidden button the window clicks whenever its overlay must be rebuilt.
  TButton *repaintAction = nullptr;
  // Empties the mark list (the simple counter's BorrarListas); without one the lists are emptied here.
  TButton *markListReset = nullptr;
  OverlayClear overlayClear = OverlayClear::Whole;
  ClearAsks clearAsks = ClearAsks::WhenMarksPresent;
};

class CountingWorkspace {
public:
  // The table asks the save question before the window's data is discarded.
  CountingWorkspace(TForm &window, const CountingControls &controls, DataTable &table,
                    const WorkspaceOptions &options);

  // Binds the shared controls to the operations below, under the handler names the windows share:
  // BtnAbrirClick, ImageCirculosClick, BtnClearClick, BtnDataUPClick, BtnBorraImagenCirculosClick,
  // ButtonCloseClick, OpenTransformFormClick and ImageUndoClick, the mark panel's handlers; and the window's
  // close query (the title bar's close runs Close).
  void bindEvents();

  // Open image: with marks present, ask first (Yes closes the row once a file is chosen); the
  // picture goes into Image2 and Image25 only when it could be read, otherwise the error is raised
  // and the previous picture and name stay.
  void openImage();
  // Counts one click at the last recorded pointer position: the last row's Value grows by one,
  // the statistics follow, the mark is stored and drawn. A Value that is not a whole number
  // raises before anything changes.
  void countClick();
  // The pointer's position over the overlay, kept for the click that follows.
  void recordPointer(int x, int y);
  // Closes the current row and opens an empty one after it; the overlay is not touched.
  void nextRow();
  // Paints the overlay white (white is transparent), whole or inside its margin as the tool
  // does. Its first use creates the overlay's bitmap at the overlay's size of that moment.
  void clearOverlay();
  // Clear: asks whether the current data set's values stay in the table. Yes closes the row and
  // starts the next, No empties the row's cells (the row stays); both empty the marks and rebuild
  // the overlay, and the data is then unsaved. Nothing to clear is told, Cancel changes nothing.
  void clearRow();
  // Clear's Yes: the current data set is finished and the next begins; marks emptied, overlay
  // rebuilt, data unsaved.
  void keepCurrentRow();
  // Clear's No: the current row's cells are emptied (the row stays), marks emptied, overlay
  // rebuilt, data unsaved and the statistics recomputed.
  void discardCurrentRow();
  // Empties the mark list of the current data set.
  void emptyMarkList();

  // Close: asks "Data changed. Do you want to save?" while data is unsaved; closes the brightness
  // and contrast and the transform windows, saves on Yes and hides the window. Cancel, or a Yes
  // whose save did not happen, keeps the window open.
  void closeWindow();
  // The question before the program ends: false when the program must keep running. A hidden
  // window was closed through its own question already and is not asked again.
  bool askBeforeEnding();

  // The calibrated area of the whole image area, shown when the calibration window has a line.
  // display decides the cutting and whether the unit labels are set.
  void showImageArea(ImageAreaDisplay (*display)(const QString &areaText));

  // The style the next mark and the next repaint take.
  MarkStyle markStyle() const { return marks_.markStyle(); }
  // Every stored mark in the current style, over what the overlay shows.
  void repaintMarks() { marks_.repaintMarks(); }
  // Takes back the last count: its mark and one from the last row's Value.
  void undoLastCount();
  // "Transform image": the transform palette opens beside the picture and acts on it from now on.
  void showTransformPalette();

  // After the data panel has gone to the screen's right edge: on a screen narrower than the
  // window's design the panel would lie over the controls between the picture and the table. Then
  // they move left where the room beside the picture holds them, else they go under the data panel, side by
  // side in the given order, lined up with its table, in as many rows as the screen's width asks for; those
  // for which the maximised window has no room there go under the picture, in rows that start next to the
  // data panel.
  void keepControlsUncovered(std::initializer_list<TControl *> controls);
  // The same for groups of controls, each group moved as one block that keeps its arrangement
  // (controls shown in turn at one place stay at one place).
  void keepGroupsUncovered(const QList<QList<TControl *>> &groups);

private:
  int ask(const QString &text, int flags);
  TForm &window_;
  const CountingControls &ui;
  DataTable &table_;
  WorkspaceOptions options_;
  MarkPanel marks_;
  bool closing_ = false;
};
