// The default pointer (tool 0): moving and turning shapes and groups,
// dragging an edge or a vertex with the right button, opening the text box
// on labels and names, and its double click.
#include "geometry/coordinate.h"
#include "geometry/drag_rotation.h"
#include "geometry/piece_tools.h"
#include "geometry/transform.h"
#include "interaction/background_picture.h"
#include "interaction/canvas_hit.h"
#include "interaction/editing_tools.h"
#include "interaction/editing_handlers.h"
#include "interaction/picture_drags.h"
#include "interaction/text_editor.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"

namespace vz {

namespace {

// Left button: move or turn the shape, or the group the press is on.
void StartMoveOrTurn(CanvasSession& session, const Shape* shape) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  const HitResult& hit = st.Hit;
  // Each one-shape step is computed from this snapshot and DragStart, not from the last preview,
  // so steps do not pile up rounding. A press on no shape stores an empty shape.
  st.Drag.ShapeAtPress = shape != nullptr ? *shape : Shape{};
  st.WorkShape = st.Drag.ShapeAtPress;
  st.DragStart = st.PressPoint;
  if (shape != nullptr && !st.TempGroupActive) {
    // The designated shape is moved wherever it is grabbed.
    if (hit.VertexIndex > 0 && hit.ShapeIndex != st.DesignatedShape) {
      // Without the shape that holds its centre the turn keeps the last pivot.
      if (const auto centre = RotationCentre(d, *shape)) st.Pivot = *centre;
      st.DragMode = kDragRotateShape;
    } else {
      st.DragMode = kDragMoveShape;
    }
  } else if (hit.VertexIndex == 0 || (hit.GroupIndex > 0 && hit.GroupIndex == st.DesignatedGroup)) {
    st.DragMode = kDragGroupMove;
  } else {
    if (const auto centre = GroupRotationCentre(d, st.ActiveGroup)) st.Pivot = *centre;
    st.DragMode = kDragGroupRotate;
  }
  st.TempGroupActive = false;
  // The XOR outlines of the drag are drawn solid.
  if (session.Surface != nullptr) session.Surface->SetLineStyle(kLineSolid);
}

void StartEdgeDrag(CanvasSession& session, const Shape& shape, const Vertex& point) {
  CanvasState& st = session.State;
  const int n = OutlineVertexCount(shape);
  const int from = st.Hit.EdgeIndex;
  if (from < 1 || from > n) return;
  st.Drag.ShapeAtPress = shape;
  st.WorkShape = shape;
  st.Drag.EdgeFrom = static_cast<std::int16_t>(from);
  // The edge runs from its own number to the next vertex, wrapping at the end: with 4 vertices,
  // edge 4 joins vertex 4 to vertex 1.
  st.Drag.EdgeTo = static_cast<std::int16_t>(from == n ? 1 : from + 1);
  st.DragStart = shape.Vertices[st.Drag.EdgeFrom];
  st.DragLast = shape.Vertices[st.Drag.EdgeTo];
  // Both endpoints as they were and the press point are kept, so DragEdge can shift each endpoint
  // by the pointer's offset from the press.
  st.Pivot = MakePoint(point.X, point.Y);
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawXor);
  st.DragMode = kDragEdge;
}

void StartVertexDrag(CanvasSession& session, const Shape& shape) {
  CanvasState& st = session.State;
  // The caller ensures VertexIndex is above 0; an index past the point count starts no drag. The
  // tool becomes Modify for the drag.
  if (st.Hit.VertexIndex > PointCount(shape)) return;
  st.Drag.ShapeAtPress = shape;
  st.WorkShape = shape;
  st.DragStart = shape.Vertices[st.Hit.VertexIndex];
  st.DragLast = st.DragStart;
  st.Tool = kToolModify;
  st.DragMode = kDragVertex;
}

// One step of a one-shape drag: the old outline goes, the new one shows, and
// the drawing holds the new shape with its linked copies following.
void PreviewShape(CanvasSession& session, Shape next) {
  CanvasState& st = session.State;
  // The first XOR erases the previous outline and the second draws the new one; swapping the order
  // would leave stale outlines on the canvas.
  XorShapeOutline(session, st.WorkShape);
  st.WorkShape = std::move(next);
  XorShapeOutline(session, st.WorkShape);
  StoreWithLinks(session, st.Hit.ShapeIndex, st.WorkShape);
}

Vertex Offset(const Vertex& base, const Vertex& to, const Vertex& from) {
  // Returns base plus (to minus from), computed in double: base (2,3), to (10,5) and from (8,4)
  // give (4,4).
  return MakePoint(double(base.X) + (double(to.X) - from.X),
                   double(base.Y) + (double(to.Y) - from.Y));
}

void MoveVertexTo(Shape& shape, int index, const Vertex& at) {
  // Out-of-range indices are ignored. Only X and Y are copied, so the vertex keeps its mark and
  // other fields.
  if (index < 1 || index > PointCount(shape)) return;
  shape.Vertices[index].X = at.X;
  shape.Vertices[index].Y = at.Y;
}

// One step of a group drag: each movable member shape moves from its place
// now, and the step's end is where the next one starts.
template <typename Step>
void GroupStep(CanvasSession& session, const Vertex& point, Step step) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  // Unlike the one-shape drags, each step moves the members from where they are now. The step's
  // end becomes the next step's start, so each move adds only the pointer's latest offset. The
  // shapes that depend on each member are updated after it moves.
  for (const int index : MemberShapeIndices(d, st.ActiveGroup, true)) {
    XorShapeOutline(session, d.Shapes[index]);
    d.Shapes[index] = step(d.Shapes[index]);
    XorShapeOutline(session, d.Shapes[index]);
    UpdateDependents(d, d.Shapes[index], LinkPropagation(session));
  }
  st.DragStart = MakePoint(point.X, point.Y);
}

}  // namespace

