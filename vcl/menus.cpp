/*
 * Menu items, main menus and pop-up menus, each wrapping Qt objects. A TMenuItem owns one QAction,
 * whose triggered signal calls Click and then OnClick, and it makes its own QMenu only when a
 * child is added. The form loader hands children over through adoptChild. Each container keeps the
 * items in a vector and adds their actions to its Qt menu or bar. The containers do not own or
 * delete the items. Shortcuts are kept as classic integer values and converted to and from
 * QKeySequence here.
 */
#include "vcl/menus.h"
#include "vcl/controls.h"
#include "vcl/property_values.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Decodes a classic shortcut value: the low byte is the key and the high bits are modifiers. For
// example, 0x4046 has key 0x46 ('F') and bit 0x4000 set, so it becomes Ctrl+F. A value of 0, or a
// key outside this list, gives an empty sequence, so the action gets no shortcut.
QKeySequence shortCutToKeySequence(int shortCut) {
  if (shortCut == 0)
    return {};
  int key = shortCut & 0xFF;
  int qtKey = 0;
  // Letters and digits use the same codes in both schemes. Codes 0x70 to 0x87 are F1 to F24.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    qtKey = key;
  else if (key >= 0x70 && key <= 0x87)
    qtKey = Qt::Key_F1 + (key - 0x70);
  else if (key == 0x2E)
    qtKey = Qt::Key_Delete;
  else if (key == 0x2D)
    qtKey = Qt::Key_Insert;
  else if (key == 0x0D)
    qtKey = Qt::Key_Return;
  else if (key == 0x1B)
    qtKey = Qt::Key_Escape;
  else
    return {};
  int mods = 0;
  if (shortCut & 0x2000)
    mods |= Qt::SHIFT;
  if (shortCut & 0x4000)
    mods |= Qt::CTRL;
  if (shortCut & 0x8000)
    mods |= Qt::ALT;
  return QKeySequence(qtKey | mods);
}

// Builds the classic value from the first key combination of a text such as "Ctrl+F", which gives
// 0x4046. Only letters, digits, F-keys, Delete and Insert get a key code. Any other key leaves the
// low byte 0, but the modifier bits are still added. Text that does not parse gives 0.
int TextToShortCut(const QString &text) {
  QKeySequence seq = QKeySequence::fromString(text);
  if (seq.isEmpty())
    return 0;
  QKeyCombination k = seq[0];
  int result = 0;
  int key = k.key();
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    result = key;
  else if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    result = 0x70 + (key - Qt::Key_F1);
  else if (key == Qt::Key_Delete)
    result = 0x2E;
  else if (key == Qt::Key_Insert)
    result = 0x2D;
  if (k.keyboardModifiers() & Qt::ShiftModifier)
    result |= 0x2000;
  if (k.keyboardModifiers() & Qt::ControlModifier)
    result |= 0x4000;
  if (k.keyboardModifiers() & Qt::AltModifier)
    result |= 0x8000;
  return result;
}

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner), action_(new QAction) {
  // A trigger that arrives while destroying() reports true is dropped, so OnClick is not run for
  // an item that is being torn down.
  QObject::connect(action_, &QAction::triggered, [this] {
    if (!destroying())
      vclGuard([this] { Click(); });
  });
}

// The QAction and the submenu are created with no Qt parent, so the item deletes both itself.
TMenuItem::~TMenuItem() {
  delete submenu_;
  delete action_;
}

void TMenuItem::setCaption(const QString &caption) {
  caption_ = caption;
  // A separator with a text would be drawn as a titled section.
  bool separator = caption == "-";
  action_->setSeparator(separator);
  action_->setText(separator ? QString() : caption);
}

void TMenuItem::setShortCut(int shortCut) {
  shortCut_ = shortCut;
  action_->setShortcut(shortCutToKeySequence(shortCut));
}

bool TMenuItem::Visible() const {
  return action_->isVisible();
}
void TMenuItem::setVisible(bool v) {
  action_->setVisible(v);
}
bool TMenuItem::Enabled() const {
  return action_->isEnabled();
}
void TMenuItem::setEnabled(bool v) {
  action_->setEnabled(v);
}

void TMenuItem::Click() {
  if (OnClick)
    OnClick(this);
}

