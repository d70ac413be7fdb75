/*
 * Keeps the owner tree. Each component joins its owner's list when it is constructed and leaves
 * that list when it is destroyed. An owner first marks its whole subtree as being destroyed and
 * then frees what it owns, newest first.
 */
#include "vcl/component.h"
#include <algorithm>

TComponent::TComponent(TComponent *AOwner) : owner_(AOwner) {
  if (owner_)
    owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  destroyComponents();
  if (owner_)
    owner_->removeComponent(this);
}

void TComponent::Destroying() {
  if (beingDestroyed_)
    return;
  // The flag is set before recursing, so a subtree reached twice is walked only once.
  beingDestroyed_ = true;
  for (TComponent *c : components_)
    c->Destroying();
}

void TComponent::destroyComponents() {
  // Nothing owned runs a handler while its siblings go.
  for (TComponent *c : components_)
    c->Destroying();
  // While this is set, removeComponent leaves components_ alone, so only this loop changes the
  // list.
  destroying_ = true;
  // Owned components go first, newest first, as the owner frees them.
  while (!components_.empty()) {
    TComponent *last = components_.back();
    components_.pop_back();
    // Cleared so that the child's destructor does not call back into this owner.
    last->owner_ = nullptr;
    delete last;
  }
  destroying_ = false;
}

void TComponent::removeComponent(TComponent *component) {
  if (destroying_)
    return;
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end())
    components_.erase(it);
}

TComponent *TComponent::FindComponent(const QString &name) const {
  // An unnamed component is never found, not even by an empty name.
  if (name.isEmpty())
    return nullptr;
  for (TComponent *c : components_)
    if (c->name_.compare(name, Qt::CaseInsensitive) == 0)
      return c;
  return nullptr;
}

static const Property<TComponent> componentProperties[] = {
    {"Tag", [](TComponent &c, const DfmValue &v) { c.Tag = v.toInt(); }},
};

bool TComponent::setProperty(const QString &name, const DfmValue &value) {
  return setFromTable(*this, componentProperties, name, value);
}
