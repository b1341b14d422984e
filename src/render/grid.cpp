/*
 * Draws the background grid for the current mode and builds the pointer read-outs. DrawGrid picks
 * the drawing by GridMode: cartesian draws one line per whole canvas unit, then the axes in a
 * shade of the line colour; polar draws rings and rays sized by PolarRingCount, then grey axes;
 * any other mode clears the surface and empties the read-outs. Line counts are checked against
 * kMaxLines before any loop, so an enormous or non-finite view draws no lines.
 */
#include "render/grid.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/measure_table.h"
#include "model/color.h"
#include "model/style_codes.h"

namespace vz {
namespace {

// More lines than any screen has pixels means a broken view: draw none
// rather than loop for ever.
constexpr double kMaxLines = 20000;

void DrawAxes(DrawingSurface& surface, const CanvasView& view, Color colour) {
  surface.DrawLine(view.ViewLeft, 0, view.ViewRight, 0, colour);
  surface.DrawLine(0, view.ViewBottom, 0, view.ViewTop, colour);
}

void DrawCartesian(DrawingSurface& surface, const CanvasView& view, Color colour) {
  surface.SetDrawMode(kDrawCopy);
  const double left = std::floor(view.ViewLeft);
  // Vertical lines start at the whole unit at or left of the edge: left −3.4 and right 5 give
  // lines at −4 through 4, nine in all.
  if (std::isfinite(left) && view.ViewRight - left <= kMaxLines) {
    for (double i = left; i < view.ViewRight; ++i) {
      surface.DrawLine(float(i), view.ViewBottom, float(i), view.ViewTop, colour);
    }
  }
  // Horizontal lines start at the nearest whole unit instead: a bottom of −2.6 starts at −3, and a
  // bottom of −2.4 starts at −2.
  const double bottom = std::nearbyint(view.ViewBottom);
  if (std::isfinite(bottom) && view.ViewTop - bottom <= kMaxLines) {
    for (double j = bottom; j < view.ViewTop; ++j) {
      surface.DrawLine(view.ViewLeft, float(j), view.ViewRight, float(j), colour);
    }
  }
  DrawAxes(surface, view, ShadeColor(colour, 0.7));
}

void DrawRay(DrawingSurface& surface, int rings, float degrees, Color colour) {
  const float angle = static_cast<float>(degrees * kPi / 180);
  surface.DrawLine(0, 0, rings * std::cos(angle), rings * std::sin(angle), colour);
}

void DrawPolar(DrawingSurface& surface, const CanvasView& view) {
  surface.SetFillStyle(kFillNone);
  const int rings = PolarRingCount(view);
  // Ring i gets radius i times the aspect factor when that factor exceeds 1, and never less than
  // i.
  const float ringScale = std::max(1.0f, view.AspectFactor);
  for (int i = 1; i <= rings; ++i) {
    surface.DrawEllipse(0, 0, ringScale * i, kGridGreen, view.AspectFactor);
  }
  // There are 36 green rays every 10 degrees, then 15 purple ones every 22.5 degrees; the purple
  // rays at 90, 180 and 270 degrees land on green rays and cover them.
  for (int a = 0; a <= 350; a += 10) DrawRay(surface, rings, float(a), kGridGreen);
  for (int k = 1; k <= 15; ++k) DrawRay(surface, rings, k * 22.5f, kGridRayPurple);
  surface.SetFillStyle(kFillSolid);
  DrawAxes(surface, view, kGridAxisGrey);
}

}  // namespace

void NextGridMode(BackgroundGrid& grid) {
  grid.GridMode = static_cast<std::int16_t>((grid.GridMode + 1) % 3);
  if (grid.GridMode == kGridCartesian) grid.GridColour = kGridGreen;
}

int PolarRingCount(const CanvasView& view) {
  const double reach =
      std::sqrt(double(view.ViewRight) * view.ViewRight + double(view.ViewTop) * view.ViewTop);
  // Reach is the distance from the origin to the top-right corner: right 6 and top 8 give 10, so
  // 11 rings; a non-finite or huge reach gives none.
  if (!std::isfinite(reach) || reach > kMaxLines) return 0;
  return static_cast<int>(std::floor(reach)) + 1;
}

void DrawGrid(DrawingSurface& surface, const CanvasView& view, const BackgroundGrid& grid,
              PointerReadout& readout) {
  switch (grid.GridMode) {
    case kGridCartesian:
      DrawCartesian(surface, view, grid.GridColour);
      break;
    case kGridPolar:
      DrawPolar(surface, view);
      break;
    default:
      surface.Clear();
      readout = {};
      break;
  }
}

PointerReadout UpdatePointerReadout(const BackgroundGrid& grid, float x, float y,
                                    std::string_view precision) {
  // The read-outs share the measurement table's number format, so a value
  // reads the same under the canvas as in a row.
  const std::string format(precision);
  if (grid.GridMode == kGridPolar) {
    const double r = std::sqrt(double(x) * x + double(y) * y);
    // The angle is taken against a vector along the positive x axis and converted from radians to
    // degrees.
    const double degrees = AngleOf2Vec(Vector2{8, 0}, Vector2{x, y}) * 180 / kPi;
    return {"R=" + FormatMeasure(r, format), "A=" + FormatMeasure(degrees, format)};
  }
  return {"X=" + FormatMeasure(x, format), "Y=" + FormatMeasure(y, format)};
}

}  // namespace vz
