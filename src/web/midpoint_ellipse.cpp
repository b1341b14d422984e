/*
 * Rasterises the ellipse in a rectangle into horizontal spans by the midpoint method, keeping
 * outline and interior apart. MidpointEllipse walks only the upper right quarter from the top.
 * Region 1 gathers a run of pixels per row, and region 2 gives one pixel per row.
 * Quadrants::Points mirrors each run into the four quarters, adds interior spans between the
 * mirrored runs and clips everything to the surface.
 */
#include "web/midpoint_ellipse.h"

#include <algorithm>

namespace vz {
namespace {

struct Quadrants {
  int Left, Top, Width, Height;
  int SurfaceWidth, SurfaceHeight;
  std::vector<PixelSpan>* Outline;
  std::vector<PixelSpan>* Fill;

  // Drops spans outside the surface's rows and clips their columns: X = -3 with Length 5 becomes
  // {0, Y, 2}, and a span left empty is dropped.
  void Add(std::vector<PixelSpan>& to, PixelSpan s) const {
    if (s.Y < 0 || s.Y >= SurfaceHeight) return;
    const int from = std::max(s.X, 0);
    const int end = std::min(s.X + s.Length, SurfaceWidth);
    if (end > from) to.push_back({from, s.Y, end - from});
  }

  // The run of length pixels at (x, y) of the upper right quadrant, counted
  // from the middle, and its mirror images.
  void Points(int x, int y, int length) const {
    // x and y are offsets from the middle, with y upward; below they become surface coordinates.
    if (length == 0) return;
    const int midX = Left + (Width + 1) / 2;
    const int midY = Top + (Height + 1) / 2;
    x = x + midX;
    y = midY - y;
    PixelSpan o[4];
    // The left mirror of the run. An odd width shifts it one pixel so that both halves share the
    // middle column.
    o[0].X = midX + (midX - x) - (length - 1) - (Width & 1);
    o[0].Length = std::min(length, x - o[0].X);
    o[0].Y = y;
    o[1] = {x, y, length};
    o[2].X = o[0].X;
    o[2].Length = o[0].Length;
    o[2].Y = midY + (midY - y) - (Height & 1);
    o[3] = {x, o[2].Y, length};
    // Interior spans are added only when a gap lies between the left and right runs. A lower row
    // that coincides with the upper row is added once.
    if (o[0].X + o[0].Length < o[1].X) {
      PixelSpan f[2];
      f[0].X = o[0].X + o[0].Length - 1;
      f[0].Length = std::max(0, o[1].X - f[0].X);
      f[0].Y = o[1].Y;
      f[1].X = o[2].X + o[2].Length - 1;
      f[1].Length = std::max(0, o[3].X - f[1].X);
      f[1].Y = o[3].Y;
      const int n = f[0].Y >= f[1].Y ? 1 : 2;
      for (int i = 0; i < n; ++i) Add(*Fill, f[i]);
    }
    // When the upper and lower rows coincide or cross, only the upper pair of runs is added, so
    // the middle row is not emitted twice.
    const int n = o[1].Y >= o[2].Y ? 2 : 4;
    for (int i = 0; i < n; ++i) Add(*Outline, o[i]);
  }
};

}  // namespace

void MidpointEllipse(int left, int top, int width, int height, int surfaceWidth,
                     int surfaceHeight, std::vector<PixelSpan>& outline,
                     std::vector<PixelSpan>& fill) {
  const Quadrants q{left, top, width, height, surfaceWidth, surfaceHeight, &outline, &fill};
  const double a = double(width) / 2;
  const double b = double(height) / 2;
  // The decision value for the first midpoint below the top of the ellipse.
  double d = b * b - (a * a * b) + 0.25 * a * a;
  int x = 0;
  int y = (height + 1) / 2;
  int startX = x;
  // Region 1: the slope is less than one; a run per row.
  while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
    if (d < 0) {
      d += b * b * (2 * x + 3);
      ++x;
    } else {
      d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
      // A step down ends the current row's run, so the run is emitted and the next one starts at
      // the new x.
      q.Points(startX, y, x - startX + 1);
      startX = ++x;
      --y;
    }
  }
  // Emits the run still open when region 1 ends.
  q.Points(startX, y, x - startX + 1);
  // Region 2: a pixel per row.
  d = b * b * (x + 0.5) * (x + 0.5) + a * a * ((y - 1) * (y - 1) - b * b);
  // The walk stops at row 0 for an even height and at row 1 for an odd height.
  const int minY = height & 1;
  while (y > minY) {
    if (d < 0) {
      d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
      ++x;
    } else {
      d += a * a * (-2 * y + 3);
    }
    --y;
    q.Points(x, y, 1);
  }
}

}  // namespace vz
