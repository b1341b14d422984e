// Every text the user reads, in simplified and traditional Chinese, looked up
// by number so that callers never depend on the wording.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/host.h"
#include "shell/shell_view.h"

namespace vz {

// Which script the interface speaks. The settings file and the language menu
// choose it; everything not explicitly traditional is simplified.
enum class Script { Simplified, Traditional };

// Title of every message box and prefix of the dialog titles.
const std::string& AppTitle();

// Separator of the lines of every multi-line text.
const std::string& LineBreak();

// Message n of the table, or an empty string when n is not in it.
std::string MessageText(Script script, int number);

// Button and icon style the table gives message n (48 when n is unknown).
int MessageStyle(int number);

// UI string n, or an empty string when n is not in the table.
std::string UiText(Script script, int number);

// Shows prefix + message n + suffix in a box titled AppTitle() with the
// table's style and answers the pressed button (kResultOk, kResultYes, ...).
int ShowMessage(Host& host, Script script, int number, const std::string& prefix = "",
                const std::string& suffix = "");

// As ShowMessage, for callers that need a style other than the table's (a
// run-time error's own text with number 0, for example).
int ShowMessageStyled(Host& host, Script script, int number, int style,
                      const std::string& prefix = "", const std::string& suffix = "");

// The caption the caption pass gives the control (a menu item, a frame), for
// windows outside the main window that speak of the same things; empty
// when the control has none.
std::string CaptionText(Script script, ControlRef control);

// Help text `key` composed line by line, each line followed by LineBreak();
// empty for a key outside the table.
std::string HelpText(Script script, int key);

// The help key a right-button press on the control shows, or -1 when the
// control has no help.
int HelpKeyForControl(ControlRef control);

// Rows of the angle list List3 and the division list List4.
std::vector<std::string> AngleListRows();
std::vector<std::string> DivisionListRows();

// Writes every caption, tooltip and list row in the script, then help 100.
void ApplyCaptions(ShellView& view, Script script);

// Composes help text `key` into the help box.
void ShowHelp(ShellView& view, Script script, int key);

}  // namespace vz
