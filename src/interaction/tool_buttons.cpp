// What each tool button, and the menu items that choose tools, do.
#include "interaction/tool_buttons.h"

#include "interaction/hover_markers.h"
#include "interaction/lesson_measure_press.h"
#include "model/action_log.h"
#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

struct ButtonEntry {
  ToolCode Tool;  // kToolNone for the buttons with an action of their own
  int Help;
  const char* TraditionalTip;
  const char* SimplifiedTip;
};

// Indexed by button number.
constexpr ButtonEntry kButtons[kToolButtonCount] = {
    {kToolNone, 0, "背景格線", "背景格线"},
    {kToolUniformScale, 1, "相似縮放", "相似缩放"},
    {kToolVerticalScale, 2, "上下縮放", "上下缩放"},
    {kToolDelete, 3, "清除圖案", "清除图案"},
    {kToolFrame, 4, "框圖", "框图"},
    {kToolHorizontalScale, 5, "左右縮放", "左右缩放"},
    {kToolDesignate, 6, "指定", "指定"},
    {kToolCopy, 7, "複製", "复制"},
    {kToolPolygon, 8, "作多邊形", "作多边形"},
    {kToolScissors, 9, "剪刀", "剪刀"},
    {kToolNone, 10, "清除", "清除"},
    {kToolModify, 11, "修改圖形", "修改图形"},
    {kToolSymmetry, 12, "作對稱圖形", "作对称图形"},
    {kToolPolyline, 13, "作折線", "作折线"},
    {kToolUngroup, 14, "組合/ 解除組合", "组合/ 解除组合"},
    {kToolRectangle, 15, "作矩形", "作矩形"},
    {kToolCircle, 16, "作圓", "作圆"},
    {kToolRegularPolygon, 17, "作正多邊形", "作正多边形"},
    {kToolVerticalShear, 30, "上下切變", "上下切变"},
    {kToolHorizontalShear, 31, "左右切變", "左右切变"},
    {kToolCuboid, 32, "作立方體", "作立方体"},
    {kToolCylinder, 33, "作圓柱體", "作圆柱体"},
    {kToolText, 34, "文字", "文字"},
    {kToolFlipUpsideDown, 25, "上下翻轉", "上下翻转"},
    {kToolFlipLeftRight, 26, "左右翻轉", "左右翻转"},
    {kToolToTop, 27, "推到頂層", "推到顶层"},
    {kToolToBottom, 28, "推到底層", "推到底层"},
    {kToolRotationCentre, 42, "設定旋轉中心", "设定旋转中心"},
    {kToolRotate, 43, "旋轉", "旋转"},
    {kToolObliqueScale, 44, "斜向縮放", "斜向缩放"},
    {kToolEdgeHorizontal, 45, "水平放置", "水平放置"},
    {kToolEdgeVertical, 46, "垂直放置", "垂直放置"},
    {kToolLock, 47, "鎖定", "锁定"},
};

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
  if (button < 0 || button >= kToolButtonCount) return -1;
  return kButtons[button].Help;
}

ToolCode ButtonTool(int button) {
  if (button < 0 || button >= kToolButtonCount) return kToolNone;
  return kButtons[button].Tool;
}

int ButtonOfTool(ToolCode tool) {
  if (tool == kToolNone) return -1;
  for (int button = 0; button < kToolButtonCount; ++button)
    if (kButtons[button].Tool == tool) return button;
  return -1;
}

std::string ToolTooltip(Script script, int button) {
  if (button < 0 || button >= kToolButtonCount) return {};
  return script == Script::Traditional ? kButtons[button].TraditionalTip
                                       : kButtons[button].SimplifiedTip;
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
      state.Tool = kButtons[button].Tool;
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
      state.Tool = kButtons[button].Tool;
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
  if (tool < kToolMeasureSegment || tool > kToolMeasureShare) return;
  session.MeasureTableShown = true;
  session.State.Tool = tool;
  session.State.PickedWhole = ShareWhole{};
  ShowLessonMeasureHelp(session, tool);
  if (tool == kToolMeasureAngle) session.State.ClickCount = 0;
}

void SelectPickColor(CanvasSession& session) { session.State.Tool = kToolPickColor; }

}  // namespace vz
