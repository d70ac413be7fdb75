#pragma once
// Reads a form resource (the classic "object Name: TClass ... end" text) into a form.
#include "vcl/component.h"
#include <QString>
#include <functional>

using ComponentFactory = std::function<TComponent *(TComponent *owner)>;
// Each component class that form resources may name registers a factory here.
void registerComponentClass(const QString &className, ComponentFactory factory);

// Creates the components of the resource inside root (the form, already constructed), sets
// every property and nests each control in its parent. Throws std::runtime_error naming the
// resource and line on a syntax error or an unknown class.
void loadFormResource(TComponent *root, const QString &resourcePath);
// The same from text, for tests.
void loadFormText(TComponent *root, const QString &text, const QString &sourceName = "text");
