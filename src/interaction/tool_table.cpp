// The rows of the tool table. A palette row's tip and help text are looked up
// in the text tables; its picture is painted by the window (and by the
// handbook's picture writer) from its icon.
#include "interaction/tool_table.h"

#include <iterator>

#include "texts/help_keys.h"

namespace vz {

namespace {

constexpr PaletteButton kNoButton{};
constexpr int kNoHelp = -1;

// Code, button (slot, grid row, grid column), tooltip, help text, picture.
constexpr ToolRow kRows[] = {
    // The palette, Command10(0..32). Grid and clear choose no tool: their
    // buttons act at once.
    {kToolNone, {0, 2, 1}, kGridTip, 0, ToolIcon::Grid},
    {kToolUniformScale, {1, 2, 4}, kUniformScaleTip, 1, ToolIcon::UniformScale},
    {kToolVerticalScale, {2, 3, 8}, kVerticalScaleTip, 2, ToolIcon::VerticalScale},
    {kToolDelete, {3, 1, 2}, kDeleteTip, 3, ToolIcon::Delete},
    {kToolFrame, {4, 2, 3}, kFrameTip, 4, ToolIcon::Frame},
    {kToolHorizontalScale, {5, 3, 9}, kHorizontalScaleTip, 5, ToolIcon::HorizontalScale},
    {kToolDesignate, {6, 2, 2}, kDesignateTip, 6, ToolIcon::Designate},
    {kToolCopy, {7, 3, 2}, kCopyTip, 7, ToolIcon::Copy},
    {kToolPolygon, {8, 1, 3}, kPolygonTip, 8, ToolIcon::Polygon},
    {kToolScissors, {9, 3, 5}, kScissorsTip, 9, ToolIcon::Scissors},
    {kToolNone, {10, 1, 1}, kClearTip, 10, ToolIcon::NewPattern},
    {kToolModify, {11, 2, 5}, kModifyTip, 11, ToolIcon::Modify},
    {kToolSymmetry, {12, 3, 4}, kSymmetryTip, 12, ToolIcon::Symmetry},
    {kToolPolyline, {13, 1, 9}, kPolylineTip, 13, ToolIcon::Polyline},
    {kToolUngroup, {14, 3, 3}, kGroupTip, 14, ToolIcon::Group},
    {kToolRectangle, {15, 1, 4}, kRectangleTip, 15, ToolIcon::Rectangle},
    {kToolCircle, {16, 1, 5}, kCircleTip, 16, ToolIcon::Circle},
    {kToolRegularPolygon, {17, 1, 6}, kRegularPolygonTip, 17, ToolIcon::RegularPolygon},
    {kToolVerticalShear, {18, 3, 6}, kVerticalShearTip, 30, ToolIcon::VerticalShear},
    {kToolHorizontalShear, {19, 3, 7}, kHorizontalShearTip, 31, ToolIcon::HorizontalShear},
    {kToolCuboid, {20, 1, 7}, kCuboidTip, 32, ToolIcon::Cuboid},
    {kToolCylinder, {21, 1, 8}, kCylinderTip, 33, ToolIcon::Cylinder},
    {kToolText, {22, 3, 1}, kTextTip, 34, ToolIcon::Text},
    {kToolFlipUpsideDown, {23, 2, 8}, kFlipUpsideDownTip, 25, ToolIcon::FlipUpsideDown},
    {kToolFlipLeftRight, {24, 2, 9}, kFlipLeftRightTip, 26, ToolIcon::FlipLeftRight},
    {kToolToTop, {25, 2, 6}, kToTopTip, 27, ToolIcon::ToTop},
    {kToolToBottom, {26, 2, 7}, kToBottomTip, 28, ToolIcon::ToBottom},
    {kToolRotationCentre, {27, 1, 10}, kRotationCentreTip, 42, ToolIcon::RotationCentre},
    {kToolRotate, {28, 2, 10}, kRotateTip, 43, ToolIcon::Rotate},
    {kToolObliqueScale, {29, 3, 10}, kObliqueScaleTip, 44, ToolIcon::ObliqueScale},
    {kToolEdgeHorizontal, {30, 1, 11}, kEdgeHorizontalTip, 45, ToolIcon::EdgeHorizontal},
    {kToolEdgeVertical, {31, 2, 11}, kEdgeVerticalTip, 46, ToolIcon::EdgeVertical},
    {kToolLock, {32, 3, 11}, kLockTip, 47, ToolIcon::Lock},
    // Tools no palette button chooses: the default pointer, the colour and
    // style palettes, the colour-pick button, the Measure menu, and the
    // polyline button while the symmetry tool waits (the canvas ignores it).
    {kToolNone, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolPaint, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolFillStyle, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolPickColor, kNoButton, kNoString, kColourPickButtonHelp, ToolIcon::None},
    {kToolLineStyle, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasureSegment, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasurePerimeter, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasureArea, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasureAngle, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasureCurve, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolMeasureCircle, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolEraseMeasurement, kNoButton, kNoString, kNoHelp, ToolIcon::None},
    {kToolInert, kNoButton, kNoString, kNoHelp, ToolIcon::None},
};

constexpr bool SlotsInOrder() {
  for (int slot = 0; slot < kToolButtonCount; ++slot)
    if (kRows[slot].Button.Slot != slot) return false;
  for (std::size_t i = kToolButtonCount; i < std::size(kRows); ++i)
    if (kRows[i].Button.Slot != -1) return false;
  return true;
}
// RowOfSlot indexes the rows by slot.
static_assert(SlotsInOrder(), "the palette's rows come first, in slot order");

}  // namespace

const char* IconName(ToolIcon icon) {
  switch (icon) {
    case ToolIcon::Grid:
      return "grid";
    case ToolIcon::UniformScale:
      return "uniform_scale";
    case ToolIcon::VerticalScale:
      return "vertical_scale";
    case ToolIcon::Delete:
      return "delete";
    case ToolIcon::Frame:
      return "frame";
    case ToolIcon::HorizontalScale:
      return "horizontal_scale";
    case ToolIcon::Designate:
      return "designate";
    case ToolIcon::Copy:
      return "copy";
    case ToolIcon::Polygon:
      return "polygon";
    case ToolIcon::Scissors:
      return "scissors";
    case ToolIcon::NewPattern:
      return "new_pattern";
    case ToolIcon::Modify:
      return "modify";
    case ToolIcon::Symmetry:
      return "symmetry";
    case ToolIcon::Polyline:
      return "polyline";
    case ToolIcon::Group:
      return "group";
    case ToolIcon::Rectangle:
      return "rectangle";
    case ToolIcon::Circle:
      return "circle";
    case ToolIcon::RegularPolygon:
      return "regular_polygon";
    case ToolIcon::VerticalShear:
      return "vertical_shear";
    case ToolIcon::HorizontalShear:
      return "horizontal_shear";
    case ToolIcon::Cuboid:
      return "cuboid";
    case ToolIcon::Cylinder:
      return "cylinder";
    case ToolIcon::Text:
      return "text";
    case ToolIcon::FlipUpsideDown:
      return "flip_upside_down";
    case ToolIcon::FlipLeftRight:
      return "flip_left_right";
    case ToolIcon::ToTop:
      return "to_top";
    case ToolIcon::ToBottom:
      return "to_bottom";
    case ToolIcon::RotationCentre:
      return "rotation_centre";
    case ToolIcon::Rotate:
      return "rotate";
    case ToolIcon::ObliqueScale:
      return "oblique_scale";
    case ToolIcon::EdgeHorizontal:
      return "edge_horizontal";
    case ToolIcon::EdgeVertical:
      return "edge_vertical";
    case ToolIcon::Lock:
      return "lock";
    case ToolIcon::None:
      break;
  }
  return "";
}

std::span<const ToolRow> ToolRows() { return kRows; }

const ToolRow* RowOfTool(ToolCode code) {
  for (const ToolRow& row : kRows) {
    const bool actsAtOnce = row.Code == kToolNone && row.Button.Slot >= 0;
    if (row.Code == code && !actsAtOnce) return &row;
  }
  return nullptr;
}

const ToolRow* RowOfSlot(int slot) {
  return slot >= 0 && slot < kToolButtonCount ? &kRows[slot] : nullptr;
}

}  // namespace vz
