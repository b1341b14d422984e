// The rows of the tool table. A palette row's tip and help text are looked up
// in the text tables; its picture is painted by the window (and by the
// handbook's picture writer) from its icon.
#include "interaction/tool_table.h"

#include <iterator>

#include "interaction/construction_tools.h"
#include "interaction/editing_handlers.h"
#include "interaction/editing_tools.h"
#include "interaction/lesson_measure_press.h"
#include "interaction/measure_press.h"
#include "interaction/rotation_tools.h"
#include "interaction/scissors_tool.h"
#include "interaction/symmetry_tool.h"
#include "interaction/tool_choices.h"
#include "interaction/transform_tools.h"
#include "texts/help_keys.h"

namespace vz {

namespace {

// A field a row leaves out keeps its default: no button, tip or help text;
// a click makes the code the current tool; the canvas ignores presses.
// clang-format off
constexpr ToolRow kRows[] = {
    // The palette, Command10(0..32). Grid and clear choose no tool: their
    // buttons act at once.
    {.Code = kToolNone, .Button = {0, 2, 1}, .Tip = kGridTip, .Help = 0, .Icon = ToolIcon::Grid,
     .Choose = CycleGrid},
    {.Code = kToolUniformScale, .Button = {1, 2, 4}, .Tip = kUniformScaleTip, .Help = 1,
     .Icon = ToolIcon::UniformScale, .Press = PressScaleOrShear,
     .Drags = {kDragUniformScale, kDragGroupUniformScale}},
    {.Code = kToolVerticalScale, .Button = {2, 3, 8}, .Tip = kVerticalScaleTip, .Help = 2,
     .Icon = ToolIcon::VerticalScale, .Press = PressScaleOrShear,
     .Drags = {kDragVerticalScale, kDragGroupVerticalScale}},
    {.Code = kToolDelete, .Button = {3, 1, 2}, .Tip = kDeleteTip, .Help = 3,
     .Icon = ToolIcon::Delete, .Press = PressDeleteTool},
    {.Code = kToolFrame, .Button = {4, 2, 3}, .Tip = kFrameTip, .Help = 4, .Icon = ToolIcon::Frame,
     .Choose = ChooseFrame, .Press = StartRubberBand},
    {.Code = kToolHorizontalScale, .Button = {5, 3, 9}, .Tip = kHorizontalScaleTip, .Help = 5,
     .Icon = ToolIcon::HorizontalScale, .Press = PressScaleOrShear,
     .Drags = {kDragHorizontalScale, kDragGroupHorizontalScale}},
    {.Code = kToolDesignate, .Button = {6, 2, 2}, .Tip = kDesignateTip, .Help = 6,
     .Icon = ToolIcon::Designate, .Choose = ChooseDesignate, .Press = PressDesignateTool},
    {.Code = kToolCopy, .Button = {7, 3, 2}, .Tip = kCopyTip, .Help = 7, .Icon = ToolIcon::Copy,
     .Press = PressCopyTool},
    {.Code = kToolPolygon, .Button = {8, 1, 3}, .Tip = kPolygonTip, .Help = 8,
     .Icon = ToolIcon::Polygon, .Choose = ChooseNewPath, .Press = PressPathTool,
     .DoubleClick = FinishPath},
    {.Code = kToolScissors, .Button = {9, 3, 5}, .Tip = kScissorsTip, .Help = 9,
     .Icon = ToolIcon::Scissors, .Choose = ChooseScissors, .Press = PressScissorsTool,
     .PressValue = RecordedValue::CutRow, .DoubleClick = DoubleClickScissors},
    {.Code = kToolNone, .Button = {10, 1, 1}, .Tip = kClearTip, .Help = 10,
     .Icon = ToolIcon::NewPattern, .Choose = ChooseNewPattern},
    {.Code = kToolModify, .Button = {11, 2, 5}, .Tip = kModifyTip, .Help = 11,
     .Icon = ToolIcon::Modify, .Choose = ChooseModify, .Press = PressModifyTool},
    {.Code = kToolSymmetry, .Button = {12, 3, 4}, .Tip = kSymmetryTip, .Help = 12,
     .Icon = ToolIcon::Symmetry, .Choose = ChooseTwoClickTool, .Press = PressSymmetry},
    {.Code = kToolPolyline, .Button = {13, 1, 9}, .Tip = kPolylineTip, .Help = 13,
     .Icon = ToolIcon::Polyline, .Choose = ChoosePolyline, .Press = PressPathTool,
     .DoubleClick = FinishPath},
    {.Code = kToolUngroup, .Button = {14, 3, 3}, .Tip = kGroupTip, .Help = 14,
     .Icon = ToolIcon::Group, .Choose = ChooseGroupButton, .Press = PressUngroupTool},
    {.Code = kToolRectangle, .Button = {15, 1, 4}, .Tip = kRectangleTip, .Help = 15,
     .Icon = ToolIcon::Rectangle, .Choose = ChooseWithSolidLine, .Press = StartRubberBand,
     .Figure = RectangleBand},
    {.Code = kToolCircle, .Button = {16, 1, 5}, .Tip = kCircleTip, .Help = 16,
     .Icon = ToolIcon::Circle, .Choose = ChooseWithSolidLine, .Press = StartRubberBand,
     .Figure = CircleBand},
    {.Code = kToolRegularPolygon, .Button = {17, 1, 6}, .Tip = kRegularPolygonTip, .Help = 17,
     .Icon = ToolIcon::RegularPolygon, .Choose = ChooseRegularPolygon, .Press = StartRubberBand,
     .PressValue = RecordedValue::Sides, .ReleaseValue = RecordedValue::Sides,
     .Figure = RegularPolygonBand},
    {.Code = kToolVerticalShear, .Button = {18, 3, 6}, .Tip = kVerticalShearTip, .Help = 30,
     .Icon = ToolIcon::VerticalShear, .Press = PressScaleOrShear,
     .Drags = {kDragVerticalShear, kDragGroupVerticalShear}},
    {.Code = kToolHorizontalShear, .Button = {19, 3, 7}, .Tip = kHorizontalShearTip, .Help = 31,
     .Icon = ToolIcon::HorizontalShear, .Press = PressScaleOrShear,
     .Drags = {kDragHorizontalShear, kDragGroupHorizontalShear}},
    {.Code = kToolCuboid, .Button = {20, 1, 7}, .Tip = kCuboidTip, .Help = 32,
     .Icon = ToolIcon::Cuboid, .Press = StartRubberBand,
     .Figure = CuboidBand},
    {.Code = kToolCylinder, .Button = {21, 1, 8}, .Tip = kCylinderTip, .Help = 33,
     .Icon = ToolIcon::Cylinder, .Press = StartRubberBand,
     .Figure = CylinderBand},
    {.Code = kToolText, .Button = {22, 3, 1}, .Tip = kTextTip, .Help = 34, .Icon = ToolIcon::Text,
     .Choose = ChooseText, .Press = PressTextTool, .PressValue = RecordedValue::FontSize},
    {.Code = kToolFlipUpsideDown, .Button = {23, 2, 8}, .Tip = kFlipUpsideDownTip, .Help = 25,
     .Icon = ToolIcon::FlipUpsideDown, .Press = PressFlipTool},
    {.Code = kToolFlipLeftRight, .Button = {24, 2, 9}, .Tip = kFlipLeftRightTip, .Help = 26,
     .Icon = ToolIcon::FlipLeftRight, .Press = PressFlipTool},
    {.Code = kToolToTop, .Button = {25, 2, 6}, .Tip = kToTopTip, .Help = 27,
     .Icon = ToolIcon::ToTop, .Press = PressRestackTool},
    {.Code = kToolToBottom, .Button = {26, 2, 7}, .Tip = kToBottomTip, .Help = 28,
     .Icon = ToolIcon::ToBottom, .Press = PressRestackTool},
    {.Code = kToolRotationCentre, .Button = {27, 1, 10}, .Tip = kRotationCentreTip, .Help = 42,
     .Icon = ToolIcon::RotationCentre, .Choose = ChooseTwoClickTool, .Press = PressRotationCentre},
    {.Code = kToolRotate, .Button = {28, 2, 10}, .Tip = kRotateTip, .Help = 43,
     .Icon = ToolIcon::Rotate, .Choose = ChooseRotate, .Press = PressRotate,
     .PressValue = RecordedValue::AngleRow},
    {.Code = kToolObliqueScale, .Button = {29, 3, 10}, .Tip = kObliqueScaleTip, .Help = 44,
     .Icon = ToolIcon::ObliqueScale, .Press = PressScaleOrShear,
     .Drags = {kDragObliqueScale, kDragGroupObliqueScale}},
    {.Code = kToolEdgeHorizontal, .Button = {30, 1, 11}, .Tip = kEdgeHorizontalTip, .Help = 45,
     .Icon = ToolIcon::EdgeHorizontal, .Press = PressEdgePlacement},
    {.Code = kToolEdgeVertical, .Button = {31, 2, 11}, .Tip = kEdgeVerticalTip, .Help = 46,
     .Icon = ToolIcon::EdgeVertical, .Press = PressEdgePlacement},
    {.Code = kToolLock, .Button = {32, 3, 11}, .Tip = kLockTip, .Help = 47, .Icon = ToolIcon::Lock,
     .Press = PressLockTool},
    // Tools no palette button chooses: the default pointer, the colour and
    // style palettes, the colour-pick button, the Measure menu, and the
    // polyline button while the symmetry tool waits (the canvas ignores it).
    // The lesson measurements (56..58) explain themselves with their help
    // text when chosen.
    {.Code = kToolNone, .Press = PressDefaultPointer, .DoubleClick = DoubleClickDefaultPointer},
    {.Code = kToolPaint, .Press = PressPaintTool},
    {.Code = kToolFillStyle, .Press = PressFillStyleTool},
    {.Code = kToolPickColor, .Help = kColourPickButtonHelp, .Press = PressPickColorTool},
    {.Code = kToolLineStyle, .Press = PressLineStyleTool, .PressValue = RecordedValue::LineWidth},
    {.Code = kToolMeasureSegment, .Press = PressMeasureTool},
    {.Code = kToolMeasurePerimeter, .Press = PressMeasureTool},
    {.Code = kToolMeasureArea, .Press = PressMeasureTool},
    {.Code = kToolMeasureAngle, .Press = PressMeasureTool},
    {.Code = kToolMeasureCurve, .Press = PressMeasureTool},
    {.Code = kToolMeasureCircle, .Press = PressMeasureTool},
    {.Code = kToolMeasurePiecesArea, .Help = kPiecesAreaHelp, .Press = PressPiecesAreaTool},
    {.Code = kToolMeasureAngleSum, .Help = kAngleSumHelp, .Press = PressAngleSumTool},
    {.Code = kToolMeasureShare, .Help = kShareHelp, .Press = PressShareTool,
     .PressValue = RecordedValue::ShareClick},
    {.Code = kToolEraseMeasurement},
    {.Code = kToolInert},
};
// clang-format on

constexpr bool SlotsInOrder() {
  // The first kToolButtonCount rows must carry slots 0..32 in order, because RowOfSlot uses the
  // slot as the array index. For example, kRows[17] must be the regular polygon row with Slot 17.
  for (int slot = 0; slot < kToolButtonCount; ++slot)
    if (kRows[slot].Button.Slot != slot) return false;
  // Every later row must keep the default Slot of -1. Then no slot is claimed twice or outside the
  // palette block. The check runs at compile time, so a row inserted out of place fails the build
  // through the static_assert below.
  for (std::size_t i = kToolButtonCount; i < std::size(kRows); ++i)
    if (kRows[i].Button.Slot != -1) return false;
  return true;
}
// RowOfSlot indexes the rows by slot.
static_assert(SlotsInOrder(), "the palette's rows come first, in slot order");

}  // namespace

// Maps each picture to its lower-case, underscore-separated name, which the window's painter and
// the handbook key on. The switch has a case for every enumerator and no default, so a compiler
// warning about unhandled enumerators flags a new icon added without a name.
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
    // None is the icon of every row without a palette button, so it has no picture name.
    case ToolIcon::None:
      break;
  }
  // Reached by ToolIcon::None, and by any value cast outside the enumerators.
  return "";
}

