/*
 * Implements TUpDown as two stacked arrow buttons whose clicks step a clamped position, which is
 * mirrored as text in an associated edit. A click reads the number now in the edit, moves it by
 * Increment, writes it back through setPosition and then calls OnClick. Form-resource properties
 * come through a table, and names the table lacks fall back to TWinControl.
 */
#include "vcl/comctrls.h"
#include "vcl/property_values.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
#include <QPushButton>
#include <QVBoxLayout>

TUpDown::TUpDown(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
  auto *layout = new QVBoxLayout(widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *up = new QPushButton(QString::fromUtf8("\u25B2"));
  auto *down = new QPushButton(QString::fromUtf8("\u25BC"));
  // Both arrows use the small 7-pixel font and take no focus, so clicking them leaves the focus
  // where it was.
  for (QPushButton *b : {up, down}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont f = b->font();
    f.setPixelSize(7);
    b->setFont(f);
    layout->addWidget(b);
  }
  up->setAccessibleName("Up");
  down->setAccessibleName("Down");
  // Clicks are dropped once the control's destruction has begun.
  QObject::connect(up, &QPushButton::clicked, [this] {
    if (!destroying())
      vclGuard([this] { arrowClick(btNext); });
  });
  QObject::connect(down, &QPushButton::clicked, [this] {
    if (!destroying())
      vclGuard([this] { arrowClick(btPrev); });
  });
}

void TUpDown::setAssociate(TEdit *edit) {
  associate_ = edit;
  // Without a width of its own the control takes 16 pixels; it always takes the edit's top and
  // height.
  if (associate_) {
    // The arrows sit at the edit's right edge, as the classic control places itself.
    SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width() > 0 ? Width() : 16,
              associate_->Height());
  }
}

void TUpDown::setPosition(int position) {
  // Min and Max may be given in either order: with Min 10 and Max 0, a position of 15 becomes 10.
  position_ = std::clamp(position, std::min(Min, Max), std::max(Min, Max));
  if (associate_)
    associate_->setText(IntToStr(position_));
}

void TUpDown::arrowClick(TUDBtnType button) {
  // The position is read back from the edit: the user may have typed into it.
  int current = position_;
  if (associate_)
    TryStrToInt(associate_->Text(), current);
  // With current 5, Increment 3 and Max 6, btNext gives 8, which the clamp brings down to 6.
  int next = button == btNext ? current + Increment : current - Increment;
  setPosition(std::clamp(next, std::min(Min, Max), std::max(Min, Max)));
  if (OnClick)
    OnClick(this, button);
}

const Property<TUpDown> TUpDown::properties_[] = {
    {"Associate",
     [](TUpDown &u, const DfmValue &v) {
       // findComponent throws when the owner has no TEdit of that name. When the edit is found,
       // the position is taken from its text, while a later Position entry sets only the stored
       // value.
       u.setAssociate(u.Owner() ? u.Owner()->findComponent<TEdit>(v.text) : nullptr);
       if (u.associate_)
         TryStrToInt(u.associate_->Text(), u.position_);
     }},
    {"Min", [](TUpDown &u, const DfmValue &v) { u.Min = v.toInt(); }},
    {"Max", [](TUpDown &u, const DfmValue &v) { u.Max = v.toInt(); }},
    {"Increment", [](TUpDown &u, const DfmValue &v) { u.Increment = v.toInt(); }},
    {"Position", [](TUpDown &u, const DfmValue &v) { u.position_ = v.toInt(); }},
    {"Orientation"},
    {"Wrap"},
    {"ArrowKeys"},
    {"Thousands"},
};

bool TUpDown::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, properties_, name, value) || TWinControl::setProperty(name, value);
}
