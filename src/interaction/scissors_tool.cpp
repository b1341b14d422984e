// Free cut and equal division with the scissors.
#include "interaction/scissors_tool.h"

#include "geometry/cut_drawing.h"
#include "geometry/divide.h"
#include "geometry/hit_test.h"
#include "interaction/canvas_hit.h"
#include "interaction/fraction_labels.h"
#include "interaction/hover_markers.h"
#include "interaction/replay_values.h"
#include "interaction/tool_endings.h"

namespace vz {

namespace {

// Where a press puts the next point of the cut path: onto the vertex it hit
// (the whole record, name included), onto the edge it hit, or where it is.
Vertex CutPoint(const CanvasSession& session, const Vertex& point) {
  const CanvasState& st = session.State;
  const Shape* shape = ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex);
  if (shape != nullptr && st.Hit.VertexIndex >= 1 && st.Hit.VertexIndex <= PointCount(*shape))
    return shape->Vertices[st.Hit.VertexIndex];
  if (shape != nullptr && st.Hit.EdgeIndex >= 1 && st.Hit.EdgeIndex <= OutlineVertexCount(*shape)) {
    const Segment edge = EdgeOf(*shape, st.Hit.EdgeIndex);
    return PointOnEdge(edge.From, edge.To, point);
  }
  Vertex free = point;
  SetSnapState(free, kGridNone);  // a grid node's snap state is no cut-point mark
  return free;
}

void AddCutPoint(CanvasSession& session, const Vertex& point) {
  CanvasState& st = session.State;
  const Vertex cut = CutPoint(session, point);
  st.ClickCount = static_cast<std::int16_t>(st.ClickCount + 1);
  // A path left over from an abandoned cut is cut back to this one's length.
  st.Cut.CutPath.resize(static_cast<size_t>(st.ClickCount));
  st.Cut.CutPath.back() = cut;
  st.DragStart = cut;
  st.DragLast = cut;
  st.DragMode = kDragPath;
}

void Divide(CanvasSession& session, int parts) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  if (ShapeAtIndex(d, st.Hit.ShapeIndex) == nullptr) {
    EraseHoverMarkers(session);
    ResetCanvasState(st, session.Surface);
    return;
  }
  const Drawing before = d;
  // The whole canvas is redrawn next, so the links follow without drawing.
  PropagationContext links;
  if (const DivideRefusal refusal = DivideShape(d, st.Hit.ShapeIndex, parts, links);
      refusal != kDivisionDone) {
    RefuseTarget(session, refusal == kDivisionLocked ? kLockedMessage : kNotDivisibleMessage);
    return;
  }
  // The shape gave way to its parts at the end of the list (a regular
  // polygon to as many as it has sides). A replayed division leaves its
  // labels to the text lines recorded after it.
  const int made = d.ShapeCount - before.ShapeCount + 1;
  if (session.FractionLabels && !session.Replay.Active && made >= 2)
    AddFractionLabels(session, made);
  if (d != before) FinishChange(session);
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

}  // namespace

void PressScissorsTool(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const int parts = CutPartsForPress(session);
  if (parts == 0) {
    AddCutPoint(session, point);
  } else {
    Divide(session, parts);
  }
}

bool DoubleClickScissors(CanvasSession& session) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const Drawing before = d;
  const LinkRefresh refresh = session.Replay.Active ? LinkRefresh::kNone : LinkRefresh::kAll;
  // The pieces are stored, so they are cut at 100 % whatever the zoom.
  CutAlongPath(d, st.Cut.CutPath, st.Hit.ShapeIndex, ViewMapping(UnzoomedView(session.View)),
               refresh);
  if (d != before) FinishChange(session);
  return false;
}

}  // namespace vz
