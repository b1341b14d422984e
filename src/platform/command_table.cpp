/*
 * Keeps one entry per window command, holding its control, its handler and its availability, and
 * keeps the control's enabled state equal to having a handler and being available. The constructor
 * adds every menu item that is not itself a menu and every control whose widget is a button.
 * Triggering or clicking calls Run, which checks the entry again. Bind, Unbind and SetAvailable
 * update the entry and then the control's enabled state.
 */
#include "platform/command_table.h"

#include <QAbstractButton>

namespace vz::platform {

namespace {

// The menus that hold items; they open, they do not command.
bool IsMenu(MenuItem item) {
  switch (item) {
    case MenuItem::File_Menu:
    case MenuItem::Edit_Menu:
    case MenuItem::Measure:
    case MenuItem::Help:
    case MenuItem::RHW:
    case MenuItem::TF:
      return true;
    default:
      return false;
  }
}

}  // namespace

CommandTable::CommandTable(const WindowControls& controls, QObject* parent) : QObject(parent) {
  for (ControlRef control : AllControls()) {
    if (control.kind() == ControlRef::Kind::Menu) {
      // Menu items are found as actions; the menus that open others are not added, so the table
      // never disables them.
      if (!IsMenu(control.menuItem())) Add(control, controls.Action(control.menuItem()));
    } else if (qobject_cast<QAbstractButton*>(controls.Widget(control)) != nullptr) {
      Add(control, controls.Widget(control));
    }
  }
}

void CommandTable::Add(ControlRef command, QObject* control) {
  // A missing control adds no entry, so a later Bind on that command does nothing.
  if (control == nullptr) return;
  Entry& entry = entries_[command];
  entry.Control = control;
  // The lambda captures the command, not the entry, so Run looks the entry up afresh at each
  // click.
  const auto run = [this, command] { Run(command); };
  if (auto* action = qobject_cast<QAction*>(control)) {
    connect(action, &QAction::triggered, this, run);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    connect(button, &QAbstractButton::clicked, this, run);
  }
  ShowEnabling(entry);
}

void CommandTable::Bind(ControlRef command, std::function<void()> handler) {
  const auto found = entries_.find(command);
  if (found == entries_.end()) return;
  found->second.Handler = std::move(handler);
  ShowEnabling(found->second);
}

void CommandTable::Unbind(ControlRef command) { Bind(command, nullptr); }

bool CommandTable::IsBound(ControlRef command) const {
  const auto found = entries_.find(command);
  return found != entries_.end() && static_cast<bool>(found->second.Handler);
}

void CommandTable::SetAvailable(ControlRef command, bool available) {
  const auto found = entries_.find(command);
  // An unchanged value returns early and leaves the control untouched.
  if (found == entries_.end() || found->second.Available == available) return;
  found->second.Available = available;
  ShowEnabling(found->second);
}

bool CommandTable::Run(ControlRef command) {
  const auto found = entries_.find(command);
  if (found == entries_.end() || !found->second.Handler || !found->second.Available) return false;
  // The handler may rebind this very command; run a copy.
  const std::function<void()> handler = found->second.Handler;
  handler();
  return true;
}

void CommandTable::ShowEnabling(const Entry& entry) const {
  // A std::function is true only while it holds a target, so Unbind's nullptr handler disables the
  // control.
  const bool enabled = entry.Handler && entry.Available;
  if (auto* action = qobject_cast<QAction*>(entry.Control.data())) {
    action->setEnabled(enabled);
  } else if (auto* widget = qobject_cast<QWidget*>(entry.Control.data())) {
    widget->setEnabled(enabled);
  }
}

}  // namespace vz::platform
