// Resetting the shared canvas state.
#include "interaction/canvas_state.h"

#include "render/drawing_surface.h"

namespace vz {

// Each of the three settings is reset, whatever XOR, no-fill or line style a tool left behind.
void RestoreCopyMode(DrawingSurface* surface) {
  if (surface == nullptr) return;
  surface->SetDrawMode(kDrawCopy);
  surface->SetFillStyle(kFillSolid);
  surface->SetLineStyle(kLineSolid);
}

void ResetCanvasState(CanvasState& state, DrawingSurface* surface) {
  // PreviousTool is read before the whole record is replaced and written back afterwards.
  const ToolCode previous = state.PreviousTool;
  state = CanvasState{};
  state.PreviousTool = previous;
  RestoreCopyMode(surface);
}

// Unlike ResetCanvasState, this keeps Hit, PreviousTool, PressPoint, the cut, pick and text
// records and the picture record.
void EndDrag(CanvasState& state, DrawingSurface* surface) {
  state.WorkShape = Shape{};
  state.Drag = ShapeDrag{};
  state.ActiveGroup = ShapeGroup{};
  state.GroupAtStart = Drawing{};
  state.TempGroupActive = false;
  state.LastHit = HitResult{};
  state.DesignatedShape = state.DesignatedGroup = state.DesignatedLabel = 0;
  state.SnapMarkerShown = false;
  state.EdgeMarkerShown = false;
  state.PictureFrameShown = false;
  state.DragMode = kDragNone;
  state.ClickCount = 0;
  state.Tool = kToolNone;
  RestoreCopyMode(surface);
}

}  // namespace vz
