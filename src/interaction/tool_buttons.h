// The tool palette's 33 buttons, the measurement menu and the canvas's Ctrl+C:
// everything that chooses the canvas tool outside the canvas itself.
#pragma once

#include "interaction/canvas_session.h"
#include "interaction/tool_choices.h"
#include "interaction/tool_table.h"

namespace vz {

// Left click on tool button 0..32: the lists close, a drag ends, and the
// button's row chooses its tool (tool_choices.h).
void SelectTool(CanvasSession& session, int button);

// Right press on a tool button: its help text; the tool stays.
void ShowToolHelp(CanvasSession& session, int button);
int ToolHelpText(int button);  // -1 for a button that does not exist

// The Measure menu's tool items: C_DistnOf2Pnt .. C_Radio (tools 50..55),
// the lesson measurements (56..58) and EraseX (59).
void SelectMeasureTool(CanvasSession& session, ToolCode tool);

// The colour-pick button Command9.
void SelectPickColor(CanvasSession& session);

// The tool button 0..32 chooses (kToolNone for the grid and clear buttons),
// and the button that chooses a tool, -1 for tools no button chooses.
ToolCode ButtonTool(int button);
int ButtonOfTool(ToolCode tool);

// Tooltip of a button in the given script.
std::string ToolTooltip(Script script, int button);

}  // namespace vz
