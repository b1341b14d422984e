// Normalising, hit testing, recording and dispatching the canvas events.
#include "interaction/pointer_machine.h"

#include <cmath>

#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/construction_tools.h"
#include "interaction/drag_modes.h"
#include "interaction/editing_handlers.h"
#include "interaction/hover_markers.h"
#include "interaction/lesson_measure_press.h"
#include "interaction/replay_values.h"
#include "interaction/scissors_tool.h"
#include "interaction/tool_endings.h"
#include "interaction/tool_table.h"
#include "model/action_log.h"
#include "render/drawing_surface.h"
#include "render/grid.h"

namespace vz {

namespace {

constexpr float kMarkerSlack = 0.05f;  // units the pointer may stray from a marker

bool Playing(const CanvasSession& s) { return s.AnimationState == kAnimationPlaying; }

// The user's events and the player's copies of them run the same handlers:
// the user's are ignored while playing, the player's act only then, and the
// player's points are taken as recorded.
enum class Source { User, Player };

bool Accepts(const CanvasSession& s, Source source) {
  return source == Source::User ? !Playing(s) : Playing(s);
}

// Marks the session as replaying for the duration of one replayed event.
class ReplayScope {
 public:
  ReplayScope(CanvasSession& s, Source source) : replay_(s.Replay), was_(s.Replay.Active) {
    replay_.Active = source == Source::Player;
  }
  ~ReplayScope() { replay_.Active = was_; }
  ReplayScope(const ReplayScope&) = delete;
  ReplayScope& operator=(const ReplayScope&) = delete;

 private:
  ReplayContext& replay_;
  bool was_;
};

SnappedPoint Normalise(const CanvasSession& s, float x, float y, bool clamp) {
  if (s.Replay.Active) return {MakePoint(x, y), 0};
  if (clamp) {
    const UnitPoint c = ClampToView(s.View, x, y);
    x = c.X;
    y = c.Y;
  }
  if (s.Grid.GridMode == kGridCartesian || s.Grid.GridMode == kGridPolar)
    return SnapToGrid(s.Grid.GridMode, s.View, x, y);
  return {MakePoint(x, y), kGridNone};
}

// The fixed group under a press becomes the temporary group the press works
// on, with copies of its members as they are now.
void TakeGroupAtPress(CanvasSession& session) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  if (st.Hit.GroupIndex > ItemCount(d.GroupCount, d.Groups)) return;
  const ShapeGroup& group = d.Groups[st.Hit.GroupIndex];
  st.ActiveGroup = group;
  Drawing start = MakeBlankDrawing();
  start.Groups.push_back(group);
  start.GroupCount = 1;
  const int members = ItemCount(group.MemberCount, group.Members);
  start.Shapes.resize(static_cast<size_t>(members) + 1);
  start.ShapeCount = static_cast<std::int16_t>(members);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) {
      for (int l = 1; l <= ItemCount(d.LabelCount, d.Labels); ++l)
        if (d.Labels[l].Id == LabelIdOf(member)) {
          start.Labels.push_back(d.Labels[l]);
          ++start.LabelCount;
          break;
        }
      continue;
    }
    if (const Shape* shape = ShapeAtIndex(d, FindShape(d, member))) start.Shapes[m] = *shape;
  }
  st.GroupAtStart = std::move(start);
  st.TempGroupActive = true;
}

void MarkerUpkeep(CanvasSession& session, const SnappedPoint& p) {
  CanvasState& st = session.State;
  if (st.SnapMarkerShown && (p.SnapState != SnapStateOf(st.SnapPoint) ||
                             Distance(p.Point, st.SnapPoint) > kMarkerSlack)) {
    ToggleSnapMarker(session);
    st.SnapPoint = Vertex{};
  }
  if (st.EdgeMarkerShown &&
      DistToSeg(p.Point, st.MarkedEdge.From, st.MarkedEdge.To) > kMarkerSlack) {
    ToggleEdgeMarker(session);
    st.MarkedEdge = Segment{};
  }
}