// The span views the constexpr array, which lives for the whole program, so callers may keep it.
// Its order is the palette rows in slot order, then the tools no button chooses, as SlotsInOrder
// checks.
std::span<const ToolRow> ToolRows() { return kRows; }

// A linear scan that returns the first matching row. Only kToolNone appears more than once: as the
// grid button (slot 0), the clear button (slot 10) and the default pointer (slot -1). The
// actsAtOnce test skips the first two, so RowOfTool(kToolNone) yields the default pointer's row,
// with PressDefaultPointer and DoubleClickDefaultPointer.
const ToolRow* RowOfTool(ToolCode code) {
  for (const ToolRow& row : kRows) {
    // A row acts at once only when it has code kToolNone and a palette slot. These are the grid
    // and clear buttons, whose Choose steps run at once instead of choosing a tool.
    const bool actsAtOnce = row.Code == kToolNone && row.Button.Slot >= 0;
    // Each other code appears in one row only, so the first match is the only one. Measure tools
    // 50..55 share PressMeasureTool but each has a row of its own.
    if (row.Code == code && !actsAtOnce) return &row;
  }
  // A code that no row carries, such as 5, gives null. Callers must check for it before reading
  // the row.
  return nullptr;
}

// The static_assert keeps rows 0..32 in slot order, so the slot is the index. For example, slot 14
// gives the group button's row, whose code is kToolUngroup. A negative slot (including the -1 of
// rows without a button) or one of 33 or more gives null rather than a row past the palette block.
const ToolRow* RowOfSlot(int slot) {
  return slot >= 0 && slot < kToolButtonCount ? &kRows[slot] : nullptr;
}

}  // namespace vz
