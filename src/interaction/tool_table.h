// The one table of the canvas tools: one row per tool, read by everything
// that shows, explains or chooses a tool (the palette's buttons and their
// pictures and tooltips, the help box, the handbook's pictures). Adding a
// tool is its code, its row here and its handler.
#pragma once

#include <cstdint>
#include <span>

#include "interaction/tool_codes.h"
#include "texts/ui_string_numbers.h"

namespace vz {

// The palette has three rows of eleven buttons, Command10(0..32).
inline constexpr int kToolButtonCount = 33;
inline constexpr int kPaletteRows = 3;
inline constexpr int kPaletteColumns = 11;

// Where a palette button stands: Command10(Slot), in grid row and column
// (from 1). Slot -1: no button chooses the tool (menus, palettes, Command9).
struct PaletteButton {
  std::int8_t Slot = -1;
  std::int8_t Row = 0;
  std::int8_t Column = 0;
};

// The picture of a palette button, named for what it shows (the window's
// painter, the handbook and the browser's palette all key on it).
enum class ToolIcon : std::uint8_t {
  None,
  Grid,
  UniformScale,
  VerticalScale,
  Delete,
  Frame,
  HorizontalScale,
  Designate,
  Copy,
  Polygon,
  Scissors,
  NewPattern,
  Modify,
  Symmetry,
  Polyline,
  Group,
  Rectangle,
  Circle,
  RegularPolygon,
  VerticalShear,
  HorizontalShear,
  Cuboid,
  Cylinder,
  Text,
  FlipUpsideDown,
  FlipLeftRight,
  ToTop,
  ToBottom,
  RotationCentre,
  Rotate,
  ObliqueScale,
  EdgeHorizontal,
  EdgeVertical,
  Lock,
};

// "grid", "uniform_scale", ...; "" for ToolIcon::None.
const char* IconName(ToolIcon icon);

struct ToolRow {
  ToolCode Code = kToolNone;  // also kToolNone for the grid and clear buttons
  PaletteButton Button;
  UiStringNumber Tip = kNoString;  // the tooltip of its button
  int Help = -1;                   // help text of a right press on its button or control
  ToolIcon Icon = ToolIcon::None;
};

// Every row: the palette's buttons in slot order, then the tools no button
// chooses.
std::span<const ToolRow> ToolRows();
// The row of a tool, or null. Never one of the two buttons that choose no
// tool (grid, clear): they have slots but no code of their own.
const ToolRow* RowOfTool(ToolCode code);
// The row of palette button Command10(slot), or null for a slot outside it.
const ToolRow* RowOfSlot(int slot);

}  // namespace vz