// Hover feedback: the marker of the first thing under the pointer.
void Hover(CanvasSession& session, SnappedPoint& p) {
  CanvasState& st = session.State;
  const HitResult h = HitTestShowingNames(session, p.Point);
  st.LastHit = h;
  st.Hit.OnPicture = h.OnPicture;
  st.Hit.NameIndex = h.NameIndex;
  const Drawing& d = session.CurrentDrawing;
  const Shape* shape = ShapeAtIndex(d, h.ShapeIndex);

  if (shape != nullptr && h.VertexIndex > 0 && !st.SnapMarkerShown &&
      h.VertexIndex < static_cast<int>(shape->Vertices.size())) {
    st.SnapPoint = shape->Vertices[h.VertexIndex];
    ToggleSnapMarker(session);
    p.Point = st.SnapPoint;
    if (st.EdgeMarkerShown) ToggleEdgeMarker(session);
  } else if (p.SnapState == kGridNone && shape != nullptr && h.EdgeIndex > 0 &&
             !st.EdgeMarkerShown) {
    st.MarkedEdge = EdgeOf(*shape, h.EdgeIndex);
    ToggleEdgeMarker(session);
  } else if (p.SnapState != kGridNone && p.SnapState == session.Grid.GridMode &&
             !st.SnapMarkerShown) {
    st.SnapPoint = p.Point;
    SetSnapState(st.SnapPoint, p.SnapState);
    ToggleSnapMarker(session);
    if (st.EdgeMarkerShown && st.DragMode != kDragPath) ToggleEdgeMarker(session);
  } else {
    if (h.OnPicture == 0) session.Picture.FrameHeldBack = false;
    const bool frame = h.OnPicture != 0 && !session.Picture.FrameHeldBack;
    if (frame != st.PictureFrameShown) TogglePictureFrame(session);
  }
}

void ShowCoordinates(CanvasSession& session, const Vertex& p) {
  session.Readout =
      UpdatePointerReadout(session.Grid, p.X, p.Y, session.FinePrecision ? "#0.000" : "#0.0");
}

}  // namespace

namespace {

void Press(CanvasSession& session, Source source, int button, int shift, float x, float y) {
  HideParameterLists(session.Lists);
  if (!Accepts(session, source)) return;
  const ReplayScope scope(session, source);
  EndInterruptedDrag(session, button, KeyMode(shift));
  CanvasState& st = session.State;
  const SnappedPoint snapped = Normalise(session, x, y, false);
  st.DragPoint = snapped.Point;
  st.PressPoint = MakePoint(x, y);
  st.Hit = HitTestShowingNames(session, snapped.Point);
  st.LastHit = st.Hit;

  if (st.Tool == kToolNone && shift == kShiftKey) {
    st.Tool = st.PreviousTool;
  } else {
    st.PreviousTool = st.Tool;
  }
  const ToolRow* tool = RowOfTool(st.Tool);
  // Another tool between tool 58's two presses drops the whole it picked.
  if (st.Tool != kToolMeasureShare) st.PickedWhole = ShareWhole{};
  if (source == Source::User)
    AppendLogLine(
        session,
        FormatLogLine(LogPress{
            st.Tool, button, shift, snapped.Point.X, snapped.Point.Y,
            RecordedValueOf(session, tool != nullptr ? tool->PressValue : RecordedValue::None)}));

  if (st.Hit.GroupIndex > 0 && !st.TempGroupActive &&
      (st.Hit.LabelIndex > 0 || (st.Hit.ShapeIndex > 0 && button == kButtonLeft)))
    TakeGroupAtPress(session);

  Vertex p = snapped.Point;
  if (st.SnapMarkerShown) p = st.SnapPoint;
  // A code no row knows (a hand-made log may set any) ignores the press.
  if (tool != nullptr && tool->Press != nullptr) tool->Press(session, button, KeyMode(shift), p);
  st.ReleasePending = st.DragMode != kDragNone;
  ClearEndedDesignation(session);
}

void Move(CanvasSession& session, Source source, int button, int shift, float x, float y) {
  if (!Accepts(session, source)) return;
  const ReplayScope scope(session, source);
  CanvasState& st = session.State;
  session.Links.Visited.clear();
  SnappedPoint p = Normalise(session, x, y, true);
  st.DragPoint = p.Point;
  if (source == Source::User && st.DragMode != kDragNone)
    AppendLogLine(session, FormatLogLine(LogMove{button, shift, p.Point.X, p.Point.Y}));
  MarkerUpkeep(session, p);

  const DragModeHandlers* drag = DragModeRow(st.DragMode);
  if (st.Tool != kToolFrame) {
    if (st.Tool == kToolPickColor && session.Surface != nullptr)
      session.Palette.SwatchColor = session.Surface->ReadPixel(p.Point.X, p.Point.Y);
    if (drag != nullptr && drag->Hover) Hover(session, p);
    if (drag != nullptr && drag->PausedByFrameTool && drag->Move != nullptr)
      drag->Move(session, button, KeyMode(shift), p.Point);
  }
  if (drag != nullptr && !drag->PausedByFrameTool && drag->Move != nullptr &&
      !drag->Move(session, button, KeyMode(shift), p.Point))
    return;

  if (session.Measurements.RowCount > 0)
    RefreshRows(session.Measurements, session.CurrentDrawing, session.MeasureStrings);
  ShowCoordinates(session, p.Point);
}

}  // namespace

