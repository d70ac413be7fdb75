#include "counting/mark_panel.h"
#include "counting/marks.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

MarkPanel::MarkPanel(TForm &w, const MarkPanelOptions &options) : options_(options) {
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
  markSize_ = markSizeFromText(Edit3->Text(), kDesignMarkSize).size;
}

void MarkPanel::bindEvents() {
  BitBtn1->OnClick = [this](TComponent *) { setMarkShape(MarkShape::Rectangle); };
  BitBtn2->OnClick = [this](TComponent *) { setMarkShape(MarkShape::Ellipse); };
  Edit2->OnClick = [this](TComponent *) { chooseMarkColour(); };
  Edit3->OnChange = [this](TComponent *) { markSizeTextChanged(); };
  UpDown3->OnClick = [this](TComponent *, TUDBtnType) { markSizeStepped(); };
}

MarkStyle MarkPanel::markStyle() const {
  MarkStyle style;
  style.shape = RBEllipse->Checked() && !RBRectangle->Checked() ? MarkShape::Ellipse : MarkShape::Rectangle;
  style.color = ColorDialog2->Color;
  style.size = markSize_;
  return style;
}

void MarkPanel::repaintMarks() {
  RepaintMarks(ImageCirculos->Canvas(), ListBox2->Items(), ListBox3->Items(), markStyle());
  ImageCirculos->Invalidate();
}

void MarkPanel::chooseMarkColour() {
  if (!ColorDialog2->Execute())
    return;
  Edit2->setColor(ColorDialog2->Color);
  if (ListBox2->Items().Count() == 0)
    return;
  // Without a rebuild the marks are drawn over the old ones: their old outlines may still show at
  // the edges.
  if (options_.colourRebuildsOverlay)
    options_.repaintAction->Click();
  repaintMarks();
}

void MarkPanel::markSizeTextChanged() {
  const MarkSizeChange change = markSizeFromText(Edit3->Text(), markSize_);
  markSize_ = change.size;
  if (!change.limited)
    return;
  Edit3->setText("1");
  options_.ask("Limited size", MB_OK);
}

void MarkPanel::markSizeStepped() {
  if (ListBox2->Items().Count() == 0)
    return;
  options_.repaintAction->Click();
  repaintMarks();
}

void MarkPanel::setMarkShape(MarkShape shape) {
  (shape == MarkShape::Ellipse ? RBEllipse : RBRectangle)->setChecked(true);
}
