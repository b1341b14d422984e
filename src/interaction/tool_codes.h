// The numbers the canvas tool takes. Tools are plain 16-bit codes because the
// action log and the playback store them as numbers.
#pragma once

#include <cstdint>

#include "geometry/key_mode.h"

namespace vz {

using ToolCode = std::int16_t;

inline constexpr ToolCode kToolNone = 0;  // the default pointer
inline constexpr ToolCode kToolFlipUpsideDown = 1;
inline constexpr ToolCode kToolFlipLeftRight = 2;
inline constexpr ToolCode kToolToBottom = 3;
inline constexpr ToolCode kToolToTop = 4;
inline constexpr ToolCode kToolPaint = 7;
inline constexpr ToolCode kToolFillStyle = 8;
inline constexpr ToolCode kToolPickColor = 9;
inline constexpr ToolCode kToolLineStyle = 10;
inline constexpr ToolCode kToolRotationCentre = 15;
inline constexpr ToolCode kToolRotate = 16;
inline constexpr ToolCode kToolText = 22;
inline constexpr ToolCode kToolObliqueScale = 30;
inline constexpr ToolCode kToolUniformScale = 31;
inline constexpr ToolCode kToolVerticalScale = 32;
inline constexpr ToolCode kToolDelete = 33;
inline constexpr ToolCode kToolHorizontalScale = 34;
inline constexpr ToolCode kToolDesignate = 35;
inline constexpr ToolCode kToolCopy = 36;
inline constexpr ToolCode kToolFrame = 37;
inline constexpr ToolCode kToolPolygon = 38;
inline constexpr ToolCode kToolScissors = 39;
inline constexpr ToolCode kToolSymmetry = 40;
inline constexpr ToolCode kToolModify = 41;
inline constexpr ToolCode kToolUngroup = 42;
inline constexpr ToolCode kToolRectangle = 43;
inline constexpr ToolCode kToolCircle = 44;
inline constexpr ToolCode kToolRegularPolygon = 45;
inline constexpr ToolCode kToolVerticalShear = 46;
inline constexpr ToolCode kToolHorizontalShear = 47;
inline constexpr ToolCode kToolCuboid = 48;
inline constexpr ToolCode kToolCylinder = 49;
inline constexpr ToolCode kToolMeasureSegment = 50;
inline constexpr ToolCode kToolMeasurePerimeter = 51;
inline constexpr ToolCode kToolMeasureArea = 52;
inline constexpr ToolCode kToolMeasureAngle = 53;
inline constexpr ToolCode kToolMeasureCurve = 54;
inline constexpr ToolCode kToolMeasureCircle = 55;
inline constexpr ToolCode kToolMeasurePiecesArea = 56;
inline constexpr ToolCode kToolMeasureAngleSum = 57;
inline constexpr ToolCode kToolMeasureShare = 58;  // two presses: the whole, then the part
inline constexpr ToolCode kToolEraseMeasurement = 59;
inline constexpr ToolCode kToolEdgeHorizontal = 60;
inline constexpr ToolCode kToolEdgeVertical = 61;
inline constexpr ToolCode kToolLock = 62;
inline constexpr ToolCode kToolPolyline = 381;
// The polyline button pressed during the symmetry tool: the canvas ignores it.
inline constexpr ToolCode kToolInert = 382;

// What the current press and drag are doing: the press sets the mode, the
// moves and the release act on it (interaction/drag_modes.h says how).
enum DragModeCode : std::int16_t {
  kDragNone = 0,
  kDragMoveShape = 1,
  kDragRotateShape = 2,
  kDragVerticalShear = 3,
  kDragHorizontalShear = 4,
  kDragUniformScale = 5,
  kDragVerticalScale = 6,
  kDragHorizontalScale = 7,
  kDragRubberBand = 8,
  kDragPath = 9,
  kDragLabel = 10,
  kDragEdge = 11,
  kDragObliqueScale = 12,
  kDragPicture = 20,
  kDragPictureScale = 21,
  kDragVertexName = 22,
  kDragVertex = 41,
  kDragGroupMove = 101,
  kDragGroupRotate = 102,
  kDragGroupVerticalShear = 103,
  kDragGroupHorizontalShear = 104,
  kDragGroupUniformScale = 105,
  kDragGroupVerticalScale = 106,
  kDragGroupHorizontalScale = 107,
  kDragGroupObliqueScale = 108,
};

// Mouse buttons of the pointer events; their Shift and Ctrl bits are a KeyMode.
inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;

}  // namespace vz
