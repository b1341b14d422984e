/*
 * Decides whether a Ctrl key combination types one of the text tool's symbols. Letters are given
 * as control codes 1..26, and a code has a symbol only when UI string kFirstSymbolString + code is
 * non-empty in the current script. SymbolKeyCode checks Ctrl and the symbol first, then lets Alt
 * override the File-command exclusion, while Shift blocks the symbol.
 */
#include "texts/symbol_keys.h"

#include "texts/ui_string_numbers.h"

namespace vz {

namespace {

// Codes outside 1..26 are rejected before the lookup, so no number outside the symbol range is
// ever looked up.
bool HasSymbol(Script script, int code) {
  return code >= 1 && code <= 26 && !UiText(script, kFirstSymbolString + code).empty();
}

}  // namespace

bool IsFileCommandLetter(int code) {
  // Control codes count letters from A = 1, so kSave = 19, kOpen = 15, kPrint = 16 and kExit = 17.
  constexpr int kSave = 'S' - 'A' + 1;
  constexpr int kOpen = 'O' - 'A' + 1;
  constexpr int kPrint = 'P' - 'A' + 1;
  constexpr int kExit = 'Q' - 'A' + 1;
  return code == kSave || code == kOpen || code == kPrint || code == kExit;
}

int SymbolKeyCode(Script script, int code, bool ctrl, bool alt, bool shift) {
  if (!ctrl || !HasSymbol(script, code)) return 0;
  // Alt is tested before Shift and the File letters, so Ctrl+Alt+S gives 19 even with Shift held,
  // while Ctrl+S and Ctrl+Shift+A give 0.
  if (alt) return code;
  if (shift || IsFileCommandLetter(code)) return 0;
  return code;
}

std::string SymbolText(Script script, int code) {
  return code >= 1 && code <= 26 ? UiText(script, kFirstSymbolString + code) : std::string();
}

std::vector<int> SymbolCodes(Script script) {
  std::vector<int> codes;
  // The scan runs in ascending code order, so the result comes back in letter order.
  for (int code = 1; code <= 26; ++code)
    if (HasSymbol(script, code)) codes.push_back(code);
  return codes;
}

}  // namespace vz
