// The main window's words: the caption pass over its controls, and the help
// a right-button press on a control shows.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/shell_view.h"
#include "texts/script.h"

namespace vz {

// The caption the caption pass gives the control (a menu item, a frame), for
// windows outside the main window that speak of the same things; empty
// when the control has none.
std::string CaptionText(Script script, ControlRef control);

// The help key a right-button press on the control shows, or -1 when the
// control has no help.
int HelpKeyForControl(ControlRef control);

// Writes every caption, tooltip and list row in the script, then help 100.
void ApplyCaptions(ShellView& view, Script script);

// Composes help text `key` into the help box.
void ShowHelp(ShellView& view, Script script, int key);

}  // namespace vz
