// Placeholders for the tools whose work lies outside the construction tools;
// they are filled in as those tools are built.
#include "interaction/pending_tools.h"

namespace vz {

void PressEditingTool(CanvasSession&, int, int, const Vertex&) {}
void PressTextTool(CanvasSession&, const Vertex&) {}
void PressTransformTool(CanvasSession&, int, int, const Vertex&) {}
void PressScissorsTool(CanvasSession&, int, int, const Vertex&) {}
void MoveEditingDrag(CanvasSession&, int, int, const Vertex&) {}
void ReleaseEditingDrag(CanvasSession&, int, int, const Vertex&) {}
void FinishFrameSelection(CanvasSession&) {}
bool DoubleClickDefaultPointer(CanvasSession&) { return false; }
void DoubleClickScissors(CanvasSession&) {}

}  // namespace vz
