// Placeholders for the tools whose work lies outside the construction tools;
// they are filled in as those tools are built.
#include "interaction/pending_tools.h"

namespace vz {

void PressEditingTool(CanvasSession&, int, int, const Vertex&) {}
void PressTextTool(CanvasSession&, const Vertex&) {}

bool DragShapeMove(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragShapeTurn(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragLabelBox(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseLabelBox(CanvasSession&, int, int, const Vertex&) {}
bool DragEdge(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragPicture(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleasePicture(CanvasSession&, int, int, const Vertex&) {}
bool DragNameBox(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseNameBox(CanvasSession&, int, int, const Vertex&) {}
bool DragVertex(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseVertex(CanvasSession&, int, int, const Vertex&) {}
bool DragGroupMove(CanvasSession&, int, int, const Vertex&) { return true; }
bool DragGroupTurn(CanvasSession&, int, int, const Vertex&) { return true; }
void ReleaseGroup(CanvasSession&, int, int, const Vertex&) {}

void FinishFrameSelection(CanvasSession&) {}
bool DoubleClickDefaultPointer(CanvasSession&) { return false; }

}  // namespace vz
