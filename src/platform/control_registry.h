// The window's controls under the names of the window design ("Frame1",
// "Command10(3)", "OpenNew"), so that the shell's caption pass and the wiring
// of later features can reach them by name.
#pragma once

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vz::platform {

class ControlRegistry {
 public:
  void Add(const QString& name, QWidget* widget);
  void Add(const QString& name, QAction* action);

  QWidget* Widget(const QString& name) const;
  QAction* Action(const QString& name) const;
  QList<QString> WidgetNames() const { return widgets_.keys(); }
  QList<QString> ActionNames() const { return actions_.keys(); }

 private:
  QHash<QString, QPointer<QWidget>> widgets_;
  QHash<QString, QPointer<QAction>> actions_;
};

// "Command10" and 3 make "Command10(3)".
QString IndexedName(const char* base, int index);

}  // namespace vz::platform