void OnPress(CanvasSession& session, int button, int shift, float x, float y) {
  Press(session, Source::User, button, shift, x, y);
}
void OnMove(CanvasSession& session, int button, int shift, float x, float y) {
  Move(session, Source::User, button, shift, x, y);
}
void ReplayPress(CanvasSession& session, int button, int shift, float x, float y) {
  Press(session, Source::Player, button, shift, x, y);
}
void ReplayMove(CanvasSession& session, int button, int shift, float x, float y) {
  Move(session, Source::Player, button, shift, x, y);
}

void HoverAfterRelease(CanvasSession& session, float x, float y) {
  if (Playing(session)) return;
  SnappedPoint p = Normalise(session, x, y, true);
  MarkerUpkeep(session, p);
  const DragModeHandlers* drag = DragModeRow(session.State.DragMode);
  if (session.State.Tool != kToolFrame && drag != nullptr && drag->Hover) Hover(session, p);
}

void CommitDrag(CanvasSession& session) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int index = st.Hit.ShapeIndex;
  if (ShapeAtIndex(d, index) != nullptr && !st.WorkShape.Vertices.empty()) {
    d.Shapes[index] = st.WorkShape;
    PropagationContext& links = LinkPropagation(session);
    links.Visited.clear();
    UpdateDependents(d, d.Shapes[index], links);
  }
  FinishDrag(session);
  RedrawCanvas(session);
  EndDrag(st, session.Surface);
}

void EndInterruptedDrag(CanvasSession& session, int button, KeyMode keys) {
  // The player's drags end the player's way (its circles, its double clicks).
  const ReplayScope scope(session, Playing(session) ? Source::Player : Source::User);
  const DragModeCode mode = session.State.DragMode;
  if (!session.State.ReleasePending) return;
  session.State.ReleasePending = false;
  // A path under construction waits for its next press or its double click:
  // neither interrupts it.
  if (mode == kDragNone || mode == kDragPath) return;
  const DragModeHandlers* drag = DragModeRow(mode);
  if (drag == nullptr) return;
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawCopy);
  if (drag->Release != nullptr) drag->Release(session, button, keys, session.State.DragPoint);
  // Whatever the release left behind, the next event starts afresh.
  if (session.State.DragMode == mode) EndDrag(session.State, session.Surface);
  // What lies under the point the drag ended at, as the hover step after a
  // release finds it: a double click acts on that.
  session.State.LastHit = HitTestShowingNames(session, session.State.DragPoint);
}

