// The rows of the text tables, kept apart from the lookups so that each table
// lives in a data-like file of its own.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"

namespace vz {

struct MessageEntry {
  int Number;
  const char* Simplified;
  const char* Traditional;
  int Style;
};

struct UiStringEntry {
  int Number;
  const char* Simplified;
  const char* Traditional;
  bool TitlePrefix;  // the text follows AppTitle()
};

enum class CaptionKind { Caption, Tooltip };

struct CaptionEntry {
  ControlRef Control;
  CaptionKind Kind;
  std::string Simplified;
  std::string Traditional;
};

struct HelpEntry {
  int Key;
  std::vector<std::string> Simplified;  // title line first; "" is an empty line
  std::vector<std::string> Traditional;
};

const std::vector<MessageEntry>& MessageTable();
const std::vector<UiStringEntry>& UiStringTable();
// In the order the caption pass writes them: menu and frame captions, then
// tooltips.
const std::vector<CaptionEntry>& CaptionTable();
// Tooltips of controls outside the design's caption table.
const std::vector<CaptionEntry>& FixedTooltips();
const std::vector<HelpEntry>& HelpTable();

}  // namespace vz
