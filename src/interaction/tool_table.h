// The one table of the canvas tools: one row per tool, read by everything
// that shows, explains, chooses or runs a tool (the palette's buttons and
// their pictures and tooltips, the help box, the handbook's pictures, the
// pointer machine's press and its recorded line). Adding a tool is its code,
// its row here and its handler.
#pragma once

#include <cstdint>
#include <span>

#include "interaction/tool_codes.h"
#include "model/color.h"
#include "texts/ui_string_numbers.h"

namespace vz {

struct CanvasSession;
struct Shape;
struct Vertex;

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

// What a click on the tool's palette button does besides hiding the lists
// and ending any drag: choose the tool and ready its gesture, or act at once.
// Answers false when the hover markers must stay on the canvas.
using ToolChoose = bool (*)(CanvasSession& session, ToolCode code);

// The figure a rubber-band tool's release builds from the band's corners.
using BandFigure = Shape (*)(CanvasSession& session, const Vertex& from, const Vertex& to,
                             Color colour);

// A press on the canvas with the tool. `point` is the press point after the
// grid snap and the snap marker; the pointer machine has hit-tested it into
// State.Hit and kept the point as the pointer gave it in State.PressPoint.
using ToolPress = void (*)(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// A double click on the canvas with the tool. Answers true when what it
// opened stays (the vertex-name editor), so no redraw and reset follow.
using ToolDoubleClick = bool (*)(CanvasSession& session);

// The drags a scaling or shearing press starts: on one shape, and on the
// temporary group.
struct ToolDrags {
  DragModeCode Shape = kDragNone;
  DragModeCode Group = kDragNone;
};

// The list value a press or release line records after its point; the player
// reads it back instead of the lists (replay_values.h).
enum class RecordedValue : std::uint8_t {
  None,
  FontSize,    // List2's size
  AngleRow,    // List3's top row
  LineWidth,   // the palette's line width
  CutRow,      // List4's top row
  Sides,       // List1's sides
  ShareClick,  // which of tool 58's two presses
};

struct ToolRow {
  ToolCode Code = kToolNone;  // also kToolNone for the grid and clear buttons
  PaletteButton Button{};
  UiStringNumber Tip = kNoString;  // the tooltip of its button
  int Help = -1;                   // help text of a right press on its button or control
  ToolIcon Icon = ToolIcon::None;
  ToolChoose Choose = nullptr;  // null: the click makes Code the current tool
  ToolPress Press = nullptr;    // null: the canvas ignores presses
  ToolDrags Drags{};
  RecordedValue PressValue = RecordedValue::None;
  RecordedValue ReleaseValue = RecordedValue::None;
  BandFigure Figure = nullptr;  // rubber-band tools but the frame
  ToolDoubleClick DoubleClick = nullptr;  // null: a double click only ends the gesture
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
