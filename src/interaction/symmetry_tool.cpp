// Mirror images by two clicks.
#include "interaction/symmetry_tool.h"

#include "geometry/link_edit.h"
#include "interaction/tool_endings.h"

namespace vz {

void PressSymmetry(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const bool shapeHit = ShapeAtIndex(d, st.Hit.ShapeIndex) != nullptr;
  // On the first click the hit shape index is stored even when only the temporary group made the
  // click acceptable.
  if (st.ClickCount == 0) {
    if (!shapeHit && !st.TempGroupActive) {
      RefuseTarget(session, kChooseShapeMessage);
      return;
    }
    st.Pick.FirstShapeIndex = st.Hit.ShapeIndex;
    st.ClickCount = 1;
    return;
  }

  // An axis is an edge with an index above 0 on a hit shape. With the temporary group active, the
  // whole group is mirrored and the first pick is not checked. A refused axis leaves the click
  // count at 1.
  const bool axisHit = shapeHit && st.Hit.EdgeIndex > 0;
  if (st.TempGroupActive && axisHit) {
    MakeGroupMirrorImages(d, st.ActiveGroup, st.Hit.ShapeIndex, st.Hit.EdgeIndex);
  } else if (!axisHit || ShapeAtIndex(d, st.Pick.FirstShapeIndex) == nullptr) {
    RefuseTarget(session, kChooseAxisMessage);
    return;
  } else {
    MakeMirrorImage(d, st.Pick.FirstShapeIndex, st.Hit.ShapeIndex, st.Hit.EdgeIndex);
  }
  FinishChange(session);
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

}  // namespace vz