void PressDefaultPointer(CanvasSession& session, int button, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  const HitResult hit = st.Hit;

  // The left button opens the label editor in place; the right button draws the label in the
  // picked colour and starts dragging it.
  if (hit.LabelIndex > 0) {
    const bool drag = button == kButtonRight;
    OpenLabelEditor(session, hit.LabelIndex, !drag);
    if (drag) {
      if (session.Surface != nullptr)
        DrawLabel(*session.Surface, d, hit.LabelIndex, kPickedLabelColor);
      st.DragStart = MakePoint(point.X, point.Y);
      st.DragLast = st.DragStart;
      st.DragMode = kDragLabel;
    }
    return;
  }
  if (hit.NameIndex > 0) {
    StartNameDrag(session, hit.ShapeIndex, hit.NameIndex, MakePoint(point.X, point.Y));
    return;
  }
  const Shape* shape = ShapeAtIndex(d, hit.ShapeIndex);
  // Mirror images and rotation copies follow their sources only.
  if (shape != nullptr && shape->Kind >= kMirrorOffset) return;

  if (button == kButtonLeft) {
    StartMoveOrTurn(session, shape);
  } else if (shape != nullptr && hit.VertexIndex == 0 && hit.EdgeIndex > 0) {
    if (IsLocked(*shape)) {
      RefuseLockedShape(session);
      return;
    }
    StartEdgeDrag(session, *shape, point);
  } else if (shape != nullptr && hit.VertexIndex > 0) {
    if (IsLocked(*shape)) {
      RefuseLockedShape(session);
      return;
    }
    StartVertexDrag(session, *shape);
  }
  // Runs after the button branches, and only when the press hit no shape but landed on the
  // picture.
  if (hit.ShapeIndex == 0 && hit.OnPicture != 0) BeginPictureMove(session, point);
}

bool DragShapeMove(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  PreviewShape(session, TranslateShape(st.Drag.ShapeAtPress, st.DragStart, point));
  return true;
}

bool DragShapeTurn(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  PreviewShape(session, RotateShapeByRef(st.Drag.ShapeAtPress, st.Pivot, st.DragStart, point));
  return true;
}

// The edge keeps its direction and its neighbours stretch.
bool DragEdge(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  Shape next = st.Drag.ShapeAtPress;
  MoveVertexTo(next, st.Drag.EdgeFrom, Offset(st.DragStart, point, st.Pivot));
  MoveVertexTo(next, st.Drag.EdgeTo, Offset(st.DragLast, point, st.Pivot));
  PreviewShape(session, std::move(next));
  return true;
}

bool DragGroupMove(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  const Vertex last = st.DragStart;
  Drawing& d = session.CurrentDrawing;
  // The offset is taken from the last step's point: last (5,5) and point (7,4) give dx 2 and dy
  // -1. Labels move here, before GroupStep resets DragStart.
  const float dx = static_cast<float>(double(point.X) - last.X);
  const float dy = static_cast<float>(double(point.Y) - last.Y);
  const int members = ItemCount(st.ActiveGroup.MemberCount, st.ActiveGroup.Members);
  for (int m = 1; m <= members; ++m) {
    const int member = st.ActiveGroup.Members[m];
    if (!IsLabelMember(member)) continue;
    const int index = FindLabel(d, LabelIdOf(member));
    // A label member with no label in the drawing is skipped.
    if (index == 0) continue;
    d.Labels[index].Left = static_cast<float>(double(d.Labels[index].Left) + dx);
    d.Labels[index].Top = static_cast<float>(double(d.Labels[index].Top) + dy);
  }
  GroupStep(session, point, [&](const Shape& shape) { return TranslateShape(shape, last, point); });
  return true;
}

bool DragGroupTurn(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  const Vertex last = st.DragStart;
  const Vertex pivot = st.Pivot;
  GroupStep(session, point,
            [&](const Shape& shape) { return RotateShapeByRef(shape, pivot, last, point); });
  return true;
}

void ReleaseGroup(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  // The copies a group copy dragged away stay together.
  if (st.Tool == kToolCopy) AddGroup(session.CurrentDrawing, st.ActiveGroup);
  FinishDrag(session);
  RedrawCanvas(session);
  // Cleared before the reset.
  st.Hit.LabelIndex = 0;
  ResetCanvasState(st, session.Surface);
}

bool DoubleClickDefaultPointer(CanvasSession& session) {
  const CanvasState& st = session.State;
  Shape* shape = ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex);
  if (shape == nullptr) return false;
  if (st.Hit.VertexIndex > 0) {
    OpenNameEditor(session, st.Hit.ShapeIndex, st.Hit.VertexIndex);
    // Answers whether the editor stayed visible, so the caller skips the redraw only while it is
    // open.
    return session.Editor.Visible;
  }
  const int n = PointCount(*shape);
  if (n < 1) return false;
  // Every vertex takes the opposite of vertex 1's mark: if vertex 1 is marked, all become
  // unmarked, otherwise all become marked, so mixed marks end up uniform. Vertex 1 always changes,
  // so the change is always recorded.
  const std::int16_t mark = shape->Vertices[1].Mark == kVertexMarked ? 0 : kVertexMarked;
  for (int j = 1; j <= n; ++j) shape->Vertices[j].Mark = mark;
  FinishChange(session);
  return false;
}

}  // namespace vz
