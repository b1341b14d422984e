// Placeholders for the tools whose work lies outside the construction tools;
// they are filled in as those tools are built.
#include "interaction/pending_tools.h"

#include "interaction/picture_drags.h"

namespace vz {

// The picture steps of the two presses are built already: a press on the
// background picture alone moves it (tool 0) or resizes it (tool 31).
void PressEditingTool(CanvasSession& session, int, int, const Vertex& point) {
  if (session.State.Tool == kToolNone && session.State.Hit.OnPicture != 0)
    BeginPictureMove(session, point);
}
void PressTextTool(CanvasSession&, const Vertex&) {}
void PressTransformTool(CanvasSession& session, int, int, const Vertex& point) {
  if (session.State.Tool == kToolUniformScale && !session.State.TempGroupActive &&
      session.State.Hit.OnPicture != 0)
    BeginPictureScale(session, point);
}
void PressScissorsTool(CanvasSession&, int, int, const Vertex&) {}

bool DragShapeMove(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragShapeTurn(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragLabelBox(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseLabelBox(CanvasSession&, int, int, const Vertex&) {}
bool DragEdge(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragNameBox(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseNameBox(CanvasSession&, int, int, const Vertex&) {}
bool DragVertex(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseVertex(CanvasSession&, int, int, const Vertex&) {}
bool DragGroupMove(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragGroupTurn(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseGroup(CanvasSession&, int, int, const Vertex&) {}

bool DragShapeShear(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragShapeScale(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragGroupShear(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragGroupScale(CanvasSession&, int, int, const Vertex&) { return true; }

void FinishFrameSelection(CanvasSession&) {}
bool DoubleClickDefaultPointer(CanvasSession&) { return false; }
void DoubleClickScissors(CanvasSession&) {}

}  // namespace vz
