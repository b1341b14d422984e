// Every text the user reads, in simplified and traditional Chinese, looked up
// by number so that callers never depend on the wording.
#pragma once

#include <string>

#include "texts/host.h"
#include "texts/script.h"

namespace vz {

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

// Help text `key` composed line by line, each line followed by LineBreak();
// empty for a key outside the table.
std::string HelpText(Script script, int key);

}  // namespace vz
