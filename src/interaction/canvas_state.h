// The state every canvas tool shares: the current tool, what the press hit,
// the drag in progress and the hover markers on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "interaction/tool_codes.h"
#include "model/drawing.h"
#include "render/grid.h"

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

// Each gesture keeps what only it reads in a record of its own; the fields
// beside them in CanvasState are the ones every gesture shares. The records
// are plain members rather than alternatives, as some gestures read what an
// earlier one left: a turn without its centre keeps the last pivot, a cut
// trims the path an abandoned cut left behind.

// A one-shape drag: move, turn, edge, vertex, copy, scale and shear.
struct ShapeDrag {
  Shape ShapeAtPress;
  // The dragged edge runs from vertex EdgeFrom to vertex EdgeTo.
  std::int16_t EdgeFrom = 0;
  std::int16_t EdgeTo = 0;
};

// The free cut's points so far (the scissors).
struct FreeCut {
  std::vector<Vertex> CutPath;
};

// What the first click of the rotation centre or the symmetry tool picked.
struct TwoClicks {
  std::int16_t FirstShapeIndex = 0;
  std::int16_t FirstGroupIndex = 0;
};

// Where the text box writes when it commits: the label it edits, or the
// name of vertex NamingVertex of shape NamingShape (both 0: a new label).
struct TextTarget {
  std::int16_t EditLabelIndex = 0;
  std::int16_t NamingShape = 0;
  std::int16_t NamingVertex = 0;
};

// The picture's scale when the corner drag began.
struct PictureResize {
  float PictureScaleAtPress = 0;
};

struct CanvasState {
  // The tool and the press, shared by every gesture.
  ToolCode Tool = kToolNone;
  ToolCode PreviousTool = kToolNone;
  DragModeCode DragMode = kDragNone;
  std::int16_t ClickCount = 0;
  HitResult Hit;
  HitResult LastHit;
  // The point of the last press as the pointer gave it, before the grid snap
  // and the snap marker: the transformation drags and the editing tools
  // measure from it.
  Vertex PressPoint;
  // A press started a drag whose release has not come yet, and where the
  // pointer stood at the last press or move: a press or double click that
  // comes before that release ends the drag there.
  bool ReleasePending = false;
  Vertex DragPoint;

  // The drag's geometry: where it started, its other end, what it turns or
  // scales about, and the shape it builds or changes (CommitDrag stores it).
  Vertex DragStart;
  Vertex DragLast;
  Vertex Pivot;
  float StartAngle = 0;
  Shape WorkShape;

  // The designation and the temporary group outlive a gesture.
  std::int16_t DesignatedShape = 0;
  std::int16_t DesignatedGroup = 0;
  std::int16_t DesignatedLabel = 0;
  bool TempGroupActive = false;
  ShapeGroup ActiveGroup;
  Drawing GroupAtStart;

  // The hover markers on screen.
  bool SnapMarkerShown = false;
  Vertex SnapPoint;  // its Mark holds a snap state: read it with SnapStateOf
  bool EdgeMarkerShown = false;
  Segment MarkedEdge;
  bool PictureFrameShown = false;

  // Each gesture's own record.
  ShapeDrag Drag;
  FreeCut Cut;
  TwoClicks Pick;
  TextTarget Text;
  PictureResize Picture;
  ShareWhole PickedWhole;
};

// The snap state of a marked point: kGridNone for a vertex or no snap,
// otherwise the mode of the grid whose node it is. The point's Mark carries it, as a vertex record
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
