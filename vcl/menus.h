/*
 * Declarations of menu items, main menus and pop-up menus, plus the conversions between classic
 * shortcut values and Qt key sequences. A TMenuItem wraps a QAction; the menus collect items
 * handed to them through adoptChild. Items are indexed through Items, which checks the range.
 */
#pragma once
// Main menus, pop-up menus and their items.
#include "vcl/component.h"
#include <vector>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

class TMenuItem : public TComponent {
  VCL_CLASS(TMenuItem)
public:
  explicit TMenuItem(TComponent *AOwner);
  ~TMenuItem() override;
  QString Caption() const { return caption_; }
  void setCaption(const QString &caption);
  int ShortCut() const { return shortCut_; }
  void setShortCut(int shortCut);
  bool Visible() const;
  void setVisible(bool v);
  bool Enabled() const;
  void setEnabled(bool v);
  int Count() const { return int(items_.size()); }
  // at() throws std::out_of_range for an index outside 0 to Count()-1.
  TMenuItem *Items(int index) const { return items_.at(size_t(index)); }
  void Add(TMenuItem *item);
  void Click();
  TNotifyEvent OnClick;
  // The action is what menus, bars and widgets actually hold. Its visibility and enabled state
  // back Visible and Enabled.
  QAction *action() const { return action_; }
  // Created on first use; Add calls it.
  QMenu *submenu();
  bool setProperty(const QString &name, const DfmValue &value) override;
  bool adoptChild(TComponent *child) override;

private:
  QString caption_;
  // The classic value last set, kept as given even when it maps to no Qt key.
  int shortCut_ = 0;
  QAction *action_;
  QMenu *submenu_ = nullptr;
  std::vector<TMenuItem *> items_;
};

class TMainMenu : public TComponent {
  VCL_CLASS(TMainMenu)
public:
  explicit TMainMenu(TComponent *AOwner);
  ~TMainMenu() override;
  int Count() const { return int(items_.size()); }
  // Index is checked by at(), as for TMenuItem.
  TMenuItem *Items(int index) const { return items_.at(size_t(index)); }
  void attachTo(QWidget *form);
  QMenuBar *menuBar() const { return bar_; }
  bool adoptChild(TComponent *child) override;
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  std::vector<TMenuItem *> items_;
  // Null until attachTo first runs. adoptChild only adds to the bar once it exists.
  QMenuBar *bar_ = nullptr;
};

class TPopupMenu : public TComponent {
  VCL_CLASS(TPopupMenu)
public:
  explicit TPopupMenu(TComponent *AOwner);
  ~TPopupMenu() override;
  int Count() const { return int(items_.size()); }
  TMenuItem *Items(int index) const { return items_.at(size_t(index)); }
  // Shows the menu at a screen point.
  void Popup(int x, int y);
  QMenu *menu() const { return menu_; }
  // Lets the items' shortcuts work inside a widget and its children (an editor in a grid too).
  void bindShortcutsTo(QWidget *widget);
  bool adoptChild(TComponent *child) override;
  bool setProperty(const QString &name, const DfmValue &value) override;
  TNotifyEvent OnPopup;

private:
  std::vector<TMenuItem *> items_;
  // Created in the constructor and deleted in the destructor; adopted items only add their actions
  // to it.
  QMenu *menu_;
};

// Classic shortcut value (virtual key in the low byte, $2000 Shift, $4000 Ctrl, $8000 Alt).
QKeySequence shortCutToKeySequence(int shortCut);
int TextToShortCut(const QString &text);
