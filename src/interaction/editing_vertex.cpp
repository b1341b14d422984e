// The modify tool (41): a click on an edge, or on an end of a polyline,
// adds a vertex there and drags it at once; a press on a vertex drags it; a
// right click on a vertex deletes it. The default pointer's right-button
// vertex drag ends the same way.
#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "geometry/link_edit.h"
#include "geometry/piece_tools.h"
#include "geometry/vertex_edit.h"
#include "interaction/editing_handlers.h"
#include "interaction/editing_tools.h"
#include "render/drawing_surface.h"
#include "texts/show_message.h"

namespace vz {

namespace {

bool MayBeModified(const Shape& shape) {
  return shape.Kind != kCuboid && shape.Kind != kCylinder && shape.Kind < kMirrorOffset;
}

void DeleteVertexAt(CanvasSession& session, int index, int vertex) {
  Drawing& d = session.CurrentDrawing;
  const Shape smaller = DeleteVertex(d.Shapes[index], vertex);
  if (smaller.Vertices.empty()) {
    // Fewer than two points is no figure: it goes, with what was made from it.
    DeleteShapeLinked(d, index);
  } else {
    StoreWithLinks(session, index, smaller);
  }
  FinishChange(session);
  RunDoubleClickHandler(session);
}

// Where a left press adds a vertex: after edge j when an edge is hit, after
// the last or before the first point when a polyline's end is hit; -1 when
// the press adds none.
int InsertionPoint(const Shape& shape, const HitResult& hit) {
  if (hit.EdgeIndex > 0) return hit.EdgeIndex;
  if (shape.Kind != kPolyline || hit.VertexIndex == 0) return -1;
  if (hit.VertexIndex == shape.VertexCount) return shape.VertexCount;
  if (hit.VertexIndex == 1) return 0;
  return -1;
}

void InsertVertexAtPress(CanvasSession& session, int index, int j, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const Shape& shape = d.Shapes[index];
  const int n = PointCount(shape);
  if (j > n) return;
  st.DragStart = shape.Vertices[j];
  st.DragLast = shape.Vertices[j == n ? 1 : j + 1];
  // An edge takes the point of itself level with the press. Beyond a
  // polyline's end there is no edge to take it from; the vertex starts under
  // the pointer, where the drag's first move would put it anyway.
  Vertex added = st.Hit.EdgeIndex > 0 ? PointOnEdge(st.DragStart, st.DragLast, point)
                                      : MakePoint(point.X, point.Y);
  added.Mark = st.DragLast.Mark;
  StoreWithLinks(session, index, InsertVertex(shape, added, j));
  RedrawCanvas(session);
  st.Hit.VertexIndex = static_cast<std::int16_t>(j + 1);
}

}  // namespace

void PressModifyTool(CanvasSession& session, int button, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int index = st.Hit.ShapeIndex;
  const Shape* shape = ShapeAtIndex(d, index);
  if (shape == nullptr) {
    st.Tool = kToolNone;
    return;
  }
  if (!MayBeModified(*shape)) {
    ShowMessage(VoiceOf(session), kOnlyPolygonsChangeMessage);
    ResetWithoutRedraw(session);
    return;
  }
  st.WorkShape = *shape;
  if (IsLocked(*shape)) {
    RefuseLockedShape(session);
    return;
  }
  if (button != kButtonLeft) {
    if (st.Hit.VertexIndex > 0 && st.Hit.VertexIndex <= PointCount(*shape)) {
      DeleteVertexAt(session, index, st.Hit.VertexIndex);
    } else {
      st.Tool = kToolNone;
    }
    return;
  }
  if (const int j = InsertionPoint(*shape, st.Hit); j >= 0)
    InsertVertexAtPress(session, index, j, point);
  const Shape* now = ShapeAtIndex(d, index);
  if (now == nullptr || st.Hit.VertexIndex < 1 || st.Hit.VertexIndex > PointCount(*now)) return;
  st.DragStart = now->Vertices[st.Hit.VertexIndex];
  st.DragLast = st.DragStart;
  if (session.Surface != nullptr) session.Surface->SetLineStyle(kLineSolid);
  st.DragMode = kDragVertex;
}

// The vertex snaps to grid nodes but not to other vertices: no hover runs
// during this drag.
bool DragVertex(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  Shape* shape = ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex);
  const int vertex = st.Hit.VertexIndex;
  if (shape == nullptr || vertex < 1 || vertex > PointCount(*shape)) return true;
  XorShapeOutline(session, *shape);
  Shape moved = *shape;
  moved.Vertices[vertex].X = point.X;
  moved.Vertices[vertex].Y = point.Y;
  XorShapeOutline(session, moved);
  StoreWithLinks(session, st.Hit.ShapeIndex, moved);
  return true;
}

void ReleaseVertex(CanvasSession& session, int, KeyMode, const Vertex&) {
  RunDoubleClickHandler(session);
  FinishDrag(session);
}

}  // namespace vz
