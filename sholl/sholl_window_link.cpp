/*
 * Lets a data window reach the Sholl window it was built with, through named components looked up
 * on each call. Lookups that find nothing are skipped, and placement mode is assumed. A component
 * of an unexpected class stops with an exception instead.
 */
#include "sholl/sholl_window_link.h"
#include "sholl/sholl_table.h"
#include "vcl/stdctrls.h"
#include <stdexcept>

template <class T> T *ShollWindowLink::find(const char *name) const {
  if (!window_)
    return nullptr;
  TComponent *found = window_->FindComponent(QLatin1String(name));
  if (!found)
    return nullptr;
  T *typed = dynamic_cast<T *>(found);
  // A name found with the wrong class is an error, not an absence, unlike a missing name.
  if (!typed)
    throw std::logic_error(std::string("component ") + name + " of the Sholl window has class " +
                           found->ClassName().toStdString() + ", not the one expected");
  return typed;
}

bool ShollWindowLink::placementMode() const {
  const TRadioButton *RBSholl = find<TRadioButton>("RBSholl");
  // Either no Sholl window or no RBSholl counts as placement mode.
  return !RBSholl || RBSholl->Checked();
}

void ShollWindowLink::dataWindowClosed() const {
  if (TRadioButton *RBF4A = find<TRadioButton>("RBF4A"))
    RBF4A->setChecked(false);
}

void ShollWindowLink::setCurrentDataSet(int n) const {
  if (TLabel *LabelCellNum = find<TLabel>("LabelCellNum"))
    LabelCellNum->setCaption(QString::number(n));
  // Each label is set on its own, so a missing one does not stop the other.
  if (TLabel *LabelCell = find<TLabel>("LabelCell"))
    LabelCell->setCaption(dataSetLabel(n));
}

void ShollWindowLink::click(const char *button) const {
  // A wrong name fails at once, as a renamed component does when a window is built.
  if (window_)
    window_->findComponent<TControl>(QLatin1String(button))->Click();
}
