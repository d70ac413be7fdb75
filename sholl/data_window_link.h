#pragma once
// What the Sholl window does to the data window created with it: it writes the rows of its table,
// reads and clears its saved flag, clicks its buttons and shows or closes it. Each Sholl window
// drives its own data window, never the newest one, and does nothing while it has none.
#include "vcl/forms.h"

class TForm4;
class TStringGrid;
struct ShollRowChange;

class DataWindowLink {
public:
  void attach(TForm *window) { window_ = window; }
  TForm *window() const { return window_; }

  // The table (StringGrid1); nullptr when there is no data window.
  TStringGrid *table() const;
  // Nothing unsaved (RBsaved on); a missing data window holds nothing to save.
  bool saved() const;
  // A change of the data: RBsaved off.
  void markUnsaved() const;
  // Clicks one of the data window's buttons: BtnMean (statistics), BtnCalibration (radius row),
  // ButtonClose (closes it) or BtnSalvarLista (save).
  void click(const char *button) const;
  // A count changes row `row` of the table: begin before its cells change, end after, and the
  // statistics follow in constant time while nothing else changed the table.
  ShollRowChange beginRowChange(int row) const;
  void endRowChange(const ShollRowChange &change, int row) const;
  void show() const;
  void setFocus() const;
  void close() const;

private:
  template <class T> T *find(const char *name) const;
  TForm *window_ = nullptr;
};
