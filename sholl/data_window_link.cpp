/*
 * Lets a Sholl window reach its own data window by looking up named components on each call. With
 * nothing attached, queries give nullptr or their default and actions do nothing.
 */
#include "sholl/data_window_link.h"
#include "sholl/Data_Form4.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

template <class T> T *DataWindowLink::find(const char *name) const {
  if (!window_)
    return nullptr;
  // A component that is missing or of another class gives nullptr, and callers treat it as absent.
  return dynamic_cast<T *>(window_->FindComponent(QLatin1String(name)));
}

TStringGrid *DataWindowLink::table() const {
  return find<TStringGrid>("StringGrid1");
}

bool DataWindowLink::saved() const {
  auto *flag = find<TRadioButton>("RBsaved");
  // A missing flag counts as saved.
  return !flag || flag->Checked();
}

void DataWindowLink::markUnsaved() const {
  if (auto *flag = find<TRadioButton>("RBsaved"))
    flag->setChecked(false);
}

void DataWindowLink::click(const char *button) const {
  // A wrong name fails at once, as a renamed component does when a window is built.
  if (window_)
    window_->findComponent<TButton>(QLatin1String(button))->Click();
}

ShollRowChange DataWindowLink::beginRowChange(int row) const {
  auto *data = dynamic_cast<TForm4 *>(window_);
  // A window that is not a TForm4 gets an empty change, which endRowChange then ignores.
  return data ? data->beginRowChange(row) : ShollRowChange{};
}

void DataWindowLink::endRowChange(const ShollRowChange &change, int row) const {
  if (auto *data = dynamic_cast<TForm4 *>(window_))
    data->endRowChange(change, row);
  else
    click("BtnMean");
}

void DataWindowLink::show() const {
  if (window_)
    window_->Show();
}

void DataWindowLink::setFocus() const {
  if (window_)
    window_->SetFocus();
}

void DataWindowLink::close() const {
  if (window_)
    window_->Close();
}
