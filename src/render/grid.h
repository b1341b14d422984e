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

struct BackgroundGrid {
  std::int16_t GridMode = 0;      // 0 none, 1 cartesian, 2 polar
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

// Step 3 of a full redraw, after the background. Mode 0 clears the canvas
// again and empties the read-outs.
void DrawGrid(DrawingSurface& surface, const CanvasView& view, const BackgroundGrid& grid,
              PointerReadout& readout);

// The ring count of the polar grid: it depends on the right and top edges only.
int PolarRingCount(const CanvasView& view);

// "X=", "Y=" (modes 0 and 1) or "R=", "A=" in degrees (mode 2), numbers in
// the measurement format ("#0.0" or "#0.000").
PointerReadout UpdatePointerReadout(const BackgroundGrid& grid, float x, float y,
                                    std::string_view precision);

}  // namespace vz
