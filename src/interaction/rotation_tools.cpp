// Rotation centre, rotation by an angle and edge placement.
#include "interaction/rotation_tools.h"

#include <cmath>
#include <vector>

#include "geometry/edge_placement.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "interaction/canvas_hit.h"
#include "interaction/hover_markers.h"
#include "interaction/replay_values.h"
#include "interaction/tool_endings.h"

namespace vz {

namespace {

// A click closer than this to the origin sets the origin as the centre.
constexpr float kOriginPixels = 2;
constexpr float kCentreOrigin = -1;

// A group holding a shape of a kind above 10 (a rotation copy, or the mirror
// image of anything but a plain polygon) takes no centre.
bool HoldsLinkedCopy(const Drawing& members) {
  for (int i = 1; i <= ItemCount(members.ShapeCount, members.Shapes); ++i)
    if (members.Shapes[i].Kind > 10) return true;
  return false;
}

void AddShapeMembers(const Drawing& d, const ShapeGroup& group, std::vector<int>& indices) {
  for (int m = 1; m <= ItemCount(group.MemberCount, group.Members); ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) continue;
    if (const int index = FindShape(d, member); index != 0) indices.push_back(index);
  }
}

// The shapes the first click chose. A temporary group framed with the frame
// tool is no fixed group, so its own members are the targets.
std::vector<int> CentreTargets(const CanvasSession& session) {
  const CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  std::vector<int> indices;
  if (st.Pick.FirstGroupIndex > 0 && st.Pick.FirstGroupIndex <= ItemCount(d.GroupCount, d.Groups)) {
    AddShapeMembers(d, d.Groups[st.Pick.FirstGroupIndex], indices);
  } else if (ShapeAtIndex(d, st.Pick.FirstShapeIndex) != nullptr) {
    indices.push_back(st.Pick.FirstShapeIndex);
  } else if (st.TempGroupActive) {
    AddShapeMembers(d, st.ActiveGroup, indices);
  }
  return indices;
}

void ChooseCentreTarget(CanvasSession& session) {
  CanvasState& st = session.State;
  if (st.TempGroupActive) {
    if (HoldsLinkedCopy(st.GroupAtStart)) {
      RefuseTarget(session, kChooseShapeMessage);
      return;
    }
    st.Pick.FirstGroupIndex = st.Hit.GroupIndex;
  } else if (ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex) == nullptr) {
    RefuseTarget(session, kChooseShapeMessage);
    return;
  } else {
    st.Pick.FirstShapeIndex = st.Hit.ShapeIndex;
  }
  st.ClickCount = 1;
}

void SetCentre(CanvasSession& session, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  float reference = 0;
  float vertex = 0;
  const Shape* holder = ShapeAtIndex(d, st.Hit.ShapeIndex);
  if (holder != nullptr && st.Hit.VertexIndex > 0) {
    reference = holder->Id;
    vertex = st.Hit.VertexIndex;
  } else if (std::hypot(point.X, point.Y) < PixelsToUnits(ToleranceView(session), kOriginPixels)) {
    reference = kCentreOrigin;
  }
  bool changed = false;
  for (const int index : CentreTargets(session)) {
    Shape& shape = d.Shapes[index];
    if (shape.Vertices.empty()) shape.Vertices.resize(1);
    Vertex& header = shape.Vertices[0];
    changed = changed || header.X != reference || header.Y != vertex;
    header.X = reference;
    header.Y = vertex;
  }
  EraseHoverMarkers(session);
  ResetCanvasState(st, session.Surface);
  if (changed) FinishChange(session);
}

void RedrawAndReset(CanvasSession& session) {
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace

void PressRotationCentre(CanvasSession& session, int, KeyMode, const Vertex& point) {
  if (session.State.ClickCount == 0) {
    ChooseCentreTarget(session);
  } else {
    SetCentre(session, point);
  }
}

void PressRotate(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  if (ShapeAtIndex(d, st.Hit.ShapeIndex) == nullptr) {
    st.Tool = kToolNone;
    return;
  }
  const float degrees = static_cast<float>(RotationAngleForPress(session));
  // The whole canvas is redrawn next, so the links follow without drawing.
  PropagationContext links;
  if (st.TempGroupActive) {
    RotateGroupByAngle(d, st.ActiveGroup, degrees, links);
    // Members share their propagation; a shape linked to two members that
    // both turned must follow the second as well.
    RefreshAllLinks(d);
  } else {
    RotateByAngle(d, st.Hit.ShapeIndex, degrees, links);
  }
  FinishChange(session);
  RedrawAndReset(session);
}

void PressEdgePlacement(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  // Without an edge nothing happens and the tool stays.
  if (ShapeAtIndex(d, st.Hit.ShapeIndex) == nullptr || st.Hit.EdgeIndex < 1) return;
  PropagationContext links;
  const ShapeChanged follow = [&links](Drawing& drawing, int index) {
    // Each turned member carries its own links along, even to a shape it
    // shares with a member turned before it.
    links.Visited.clear();
    const Shape turned = drawing.Shapes[index];
    UpdateDependents(drawing, turned, links);
  };
  if (st.Tool == kToolEdgeHorizontal) {
    PlaceEdgeHorizontal(d, st.Hit.ShapeIndex, st.Hit.EdgeIndex, st.Hit.GroupIndex, follow);
  } else {
    PlaceEdgeVertical(d, st.Hit.ShapeIndex, st.Hit.EdgeIndex, st.Hit.GroupIndex, follow);
  }
  FinishChange(session);
  RedrawAndReset(session);
}

}  // namespace vz
