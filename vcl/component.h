#pragma once
// TComponent: the owner tree of a window's parts, with names and classic class names.
#include "vcl/exception.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

class TComponent;
using TNotifyEvent = std::function<void(TComponent *Sender)>;

// A value read from a form resource: a number, a text, an identifier, a set or a list of texts.
// Property names in form resources match without regard to case.
inline bool propertyIs(const QString &name, const char *wanted) {
  return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

struct DfmValue {
  enum Kind { Number, String, Ident, Set, List, Binary } kind = Number;
  long long number = 0;
  double real = 0;
  QString text;      // String and Ident
  QStringList items; // Set and List
  bool isTrue() const { return kind == Ident && text.compare("True", Qt::CaseInsensitive) == 0; }
  int toInt() const { return int(number); }
  // The value as written: a number's digits, or the text or identifier.
  QString asText() const { return kind == Number ? QString::number(number) : text; }
};

// One entry of a class's property table: a name as form resources write it and how the value
// is set. A null setter marks a property the resources may hold that has no effect here.
template <class T> struct Property {
  const char *name;
  void (*set)(T &self, const DfmValue &value) = nullptr;
};

// Sets a property through a class's table; false when the table does not hold the name, so that
// the caller asks its base class.
template <class T, size_t N>
bool setFromTable(T &self, const Property<T> (&table)[N], const QString &name, const DfmValue &value) {
  for (const Property<T> &p : table)
    if (propertyIs(name, p.name)) {
      if (p.set)
        p.set(self, value);
      return true;
    }
  return false;
}

#define VCL_CLASS(name)                                                                                      \
public:                                                                                                      \
  static QString StaticClassName() {                                                                         \
    return QStringLiteral(#name);                                                                            \
  }                                                                                                          \
  QString ClassName() const override {                                                                       \
    return StaticClassName();                                                                                \
  }

class TComponent {
public:
  explicit TComponent(TComponent *AOwner);
  virtual ~TComponent();
  TComponent(const TComponent &) = delete;
  TComponent &operator=(const TComponent &) = delete;

  virtual QString ClassName() const { return QStringLiteral("TComponent"); }
  bool ClassNameIs(const QString &name) const { return ClassName().compare(name, Qt::CaseInsensitive) == 0; }

  QString Name() const { return name_; }
  virtual void setName(const QString &name) { name_ = name; }
  TComponent *Owner() const { return owner_; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent *Components(int index) const { return components_.at(size_t(index)); }
  // Finds an owned component by name without regard to case; nullptr when there is none.
  TComponent *FindComponent(const QString &name) const;

  // Finds an owned component that must exist with the given class; fails loudly otherwise,
  // so that a renamed component in a form resource is caught when the window is built.
  template <class T> T *findComponent(const QString &name) const {
    TComponent *found = FindComponent(name);
    if (!found)
      throw std::logic_error(("component not found: " + name_ + "." + name).toStdString());
    T *typed = dynamic_cast<T *>(found);
    if (!typed)
      throw std::logic_error(
          ("component " + name + " has class " + found->ClassName() + ", not the one expected")
              .toStdString());
    return typed;
  }

  int Tag = 0;

  // The component's destruction has begun: it and what it owns run no more handlers, which could
  // reach into a window that is partly freed.
  bool destroying() const { return beingDestroyed_; }
  // Marks the component and everything it owns as being destroyed, before any of it is freed.
  virtual void Destroying();

  // Sets a property read from a form resource; false when the name is unknown.
  virtual bool setProperty(const QString &name, const DfmValue &value);
  // Runs after every property of the form resource was set.
  virtual void loaded() {}
  // Takes a component nested inside this one in a form resource (a control into its parent,
  // a menu item into its menu). False when this component holds no such children.
  virtual bool adoptChild(TComponent *) { return false; }

protected:
  void removeComponent(TComponent *component);
  // Frees the owned components, newest first; controls call it before their widget goes.
  void destroyComponents();

private:
  QString name_;
  TComponent *owner_ = nullptr;
  std::vector<TComponent *> components_;
  bool destroying_ = false;
  bool beingDestroyed_ = false;
};
