/*
 * Keeps the position, range and kind in its own fields and copies them to the Qt bar through sync,
 * with the bar's signals blocked. Moves by the user come back through valueChanged into
 * setPosition, which clamps the value, stores it and runs OnChange. Values read from a form are
 * stored as they stand and are only put in order in loaded.
 */
#include "vcl/scrollbar.h"
#include <QScrollBar>
#include <algorithm>

TScrollBar::TScrollBar(TComponent *AOwner) : TWinControl(AOwner, new QScrollBar(Qt::Horizontal)) {
  sync();
  QObject::connect(bar(), &QScrollBar::valueChanged, [this](int value) {
    // A value equal to the stored position is dropped; any other goes to setPosition inside
    // vclGuard.
    if (value == position_)
      return;
    vclGuard([this, value] { setPosition(value); });
  });
}

QScrollBar *TScrollBar::bar() const {
  return static_cast<QScrollBar *>(widget());
}

void TScrollBar::sync() {
  QScrollBar *b = bar();
  const QSignalBlocker quiet(b);
  b->setOrientation(kind_ == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  b->setRange(min_, max_);
  // Steps below one become one on the bar, while the fields keep what was set.
  b->setSingleStep(std::max(1, SmallChange));
  b->setPageStep(std::max(1, LargeChange));
  b->setValue(position_);
}

void TScrollBar::SetParams(int position, int min, int max) {
  min_ = min;
  // A max below min is raised to min: SetParams(5, 10, 3) gives the range 10..10 and a position
  // clamped to 10.
  max_ = std::max(min, max);
  // Syncing here puts the new range on the bar even when setPosition returns early for an
  // unchanged position.
  sync();
  setPosition(position);
}

void TScrollBar::setPosition(int position) {
  // Clamping comes before the comparison, so a request beyond an end that the position already
  // stands on runs no OnChange.
  position = std::clamp(position, min_, max_);
  if (position == position_)
    return;
  position_ = position;
  sync();
  if (OnChange)
    OnChange(this);
}

void TScrollBar::setKind(TScrollBarKind kind) {
  kind_ = kind;
  sync();
}

bool TScrollBar::setProperty(const QString &name, const DfmValue &value) {
  // Values from the layout are taken as they stand; nothing runs before the window is built.
  if (propertyIs(name, "Min"))
    min_ = value.toInt();
  else if (propertyIs(name, "Max"))
    max_ = value.toInt();
  else if (propertyIs(name, "Position"))
    position_ = value.toInt();
  else if (propertyIs(name, "SmallChange"))
    SmallChange = value.toInt();
  else if (propertyIs(name, "LargeChange"))
    LargeChange = value.toInt();
  else if (propertyIs(name, "Kind"))
    kind_ = value.text == "sbVertical" ? sbVertical : sbHorizontal;
  else if (propertyIs(name, "PageSize"))
    return true;
  else
    return TWinControl::setProperty(name, value);
  return true;
}

void TScrollBar::loaded() {
  TWinControl::loaded();
  // Max is fixed before the position is clamped, so the clamp always works on a range whose min
  // does not exceed its max.
  max_ = std::max(min_, max_);
  position_ = std::clamp(position_, min_, max_);
  sync();
}
