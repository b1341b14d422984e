// The background grid behind the figures (none, cartesian or polar) and the
// two pointer read-outs that show the pointer in the grid's own terms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/canvas_view.h"
#include "render/drawing_surface.h"

namespace vz {

inline constexpr Color kGridGreen = 0x88FF88;
inline constexpr Color kGridRayPurple = 0xDD88FF;
inline constexpr Color kGridAxisGrey = 0x888888;

// The grid modes. A point snapped to a grid node carries the node's mode as
// its snap state, so the same numbers name the snap states too.
inline constexpr std::int16_t kGridNone = 0;
inline constexpr std::int16_t kGridCartesian = 1;
inline constexpr std::int16_t kGridPolar = 2;

struct BackgroundGrid {
  std::int16_t GridMode = kGridNone;
  Color GridColour = kGridGreen;  // cartesian lines only
};

// The texts of the read-outs Label1(0) and Label1(1).
struct PointerReadout {
  std::string First;
  std::string Second;
};

// The grid button: none → cartesian → polar → none; cartesian always starts
// in the default green. The caller redraws.
void NextGridMode(BackgroundGrid& grid);

// Step 3 of a full redraw, after the background. No grid clears the canvas
// again and empties the read-outs.
void DrawGrid(DrawingSurface& surface, const CanvasView& view, const BackgroundGrid& grid,
              PointerReadout& readout);

// The ring count of the polar grid: it depends on the right and top edges only.
int PolarRingCount(const CanvasView& view);

// "X=", "Y=" (no grid or Cartesian) or "R=", "A=" in degrees (polar), numbers in
// the measurement format ("#0.0" or "#0.000").
PointerReadout UpdatePointerReadout(const BackgroundGrid& grid, float x, float y,
                                    std::string_view precision);

}  // namespace vz
