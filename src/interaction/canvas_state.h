// The state every canvas tool shares: the current tool, what the press hit,
// the drag in progress and the hover markers on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "interaction/tool_codes.h"
#include "model/drawing.h"

namespace vz {

class DrawingSurface;

// What lies under a point; every field 0 means nothing.
struct HitResult {
  std::int16_t VertexIndex = 0;
  std::int16_t EdgeIndex = 0;
  std::int16_t ShapeIndex = 0;
  std::int16_t GroupIndex = 0;
  std::int16_t LabelIndex = 0;
  std::int16_t OnPicture = 0;
  std::int16_t NameIndex = 0;

  bool operator==(const HitResult&) const = default;
};

// The whole that tool 58's first press picked, waiting for the part: a shape
// by position, or the temporary group's shape members by id.
struct ShareWhole {
  bool Picked = false;
  std::int16_t ShapeIndex = 0;
  std::vector<std::int16_t> Members;
};

struct CanvasState {
  ToolCode Tool = kToolNone;
  ToolCode PreviousTool = kToolNone;
  DragModeCode DragMode = kDragNone;
  std::int16_t ClickCount = 0;
  HitResult Hit;
  HitResult LastHit;
  std::int16_t DesignatedShape = 0;
  std::int16_t DesignatedGroup = 0;
  std::int16_t DesignatedLabel = 0;
  bool TempGroupActive = false;
  ShapeGroup ActiveGroup;
  Drawing GroupAtStart;
  ShapeGroup RotationCopies;
  bool SnapMarkerShown = false;
  Vertex SnapPoint;  // its Mark holds a snap state: read it with SnapStateOf
  bool EdgeMarkerShown = false;
  Segment MarkedEdge;
  bool PictureFrameShown = false;
  Vertex DragStart;
  Vertex DragLast;
  // A press started a drag whose release has not come yet, and where the
  // pointer stood at the last press or move: a press or double click that
  // comes before that release ends the drag there.
  bool ReleasePending = false;
  Vertex DragPoint;
  // The point of the last press as the pointer gave it, before the grid snap
  // and the snap marker: the transformation drags measure from it.
  Vertex PressPoint;
  Vertex Pivot;
  Shape ShapeAtPress;
  Shape WorkShape;
  std::int16_t FirstShapeIndex = 0;
  std::int16_t FirstGroupIndex = 0;
  std::int16_t NamingVertex = 0;
  std::int16_t EditLabelIndex = 0;
  std::int16_t EdgeFrom = 0;
  std::int16_t EdgeTo = 0;
  std::vector<Vertex> CutPath;
  bool CutAlongShape = false;
  float StartAngle = 0;
  float PictureScaleAtPress = 0;
  ShareWhole PickedWhole;
};

// The snap state of a marked point: 0 a vertex or no snap, 1 a Cartesian
// grid node, 2 a polar one. The point's Mark carries it, as a vertex record
// is all the marker keeps; a figure must never take it over as a vertex mark.
inline std::int16_t SnapStateOf(const Vertex& point) { return point.Mark; }
inline void SetSnapState(Vertex& point, std::int16_t state) { point.Mark = state; }

// Every field back to its start value, except PreviousTool: the Shift-repeat
// of the next press must still know which tool the finished operation used.
// The surface, when given, returns to copy mode with solid fill and lines.
void ResetCanvasState(CanvasState& state, DrawingSurface* surface);

// The end of a committed drag: clears the work records, the group, the
// designation, the markers' flags, the drag mode and the tool, but keeps Hit
// and the remaining fields.
void EndDrag(CanvasState& state, DrawingSurface* surface);

// The canvas's drawing settings back to normal drawing.
void RestoreCopyMode(DrawingSurface* surface);

}  // namespace vz
