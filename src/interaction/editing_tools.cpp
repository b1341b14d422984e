// The steps the editing tools share.
#include "interaction/editing_tools.h"

#include <unordered_map>

#include "interaction/editing_handlers.h"
#include "interaction/hover_markers.h"
#include "interaction/pointer_machine.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"
#include "render/xor_outline.h"
#include "texts/show_message.h"

namespace vz {

// The reset goes through ResetWithoutRedraw, so any hover marker is erased along with the state;
// the message comes from the session's voice, and callers simply return afterwards.
void RefuseLockedShape(CanvasSession& session) {
  ShowMessage(VoiceOf(session), kLockedMessage);
  ResetWithoutRedraw(session);
}

// The markers are erased first, while session.State still holds their shown flags, snap point and
// marked edge, which EraseHoverMarkers reads to draw each one again in XOR.
void ResetWithoutRedraw(CanvasSession& session) {
  EraseHoverMarkers(session);
  ResetCanvasState(session.State, session.Surface);
}

void RunDoubleClickHandler(CanvasSession& session) {
  // The handler records "B,1;", and the player replays that line next: run
  // here as well, the player would end the edit twice, the second time on
  // whatever lies under the release point.
  if (!session.Replay.Active) OnDoubleClick(session);
}

void XorShapeOutline(CanvasSession& session, const Shape& shape) {
  // With no surface nothing is drawn, so paired calls stay balanced either way.
  if (session.Surface != nullptr) XorOutline(*session.Surface, shape, session.XorColor);
}

void StoreWithLinks(CanvasSession& session, int index, const Shape& shape) {
  Drawing& d = session.CurrentDrawing;
  // An index ShapeAtIndex rejects stores nothing and moves no dependent.
  Shape* stored = ShapeAtIndex(d, index);
  if (stored == nullptr) return;
  *stored = shape;
  // Dependents are updated from the stored shape after the assignment, so they follow the new
  // geometry; LinkPropagation(session) decides how they are propagated.
  UpdateDependents(d, *stored, LinkPropagation(session));
}

std::vector<int> MemberShapeIndices(const Drawing& drawing, const ShapeGroup& group,
                                    bool movableOnly) {
  std::vector<int> indices;
  const int members = ItemCount(group.MemberCount, group.Members);
  if (members == 0) return indices;
  // The last shape with an id wins, as the id lookup answers.
  std::unordered_map<std::int16_t, int> byId;
  const int shapes = ItemCount(drawing.ShapeCount, drawing.Shapes);
  byId.reserve(static_cast<size_t>(shapes));
  // Id 0 is never indexed, so a member id 0 is never found; if shapes 2 and 5 both carry id 7, the
  // map keeps 5.
  for (int i = 1; i <= shapes; ++i)
    if (drawing.Shapes[i].Id != 0) byId[drawing.Shapes[i].Id] = i;
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    // Results follow member order. A member with no matching shape is dropped silently, and a
    // member listed twice yields its index twice.
    if (IsLabelMember(member)) continue;
    const auto found = byId.find(static_cast<std::int16_t>(member));
    if (found == byId.end()) continue;
    if (movableOnly && drawing.Shapes[found->second].Kind >= kMirrorOffset) continue;
    indices.push_back(found->second);
  }
  return indices;
}

void HighlightGroupMembers(CanvasSession& session, const ShapeGroup& group) {
  if (session.Surface == nullptr) return;
  DrawingSurface& s = *session.Surface;
  const Drawing& d = session.CurrentDrawing;
  const int members = ItemCount(group.MemberCount, group.Members);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) {
      DrawLabel(s, d, FindLabel(d, LabelIdOf(member)), kGroupLabelColor);
    } else if (const Shape* shape = ShapeAtIndex(d, FindShape(d, member))) {
      // The highlight fill is derived from each shape's own fill colour.
      DrawShape(s, *shape, GroupHighlightFill(shape->FillColor));
    }
  }
}

}  // namespace vz
