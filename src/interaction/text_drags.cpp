// The text tool's press, and the text box dragged with a label (mode 10) or
// a vertex name (mode 22).
#include "geometry/coordinate.h"
#include "geometry/transform.h"
#include "interaction/editing_handlers.h"
#include "interaction/replay_values.h"
#include "interaction/text_commit.h"
#include "interaction/text_editor.h"
#include "model/vertex_name.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

void EditorMoved(CanvasSession& session) {
  if (session.Hooks.EditorChanged) session.Hooks.EditorChanged();
}

// A label dragged out of a fixed group takes the group along: its shapes
// and its other labels move by the drag.
bool MoveGroupWithLabel(CanvasSession& session, const Vertex& release) {
  CanvasState& st = session.State;
  const ShapeGroup& group = st.ActiveGroup;
  // An empty group or a zero offset moves nothing and returns false, so the following commit is
  // not forced to be an undo step.
  const int members = ItemCount(group.MemberCount, group.Members);
  if (members == 0) return false;
  Drawing& d = session.CurrentDrawing;
  const Vertex from = st.DragStart;
  // The offset runs from the drag start to the release; it is computed in double and stored as
  // float.
  const float dx = static_cast<float>(double(release.X) - from.X);
  const float dy = static_cast<float>(double(release.Y) - from.Y);
  if (dx == 0 && dy == 0) return false;
  // The dragged label itself is skipped below, because the box's commit places it. draggedId stays
  // -1 when the edit index is out of range.
  int draggedId = -1;
  if (st.Text.EditLabelIndex >= 1 && st.Text.EditLabelIndex <= ItemCount(d.LabelCount, d.Labels))
    draggedId = d.Labels[st.Text.EditLabelIndex].Id;
  PropagationContext& links = LinkPropagation(session);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) {
      if (LabelIdOf(member) == draggedId) continue;
      const int index = FindLabel(d, LabelIdOf(member));
      // A member whose lookup returns 0 no longer exists and is skipped; shapes get the same check
      // below.
      if (index == 0) continue;
      TextLabel& label = d.Labels[index];
      label.Left = static_cast<float>(double(label.Left) + dx);
      label.Top = static_cast<float>(double(label.Top) + dy);
      continue;
    }
    const int index = FindShape(d, member);
    if (index == 0) continue;
    // Each moved shape passes its change on to linked dependants through the session's propagation
    // context.
    d.Shapes[index] = TranslateShape(d.Shapes[index], from, release);
    UpdateDependents(d, d.Shapes[index], links);
  }
  return true;
}

}  // namespace

void PressTextTool(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  // The tool is dropped at once, so each press is a single use. The box height is size/14, so size
  // 21 gives 1.5.
  st.Tool = kToolNone;
  const int size = FontSizeForPress(session);
  TextEditorBox& box = session.Editor;
  box.FontSize = static_cast<float>(size);
  box.Height = static_cast<float>(size) / 14.0f;
  box.BackColor =
      session.Surface != nullptr ? session.Surface->BackColor() : session.CurrentDrawing.BackColor;

  Drawing& d = session.CurrentDrawing;
  const int hit = st.Hit.LabelIndex;
  if (hit < 1 || hit > ItemCount(d.LabelCount, d.Labels)) {
    OpenLabelEditorNew(session, point);
    return;
  }
  // On a label the tool only resizes it.
  TextLabel& label = d.Labels[hit];
  const TextLabel before = label;
  label.FontSize = static_cast<std::int16_t>(size);
  label.Width = LabelWidth(session, label.Text, size);
  // An undo snapshot and the modified flag follow only if size or width actually changed, so
  // pressing again at the same size makes no undo step.
  if (!(label == before)) {
    TakeSnapshot(session);
    session.Modified = true;
  }
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

bool DragLabelBox(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  TextEditorBox& box = session.Editor;
  // The box moves by the step since the last drag event, and that point becomes the new last
  // point, so the steps add up over the drag.
  box.Left = static_cast<float>(double(box.Left) + (double(point.X) - st.DragLast.X));
  box.Top = static_cast<float>(double(box.Top) + (double(point.Y) - st.DragLast.Y));
  st.DragLast = MakePoint(point.X, point.Y);
  EditorMoved(session);
  return true;
}

void ReleaseLabelBox(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const bool groupMoved = MoveGroupWithLabel(session, point);
  // The commit runs only when a label is the edit target. groupMoved makes it an undo step even if
  // the label itself is unchanged.
  if (session.State.Text.EditLabelIndex >= 1) CommitText(session, groupMoved);
}

bool DragNameBox(CanvasSession& session, int, KeyMode, const Vertex& point) {
  const CanvasState& st = session.State;
  TextEditorBox& box = session.Editor;
  // Unlike the label drag, the box is placed at its start corner (Pivot) plus the whole offset
  // since the press, because DragLast is not updated here.
  box.Left = static_cast<float>(double(st.Pivot.X) + (double(point.X) - st.DragLast.X));
  box.Top = static_cast<float>(double(st.Pivot.Y) + (double(point.Y) - st.DragLast.Y));
  EditorMoved(session);
  return true;
}

void ReleaseNameBox(CanvasSession& session, int, KeyMode, const Vertex&) {
  const CanvasState& st = session.State;
  TextEditorBox& box = session.Editor;
  bool moved = false;
  if (Shape* shape = ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex);
      shape != nullptr && st.Hit.NameIndex >= 1 && st.Hit.NameIndex <= PointCount(*shape)) {
    Vertex& v = shape->Vertices[st.Hit.NameIndex];
    v.Name = VertexNameText(box.Text, box.Left - v.X, box.Top - v.Y);
    // moved compares the box against its start corner, so a press and release in the same place is
    // no change.
    moved = box.Left != st.Pivot.X || box.Top != st.Pivot.Y;
  }
  // The commit that follows writes the text line of the drag; with the box
  // empty it adds no label.
  box.Text.clear();
  box.Caret = 0;
  CommitText(session, moved);
}

}  // namespace vz
