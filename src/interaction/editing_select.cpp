// Choosing what the other tools work on and what lives on: the frame
// selection (37), designation (35), copying (36), deletion (33), dissolving
// a fixed group (42) and locking (62).
#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "geometry/link_edit.h"
#include "interaction/background_picture.h"
#include "interaction/canvas_hit.h"
#include "interaction/editing_tools.h"
#include "interaction/group_frame.h"
#include "interaction/editing_handlers.h"
#include "interaction/text_editor.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"

namespace vz {

namespace {

// Shape and group arrays hold exactly their items after a deletion.
void TrimToCounts(Drawing& d) {
  d.Shapes.resize(static_cast<size_t>(ItemCount(d.ShapeCount, d.Shapes)) + 1);
  d.Groups.resize(static_cast<size_t>(ItemCount(d.GroupCount, d.Groups)) + 1);
}

// The temporary group's members become copies of themselves, as the group
// copy drags the copies away from the originals.
void CopyGroupMembers(CanvasSession& session) {
  Drawing& d = session.CurrentDrawing;
  ShapeGroup& group = session.State.ActiveGroup;
  const int members = ItemCount(group.MemberCount, group.Members);
  for (int m = 1; m <= members; ++m) {
    std::int16_t& member = group.Members[m];
    if (IsLabelMember(member)) {
      const int label = FindLabel(d, LabelIdOf(member));
      if (label == 0) continue;
      const int copy = AddLabel(d, d.Labels[label]);
      if (copy != 0) member = LabelMember(d.Labels[copy].Id);
    } else if (const Shape* shape = ShapeAtIndex(d, FindShape(d, member))) {
      const int copy = AddShape(d, DetachedCopy(*shape));
      if (copy != 0) member = d.Shapes[copy].Id;
    }
  }
}

void CopyLabel(CanvasSession& session, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int copy = AddLabel(d, d.Labels[st.Hit.LabelIndex]);
  if (copy == 0) {
    st.Tool = kToolNone;
    return;
  }
  st.Hit.LabelIndex = static_cast<std::int16_t>(copy);
  const float width = d.Labels[copy].Width;
  OpenLabelEditor(session, copy, false);
  // The box takes the copy's own width, not one measured from its text.
  session.Editor.Width = width;
  if (session.Surface != nullptr) DrawLabel(*session.Surface, d, copy, kPickedLabelColor);
  st.DragStart = MakePoint(point.X, point.Y);
  st.DragLast = st.DragStart;
  st.DragMode = kDragLabel;
}

void CopyShape(CanvasSession& session, const Shape& shape) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  Shape copy = DetachedCopy(shape);
  const int index = copy.Vertices.empty() ? 0 : AddShape(d, std::move(copy));
  if (index == 0) {
    st.Tool = kToolNone;
    return;
  }
  st.Drag.ShapeAtPress = d.Shapes[index];
  st.WorkShape = st.Drag.ShapeAtPress;
  st.Hit.ShapeIndex = static_cast<std::int16_t>(index);
  st.DragStart = st.PressPoint;
  if (session.Surface != nullptr) {
    DrawShape(*session.Surface, st.Drag.ShapeAtPress, kCopiedShapeFill);
    session.Surface->SetDrawMode(kDrawXor);
    session.Surface->SetLineStyle(kLineSolid);
  }
  st.DragMode = kDragMoveShape;
}

}  // namespace

void FinishFrameSelection(CanvasSession& session) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  st.ActiveGroup = ShapesInRect(d, st.DragStart, st.DragLast, ViewMapping(ToleranceView(session)));
  const int members = ItemCount(st.ActiveGroup.MemberCount, st.ActiveGroup.Members);
  Drawing start = MakeBlankDrawing();
  start.Shapes.resize(static_cast<size_t>(members) + 1);
  start.ShapeCount = static_cast<std::int16_t>(members);
  for (int m = 1; m <= members; ++m) {
    const int member = st.ActiveGroup.Members[m];
    if (IsLabelMember(member)) continue;
    if (const Shape* shape = ShapeAtIndex(d, FindShape(d, member))) start.Shapes[m] = *shape;
  }
  start.Groups.push_back(st.ActiveGroup);
  start.GroupCount = 1;
  st.GroupAtStart = std::move(start);
  HighlightGroupMembers(session, st.ActiveGroup);
  st.TempGroupActive = true;
  KeepGroupFrame(session, st.DragStart, st.DragLast);
  st.Tool = kToolNone;
}

void PressDesignateTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  const HitResult& hit = st.Hit;
  // A new designation replaces the last one, highlight and all: the library
  // stores the group before the shape, so an old one left standing would
  // be stored instead of the one just chosen.
  st.DesignatedShape = st.DesignatedGroup = st.DesignatedLabel = 0;
  if (session.DesignationShown) RedrawCanvas(session);
  if (hit.GroupIndex > 0 && hit.GroupIndex <= ItemCount(d.GroupCount, d.Groups)) {
    st.DesignatedGroup = hit.GroupIndex;
    HighlightGroupMembers(session, d.Groups[hit.GroupIndex]);
  } else if (const Shape* shape = ShapeAtIndex(d, hit.ShapeIndex)) {
    st.DesignatedShape = hit.ShapeIndex;
    if (session.Surface != nullptr) DrawShape(*session.Surface, *shape, kPickedShapeFill);
  } else if (hit.LabelIndex > 0) {
    st.DesignatedLabel = hit.LabelIndex;
    if (session.Surface != nullptr)
      DrawLabel(*session.Surface, d, hit.LabelIndex, kPickedLabelColor);
  }
  session.DesignationShown =
      st.DesignatedShape > 0 || st.DesignatedGroup > 0 || st.DesignatedLabel > 0;
  st.Tool = kToolNone;
}

void PressCopyTool(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  st.DragStart = st.PressPoint;
  if (st.TempGroupActive) {
    CopyGroupMembers(session);
    if (session.Surface != nullptr) {
      session.Surface->SetDrawMode(kDrawXor);
      session.Surface->SetLineStyle(kLineSolid);
    }
    st.DragMode = kDragGroupMove;
    return;
  }
  const Shape* shape = ShapeAtIndex(d, st.Hit.ShapeIndex);
  const bool label =
      st.Hit.LabelIndex > 0 && st.Hit.LabelIndex <= ItemCount(d.LabelCount, d.Labels);
  if (shape == nullptr && !label) {
    st.Tool = kToolNone;
  } else if (shape == nullptr) {
    CopyLabel(session, point);
  } else {
    CopyShape(session, *shape);
  }
}

void PressDeleteTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const HitResult& hit = st.Hit;
  if (st.TempGroupActive && ItemCount(st.ActiveGroup.MemberCount, st.ActiveGroup.Members) > 0) {
    DeleteGroupMembersLinked(d, st.ActiveGroup);
  } else if (hit.GroupIndex > 0 && hit.GroupIndex <= ItemCount(d.GroupCount, d.Groups)) {
    DeleteGroupMembersLinked(d, d.Groups[hit.GroupIndex]);
  } else if (ShapeAtIndex(d, hit.ShapeIndex) != nullptr) {
    DeleteShapeLinked(d, hit.ShapeIndex);
  } else if (hit.LabelIndex > 0 && hit.LabelIndex <= ItemCount(d.LabelCount, d.Labels)) {
    RemoveLabelAt(d, hit.LabelIndex);
  } else if (hit.OnPicture != 0) {
    // The picture's file and place are saved with the pattern.
    RemoveBackgroundPicture(session);
    session.Modified = true;
    return;
  } else {
    ResetWithoutRedraw(session);
    return;
  }
  // A group must not keep the id of a deleted object: the next new object
  // gets that id again and would join the group.
  PurgeGroups(d);
  TrimToCounts(d);
  FinishChange(session);
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

void PressUngroupTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int group = st.Hit.GroupIndex;
  st.Tool = kToolNone;
  if (group < 1 || group > ItemCount(d.GroupCount, d.Groups)) return;
  d.Groups.erase(d.Groups.begin() + group);
  d.GroupCount = static_cast<std::int16_t>(d.GroupCount - 1);
  // The press took the group as the temporary one; with the group gone, a
  // later drag on empty canvas must not move its former members.
  st.TempGroupActive = false;
  st.ActiveGroup = ShapeGroup{};
  st.GroupAtStart = Drawing{};
  FinishChange(session);
}

void PressLockTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  Shape* shape = ShapeAtIndex(session.CurrentDrawing, session.State.Hit.ShapeIndex);
  if (shape != nullptr && !shape->Vertices.empty()) {
    std::int16_t& lock = shape->Vertices[0].Aux;
    lock = static_cast<std::int16_t>(1 - lock);
    FinishChange(session);
  }
  ResetWithoutRedraw(session);
}

}  // namespace vz
