// Placeholders for the tools whose work lies outside the construction tools;
// they are filled in as those tools are built.
#include "interaction/pending_tools.h"

namespace vz {

void PressTransformTool(CanvasSession&, int, int, const Vertex&) {}
void PressScissorsTool(CanvasSession&, int, int, const Vertex&) {}

bool DragShapeShear(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragShapeScale(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragPictureScale(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleasePictureScale(CanvasSession&, int, int, const Vertex&) {}
bool DragGroupShear(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragGroupScale(CanvasSession&, int, int, const Vertex&) { return true; }

void DoubleClickScissors(CanvasSession&) {}

}  // namespace vz
