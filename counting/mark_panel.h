#pragma once
// The mark panel that every counting window carries (simple counter, grid counter, area tool and
// the Sholl window): the shape buttons, the colour swatch, the size edit with its arrows, and the
// stored marks of the current data set drawn on the overlay in that style. The controls carry the
// same names in every window; each window keeps one MarkPanel built from its form.
#include "counting/mark_painter.h"
#include <QString>
#include <functional>

class TBitBtn;
class TButton;
class TColorDialog;
class TEdit;
class TForm;
class TImage;
class TListBox;
class TRadioButton;
class TUpDown;

// The mark panel's controls and the overlay with the stored marks, taken from the window by name;
// the counting controls and the Sholl window carry them.
struct MarkControls {
  explicit MarkControls(TForm &window);
  TImage *ImageCirculos;
  // The MarkList of the current data set: x in ListBox2, y in ListBox3.
  TListBox *ListBox2, *ListBox3;
  // The colour swatch and the size edit with its arrows.
  TEdit *Edit2, *Edit3;
  TUpDown *UpDown3;
  TBitBtn *BitBtn1, *BitBtn2;
  TRadioButton *RBRectangle, *RBEllipse;
  TColorDialog *ColorDialog2;

protected:
  MarkControls() = default;
};

struct MarkPanelOptions {
  // The hidden button the window clicks whenever its overlay must be rebuilt.
  TButton *repaintAction = nullptr;
  // A new colour rebuilds the overlay before the marks are drawn again (Sholl window); otherwise
  // they are drawn over their old drawing.
  bool colourRebuildsOverlay = false;
  // Shows a message with the window's title; returns the answer.
  std::function<int(const QString &text, int flags)> ask;
};

class MarkPanel {
public:
  MarkPanel(const MarkControls &controls, const MarkPanelOptions &options);
  MarkPanel(const MarkPanel &) = delete;
  MarkPanel &operator=(const MarkPanel &) = delete;

  // Binds BitBtn1Click, BitBtn2Click (the shapes), Edit2Click (the colour), Edit3Change (the size
  // text) and UpDown3Click (the size arrows).
  void bindEvents();

  // The style the next mark and the next repaint take.
  MarkStyle markStyle() const;
  // Every stored mark (ListBox2, ListBox3) in the current style, over what the overlay shows.
  void repaintMarks();
  // The colour dialog; a chosen colour becomes the swatch and the mark colour, and the stored
  // marks are drawn again in it.
  void chooseMarkColour();
  // The size edit changed: a whole number below 1 becomes "1" with "Limited size"; a text that is
  // not a whole number keeps the size in use.
  void markSizeTextChanged();
  // The size was stepped by the arrows: the overlay is rebuilt and the marks drawn in the new size.
  void markSizeStepped();
  // The shape buttons: the next mark and the next repaint take this shape.
  void setMarkShape(MarkShape shape);

private:
  const MarkControls &ui;
  MarkPanelOptions options_;
  int markSize_;
};
