/*
 * Ties a counting window's mark controls to the mark drawing. MarkControls looks up each control
 * by name on the form. MarkPanel keeps a reference to those controls, its options and the size
 * last taken from the size edit. It builds each MarkStyle from the radio buttons, the colour
 * dialog's colour and that size. Its colour and size handlers can rebuild the overlay through the
 * options' repaint button, then redraw every stored mark from ListBox2 and ListBox3. bindEvents
 * must run before the controls reach the handlers.
 */
#include "counting/mark_panel.h"
#include "counting/marks.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

MarkControls::MarkControls(TForm &w) {
  ImageCirculos = w.findComponent<TImage>("ImageCirculos");
  ListBox2 = w.findComponent<TListBox>("ListBox2");
  ListBox3 = w.findComponent<TListBox>("ListBox3");
  Edit2 = w.findComponent<TEdit>("Edit2");
  Edit3 = w.findComponent<TEdit>("Edit3");
  UpDown3 = w.findComponent<TUpDown>("UpDown3");
  BitBtn1 = w.findComponent<TBitBtn>("BitBtn1");
  BitBtn2 = w.findComponent<TBitBtn>("BitBtn2");
  RBRectangle = w.findComponent<TRadioButton>("RBRectangle");
  RBEllipse = w.findComponent<TRadioButton>("RBEllipse");
  ColorDialog2 = w.findComponent<TColorDialog>("ColorDialog2");
}

MarkPanel::MarkPanel(const MarkControls &controls, const MarkPanelOptions &options)
    : ui(controls), options_(options), markSize_(markSizeFromText(ui.Edit3->Text(), kDesignMarkSize).size) {}

void MarkPanel::bindEvents() {
  ui.BitBtn1->OnClick = [this](TComponent *) { setMarkShape(MarkShape::Rectangle); };
  ui.BitBtn2->OnClick = [this](TComponent *) { setMarkShape(MarkShape::Ellipse); };
  ui.Edit2->OnClick = [this](TComponent *) { chooseMarkColour(); };
  ui.Edit3->OnChange = [this](TComponent *) { markSizeTextChanged(); };
  ui.UpDown3->OnClick = [this](TComponent *, TUDBtnType) { markSizeStepped(); };
}

MarkStyle MarkPanel::markStyle() const {
  MarkStyle style;
  // The shape is Ellipse only when RBEllipse alone is checked; both checked or neither checked
  // gives Rectangle.
  style.shape =
      ui.RBEllipse->Checked() && !ui.RBRectangle->Checked() ? MarkShape::Ellipse : MarkShape::Rectangle;
  style.color = ui.ColorDialog2->Color;
  style.size = markSize_;
  return style;
}

void MarkPanel::repaintMarks() {
  RepaintMarks(ui.ImageCirculos->Canvas(), ui.ListBox2->Items(), ui.ListBox3->Items(), markStyle());
  ui.ImageCirculos->Invalidate();
}

void MarkPanel::chooseMarkColour() {
  if (!ui.ColorDialog2->Execute())
    return;
  ui.Edit2->setColor(ui.ColorDialog2->Color);
  if (ui.ListBox2->Items().Count() == 0)
    return;
  // Without a rebuild the marks are drawn over the old ones: their old outlines may still show at
  // the edges.
  if (options_.colourRebuildsOverlay)
    options_.repaintAction->Click();
  repaintMarks();
}

void MarkPanel::markSizeTextChanged() {
  const MarkSizeChange change = markSizeFromText(ui.Edit3->Text(), markSize_);
  markSize_ = change.size;
  if (!change.limited)
    return;
  ui.Edit3->setText("1");
  options_.ask("Limited size", MB_OK);
}

void MarkPanel::markSizeStepped() {
  // With no stored marks there is nothing to redraw, so the overlay is left as it is.
  if (ui.ListBox2->Items().Count() == 0)
    return;
  options_.repaintAction->Click();
  repaintMarks();
}

void MarkPanel::setMarkShape(MarkShape shape) {
  (shape == MarkShape::Ellipse ? ui.RBEllipse : ui.RBRectangle)->setChecked(true);
}
