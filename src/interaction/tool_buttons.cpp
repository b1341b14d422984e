// What each tool button, and the menu items that choose tools, do.
#include "interaction/tool_buttons.h"

#include "interaction/hover_markers.h"
#include "model/action_log.h"
#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

void SetCanvasLineStyle(CanvasSession& session, int style) {
  if (session.Surface != nullptr) session.Surface->SetLineStyle(style);
}

void CycleGrid(CanvasSession& session) {
  NextGridMode(session.Grid);
  RedrawCanvas(session);
}

}  // namespace

void FixTemporaryGroup(CanvasSession& session) {
  AppendLogLine(session, FormatLogLine(LogGroup{}));
  SetCanvasLineStyle(session, kLineSolid);
  if (AddGroup(session.CurrentDrawing, session.State.ActiveGroup) > 0) {
    TakeSnapshot(session);
    session.Modified = true;
  }
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

int ToolHelpText(int button) {
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? row->Help : -1;
}

ToolCode ButtonTool(int button) {
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? row->Code : kToolNone;
}

int ButtonOfTool(ToolCode tool) {
  const ToolRow* row = tool == kToolNone ? nullptr : RowOfTool(tool);
  return row != nullptr ? row->Button.Slot : -1;
}

std::string ToolTooltip(Script script, int button) {
  const ToolRow* row = RowOfSlot(button);
  return row != nullptr ? UiText(script, row->Tip) : std::string();
}

void SelectTool(CanvasSession& session, int button) {
  if (button < 0 || button >= kToolButtonCount) return;
  CanvasState& state = session.State;
  HideParameterLists(session.Lists);
  state.DragMode = kDragNone;
  switch (button) {
    case 0:
      CycleGrid(session);
      break;
    case 4:
      state.Tool = kToolFrame;
      SetCanvasLineStyle(session, kLineDot);
      break;
    case 6:
      if (state.TempGroupActive) {
        if (session.Hooks.CopyGroupToClipboard) session.Hooks.CopyGroupToClipboard();
        return;  // the snap marker's flag is left as it was
      }
      state.Tool = kToolDesignate;
      break;
    case 8:
      state.Tool = kToolPolygon;
      state.ClickCount = 0;
      state.WorkShape = Shape{};
      break;
    case 9:
      state.Tool = kToolScissors;
      ShowParameterList(session.Lists.Cuts, kCutsRowFreeCut);
      state.ClickCount = 0;
      state.WorkShape = Shape{};
      break;
    case 10:
      if (session.Hooks.NewPattern) {
        session.Hooks.NewPattern();
      } else {
        ClearCanvasCommand(session);
      }
      break;
    case 11:
      state.Tool = kToolModify;
      state.WorkShape = Shape{};
      break;
    case 12:
      state.Tool = kToolSymmetry;
      state.ClickCount = 0;
      break;
    case 13:
      state.Tool = state.Tool == kToolSymmetry ? kToolInert : kToolPolyline;
      break;
    case 14:
      if (state.TempGroupActive) {
        FixTemporaryGroup(session);
      } else {
        state.Tool = kToolUngroup;
      }
      break;
    case 15:
    case 16:
      state.Tool = ButtonTool(button);
      SetCanvasLineStyle(session, kLineSolid);
      break;
    case 17:
      state.Tool = kToolRegularPolygon;
      ShowParameterList(session.Lists.Sides, kSidesRowOfThree);
      SetCanvasLineStyle(session, kLineSolid);
      break;
    case 22:
      state.Tool = kToolText;
      ShowParameterList(session.Lists.Sizes, kSizesRowOf14);
      break;
    case 27:
      state.Tool = kToolRotationCentre;
      state.ClickCount = 0;
      break;
    case 28:
      state.Tool = kToolRotate;
      ShowParameterList(session.Lists.Angles, kAnglesRowOf90);
      SetCanvasLineStyle(session, kLineSolid);
      break;
    default:
      state.Tool = ButtonTool(button);
      break;
  }
  // Clearing only the flag would leave the marker on the canvas as a ghost.
  EraseHoverMarkers(session);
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
  if (tool < kToolMeasureSegment || tool > kToolMeasureCircle) return;
  session.MeasureTableShown = true;
  session.State.Tool = tool;
  if (tool == kToolMeasureAngle) session.State.ClickCount = 0;
}

void SelectPickColor(CanvasSession& session) { session.State.Tool = kToolPickColor; }

}  // namespace vz
