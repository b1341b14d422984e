// What each tool button, and the menu items that choose tools, do.
#include "interaction/tool_buttons.h"

#include "interaction/hover_markers.h"
#include "interaction/lesson_measure_press.h"

namespace vz {

int ToolHelpText(int button) {
  // Every button lookup goes through RowOfSlot. An unknown slot gives -1 here, kToolNone in
  // ButtonTool and an empty tooltip in ToolTooltip.
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? row->Help : -1;
}

ToolCode ButtonTool(int button) {
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? row->Code : kToolNone;
}

int ButtonOfTool(ToolCode tool) {
  // kToolNone has no button and returns -1 without a row lookup.
  const ToolRow* row = tool == kToolNone ? nullptr : RowOfTool(tool);
  return row != nullptr ? row->Button.Slot : -1;
}

std::string ToolTooltip(Script script, int button) {
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? UiText(script, row->Tip) : std::string();
}

void SelectTool(CanvasSession& session, int button) {
  const ToolRow* row = RowOfSlot(button);
  if (row == nullptr) return;
  // Any choice hides the parameter lists and cancels a drag first. A row's own Choose handler
  // takes the place of the plain tool assignment and decides whether the hover markers are erased.
  HideParameterLists(session.Lists);
  session.State.DragMode = kDragNone;
  bool eraseMarkers = true;
  if (row->Choose != nullptr) {
    eraseMarkers = row->Choose(session, row->Code);
  } else {
    session.State.Tool = row->Code;
  }
  // Clearing only the flag would leave the marker on the canvas as a ghost.
  if (eraseMarkers) EraseHoverMarkers(session);
}

void ShowToolHelp(CanvasSession& session, int button) {
  const int help = ToolHelpText(button);
  if (help >= 0 && session.Hooks.ShowHelp) session.Hooks.ShowHelp(help);
}

void SelectMeasureTool(CanvasSession& session, ToolCode tool) {
  if (tool == kToolEraseMeasurement) {
    session.State.Tool = tool;
    return;
  }
  // Erase-measurement only sets the tool, and codes outside the measure range are ignored. The
  // others show the measure table, reset the picked share and show the lesson help.
  if (tool < kToolMeasureSegment || tool > kToolMeasureShare) return;
  session.MeasureTableShown = true;
  session.State.Tool = tool;
  session.State.PickedWhole = ShareWhole{};
  ShowLessonMeasureHelp(session, tool);
  // Only the angle measure restarts the click count.
  if (tool == kToolMeasureAngle) session.State.ClickCount = 0;
}

void SelectPickColor(CanvasSession& session) { session.State.Tool = kToolPickColor; }

}  // namespace vz
