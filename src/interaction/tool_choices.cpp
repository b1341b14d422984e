// The Choose steps of the palette's buttons.
#include "interaction/tool_choices.h"

#include "model/action_log.h"
#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

// Without a surface the line style is not set, and the choose step goes on regardless.
void SetCanvasLineStyle(CanvasSession& session, int style) {
  if (session.Surface != nullptr) session.Surface->SetLineStyle(style);
}

}  // namespace

// The group line is logged first and the band goes back to solid. The undo snapshot and the
// modified flag follow only when AddGroup answers above zero. The redraw and the reset come last,
// so the state is idle once the fixed group is drawn.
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

// The code is ignored and no tool is chosen. True lets the hover markers be erased.
bool CycleGrid(CanvasSession& session, ToolCode) {
  NextGridMode(session.Grid);
  RedrawCanvas(session);
  return true;
}

bool ChooseNewPattern(CanvasSession& session, ToolCode) {
  // Without the window's NewPattern hook the canvas is cleared here.
  if (session.Hooks.NewPattern) {
    session.Hooks.NewPattern();
  } else {
    ClearCanvasCommand(session);
  }
  return true;
}

bool ChooseFrame(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  SetCanvasLineStyle(session, kLineDot);
  return true;
}

bool ChooseDesignate(CanvasSession& session, ToolCode code) {
  // With a temporary group the current tool stays as it was.
  if (session.State.TempGroupActive) {
    if (session.Hooks.CopyGroupToClipboard) session.Hooks.CopyGroupToClipboard();
    return false;  // the snap marker's flag is left as it was
  }
  session.State.Tool = code;
  return true;
}

bool ChooseNewPath(CanvasSession& session, ToolCode code) {
  CanvasState& state = session.State;
  state.Tool = code;
  // Clearing the click count and the work shape keeps a half-built path from an earlier tool out
  // of the new polygon.
  state.ClickCount = 0;
  state.WorkShape = Shape{};
  return true;
}

bool ChooseScissors(CanvasSession& session, ToolCode code) {
  CanvasState& state = session.State;
  state.Tool = code;
  ShowParameterList(session.Lists.Cuts, kCutsRowFreeCut);
  state.ClickCount = 0;
  state.WorkShape = Shape{};
  return true;
}

bool ChooseModify(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  session.State.WorkShape = Shape{};
  return true;
}

bool ChooseTwoClickTool(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  session.State.ClickCount = 0;
  return true;
}

bool ChoosePolyline(CanvasSession& session, ToolCode code) {
  CanvasState& state = session.State;
  // With the symmetry tool (40) current this gives kToolInert (382), whose row has no press;
  // otherwise kToolPolyline (381). ClickCount and WorkShape are left alone, so a polygon under way
  // goes on.
  state.Tool = state.Tool == kToolSymmetry ? kToolInert : code;
  return true;
}

bool ChooseGroupButton(CanvasSession& session, ToolCode code) {
  if (session.State.TempGroupActive) {
    // FixTemporaryGroup resets the canvas state itself, so the tool is not set on this path.
    FixTemporaryGroup(session);
  } else {
    session.State.Tool = code;
  }
  return true;
}

bool ChooseWithSolidLine(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  SetCanvasLineStyle(session, kLineSolid);
  return true;
}

bool ChooseRegularPolygon(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  ShowParameterList(session.Lists.Sides, kSidesRowOfThree);
  SetCanvasLineStyle(session, kLineSolid);
  return true;
}

bool ChooseText(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  ShowParameterList(session.Lists.Sizes, kSizesRowOf14);
  return true;
}

bool ChooseRotate(CanvasSession& session, ToolCode code) {
  session.State.Tool = code;
  ShowParameterList(session.Lists.Angles, kAnglesRowOf90);
  SetCanvasLineStyle(session, kLineSolid);
  return true;
}

}  // namespace vz
