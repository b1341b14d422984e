// Which tools already do their work on the canvas. A tool whose press still
// reaches a placeholder (pending_tools.h) is not built; the window keeps the
// buttons and menu items that choose it disabled. Whoever builds a tool takes
// its code off the list in tool_availability.cpp, and its button comes alive.
#pragma once

#include "interaction/tool_codes.h"

namespace vz {

bool ToolIsBuilt(ToolCode tool);

// Whether tool button 0..32 does anything yet: the grid and clear buttons
// always do, the others when the tool they choose is built.
bool ToolButtonIsBuilt(int button);

}  // namespace vz