namespace {

void Release(CanvasSession& session, Source source, int button, int shift, float x, float y) {
  if (!Accepts(session, source)) return;
  const ReplayScope scope(session, source);
  CanvasState& st = session.State;
  st.ReleasePending = false;
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawCopy);
  const SnappedPoint p = Normalise(session, x, y, true);
  if (source == Source::User) {
    const ToolRow* tool = RowOfTool(st.Tool);
    const std::optional<double> value =
        RecordedValueOf(session, tool != nullptr ? tool->ReleaseValue : RecordedValue::None);
    AppendLogLine(session,
                  FormatLogLine(LogRelease{st.Tool, button, shift, p.Point.X, p.Point.Y, value}));
  }

  const DragModeHandlers* drag = DragModeRow(st.DragMode);
  if (drag != nullptr && drag->Release != nullptr)
    drag->Release(session, button, KeyMode(shift), p.Point);
  ClearEndedDesignation(session);
  // The window runs the hover step after every release; the player has no
  // window to do it, and a recorded double click needs what it finds there.
  // It shows no marker: no recorded move would take it away again before
  // the next press, which would then start from the stale marker.
  if (source == Source::Player) st.LastHit = HitTestShowingNames(session, p.Point);
}

void DoubleClick(CanvasSession& session, Source source) {
  if (!Accepts(session, source)) return;
  const ReplayScope scope(session, source);
  if (source == Source::User) AppendLogLine(session, FormatLogLine(LogDoubleClick{}));
  EndInterruptedDrag(session, kButtonLeft, kNoKey);
  CanvasState& st = session.State;
  if (session.Surface != nullptr) {
    session.Surface->SetDrawMode(kDrawCopy);
    session.Surface->SetBackColor(session.CurrentDrawing.BackColor);
  }
  st.Hit.ShapeIndex = st.LastHit.ShapeIndex;
  st.Hit.VertexIndex = st.LastHit.VertexIndex;
  if (const ToolRow* row = RowOfTool(st.Tool); row != nullptr && row->DoubleClick != nullptr &&
                                               row->DoubleClick(session)) {
    ClearEndedDesignation(session);
    return;  // the name editor stays open
  }
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

}  // namespace

void OnRelease(CanvasSession& session, int button, int shift, float x, float y) {
  Release(session, Source::User, button, shift, x, y);
}
void OnDoubleClick(CanvasSession& session) { DoubleClick(session, Source::User); }
void ReplayRelease(CanvasSession& session, int button, int shift, float x, float y) {
  Release(session, Source::Player, button, shift, x, y);
}
void ReplayDoubleClick(CanvasSession& session) { DoubleClick(session, Source::Player); }

namespace {

// Esc drops a half-drawn polygon, polyline, free cut or rubber band: nothing
// is added and nothing is marked changed. The action log has no line for
// it, so while recording the key does nothing; a replay would otherwise go
// on to build what the user dropped.
void AbandonFigure(CanvasSession& session) {
  if (session.AnimationState == kAnimationRecording || Playing(session)) return;
  const DragModeCode mode = session.State.DragMode;
  if (mode != kDragPath && mode != kDragRubberBand) return;
  RedrawCanvas(session);  // wipes the rubber lines and the markers
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace

void OnKey(CanvasSession& session, int code) {
  constexpr int kCtrlC = 3;
  constexpr int kEscape = 27;
  if (code == kEscape) {
    if (DropShareWhole(session)) return;
    AbandonFigure(session);
    return;
  }
  CanvasState& st = session.State;
  if (code != kCtrlC || st.Tool > 0 || !st.TempGroupActive) return;
  if (session.Hooks.CopyGroupToClipboard) session.Hooks.CopyGroupToClipboard();
  ResetCanvasState(st, session.Surface);
  ClearEndedDesignation(session);
}

}  // namespace vz
