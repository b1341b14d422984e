// Which keys type the text tool's symbols (UI strings 201..225) in the
// canvas text box and in the note box. Ctrl plus a letter types the symbol
// of that letter's control code (Ctrl+A is 1, "α"), except for the letters
// of the File menu's keys: Ctrl+S saves, Ctrl+O opens, Ctrl+P prints and
// Ctrl+Q exits wherever the caret is, as the menu shows. Ctrl+Alt plus the
// letter types any of the symbols, those four included; Ctrl+Shift plus a
// letter types none (Ctrl+Shift+S saves under a new name).
#pragma once

#include <string>
#include <vector>

#include "texts/text_tables.h"

namespace vz {

// Control code 1..26 of a letter whose Ctrl key is a File menu command.
bool IsFileCommandLetter(int code);

// The control code whose symbol the keys type, or 0 when they type none.
// `code` is the letter's control code (1..26); anything else types none.
int SymbolKeyCode(Script script, int code, bool ctrl, bool alt, bool shift);

// The symbol those keys type (UI string kFirstSymbolString + code); empty
// for a code without one.
std::string SymbolText(Script script, int code);

// The control codes that have a symbol, in letter order: the nineteen of
// the right-click menu's submenu and of help text 34.
std::vector<int> SymbolCodes(Script script);

}  // namespace vz
