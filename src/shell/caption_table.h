// The rows of the caption pass: what the main window's controls say in each
// script, keyed by the controls of the window design.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"

namespace vz {

enum class CaptionKind { Caption, Tooltip };

struct CaptionEntry {
  ControlRef Control;
  CaptionKind Kind;
  std::string Simplified;
  std::string Traditional;
};

// In the order the caption pass writes them: menu and frame captions, then
// tooltips.
const std::vector<CaptionEntry>& CaptionTable();
// Tooltips of controls outside the design's caption table.
const std::vector<CaptionEntry>& FixedTooltips();

}  // namespace vz
