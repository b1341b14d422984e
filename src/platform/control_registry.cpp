/*
 * Stores widgets and actions in two name-keyed tables and gives each object that name as its Qt
 * object name.
 */
#include "platform/control_registry.h"

namespace vz::platform {

void ControlRegistry::Add(const QString& name, QWidget* widget) {
  widget->setObjectName(name);
  // insert replaces an earlier entry of the same name; a deleted object looks up as null through
  // QPointer.
  widgets_.insert(name, widget);
}

void ControlRegistry::Add(const QString& name, QAction* action) {
  action->setObjectName(name);
  actions_.insert(name, action);
}

QWidget* ControlRegistry::Widget(const QString& name) const { return widgets_.value(name); }

QAction* ControlRegistry::Action(const QString& name) const { return actions_.value(name); }

QString IndexedName(const char* base, int index) {
  return QString("%1(%2)").arg(QLatin1String(base)).arg(index);
}

}  // namespace vz::platform