// Created on the first call only. Its title is copied from caption_ at that moment.
QMenu *TMenuItem::submenu() {
  if (!submenu_) {
    submenu_ = new QMenu;
    submenu_->setTitle(caption_);
    action_->setMenu(submenu_);
  }
  return submenu_;
}

// The child stays owned by its owner. Only its action is added, to this item's submenu, which is
// created here if needed.
void TMenuItem::Add(TMenuItem *item) {
  items_.push_back(item);
  submenu()->addAction(item->action());
}

// Any component that is not a TMenuItem is refused with false.
bool TMenuItem::adoptChild(TComponent *child) {
  auto *item = dynamic_cast<TMenuItem *>(child);
  if (!item)
    return false;
  Add(item);
  return true;
}

static const Property<TMenuItem> menuItemProperties[] = {
    {"Caption", [](TMenuItem &m, const DfmValue &v) { m.setCaption(v.text); }},
    {"ShortCut",
     [](TMenuItem &m, const DfmValue &v) {
       // A form file may give the shortcut as a number or as text such as "Ctrl+S".
       m.setShortCut(v.kind == DfmValue::Number ? v.toInt() : TextToShortCut(v.text));
     }},
    {"Visible", [](TMenuItem &m, const DfmValue &v) { m.setVisible(v.isTrue()); }},
    {"Enabled", [](TMenuItem &m, const DfmValue &v) { m.setEnabled(v.isTrue()); }},
    {"Checked",
     [](TMenuItem &m, const DfmValue &v) {
       // Setting Checked also makes the action checkable; otherwise Qt would not draw the check
       // mark.
       m.action()->setCheckable(true);
       m.action()->setChecked(v.isTrue());
     }},
    {"ImageIndex"},
    {"Hint"},
    {"GroupIndex"},
    {"RadioItem"},
};

bool TMenuItem::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, menuItemProperties, name, value) || TComponent::setProperty(name, value);
}

TMainMenu::TMainMenu(TComponent *AOwner) : TComponent(AOwner) {}
// The items are owned by the form and usually freed first; each takes its action, and with it
// its entry in the menu bar, along. Nothing here may touch them.
TMainMenu::~TMainMenu() = default;

// The bar is made once and reparented on each call. A non-native bar stays inside the form's
// window. Adding an action a widget already holds does not add it twice, so repeated calls are
// harmless.
void TMainMenu::attachTo(QWidget *form) {
  if (!bar_) {
    bar_ = new QMenuBar(form);
    bar_->setNativeMenuBar(false);
  }
  bar_->setParent(form);
  for (TMenuItem *item : items_)
    bar_->addAction(item->action());
  bar_->show();
}

// Items adopted before attachTo wait in items_. Items adopted after it go straight onto the bar.
bool TMainMenu::adoptChild(TComponent *child) {
  auto *item = dynamic_cast<TMenuItem *>(child);
  if (!item)
    return false;
  items_.push_back(item);
  if (bar_)
    bar_->addAction(item->action());
  return true;
}

static const Property<TMainMenu> mainMenuProperties[] = {
    {"Images"},
    {"AutoHotkeys"},
};

bool TMainMenu::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, mainMenuProperties, name, value) || TComponent::setProperty(name, value);
}

TPopupMenu::TPopupMenu(TComponent *AOwner) : TComponent(AOwner), menu_(new QMenu) {}
TPopupMenu::~TPopupMenu() {
  delete menu_;
}

// OnPopup runs before the menu appears, so a handler can still enable or hide items.
void TPopupMenu::Popup(int x, int y) {
  if (OnPopup)
    OnPopup(this);
  menu_->popup(QPoint(x, y));
}

void TPopupMenu::bindShortcutsTo(QWidget *widget) {
  for (TMenuItem *item : items_) {
    // Without this context, a shortcut of an action added to the widget would work only while that
    // exact widget has focus.
    item->action()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    widget->addAction(item->action());
  }
}

bool TPopupMenu::adoptChild(TComponent *child) {
  auto *item = dynamic_cast<TMenuItem *>(child);
  if (!item)
    return false;
  items_.push_back(item);
  menu_->addAction(item->action());
  return true;
}

static const Property<TPopupMenu> popupMenuProperties[] = {
    {"Images"},
    {"AutoHotkeys"},
    {"AutoPopup"},
};

bool TPopupMenu::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, popupMenuProperties, name, value) || TComponent::setProperty(name, value);
}
