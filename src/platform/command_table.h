// The window's commands: menu items and command buttons, each run by the
// handler the feature that owns it binds. A command is enabled exactly while
// a handler is bound and its state allows it (Undo with something to undo),
// so a control whose feature is not built yet shows disabled instead of
// silently doing nothing, and building the feature means binding a handler.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "platform/window_controls.h"

namespace vz::platform {

class CommandTable : public QObject {
  Q_OBJECT

 public:
  // Every menu item (not the menus themselves) and every button of the
  // window becomes a command, disabled until bound.
  explicit CommandTable(const WindowControls& controls, QObject* parent = nullptr);

  // Runs `handler` when the command is triggered or clicked; replaces an
  // earlier handler. A control that is not a command is ignored.
  void Bind(ControlRef command, std::function<void()> handler);
  void Unbind(ControlRef command);
  bool IsBound(ControlRef command) const;

  // The command's own state: a bound command is enabled only while it is
  // available. Commands start available.
  void SetAvailable(ControlRef command, bool available);

  // Runs the command's handler as a click would; false when none is bound
  // or the command is not available.
  bool Run(ControlRef command);

 private:
  struct Entry {
    QPointer<QObject> Control;
    std::function<void()> Handler;
    bool Available = true;
  };
  void Add(ControlRef command, QObject* control);
  void ShowEnabling(const Entry& entry) const;

  std::map<ControlRef, Entry> entries_;
};

}  // namespace vz::platform
