// Whether the pieces of a cut or a division tile what was cut: the areas add
// up, and every sample point away from the outlines lies in as many pieces as
// it lay in shapes before (so no two pieces overlap and no gap opens).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cut_fixtures.h"

namespace vz::testing {

inline bool InsideOutline(const Shape& shape, double x, double y) {
  bool inside = false;
  const int n = shape.VertexCount;
  for (int i = 1, j = n; i <= n; j = i++) {
    const Vertex& a = shape.Vertices[i];
    const Vertex& b = shape.Vertices[j];
    if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (double(b.Y) - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

inline double DistanceToOutline(const Shape& shape, double x, double y) {
  double best = 1e9;
  const int n = shape.VertexCount;
  for (int i = 1; i <= n; ++i) {
    const Vertex& a = shape.Vertices[i];
    const Vertex& b = shape.Vertices[i == n ? 1 : i + 1];
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((x - a.X) * dx + (y - a.Y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    best = std::min(best, std::hypot(a.X + t * dx - x, a.Y + t * dy - y));
  }
  return best;
}

// Samples every `step` units over [left, right] x [bottom, top]; points
// within 0.02 units of any outline are skipped.
struct SampleGrid {
  double Left = -5.05, Bottom = -5.05, Right = 5.1, Top = 5.1, Step = 0.25;
};

inline ::testing::AssertionResult PiecesTile(const std::vector<Shape>& before,
                                             const std::vector<Shape>& pieces,
                                             const SampleGrid& grid = {}) {
  double areaBefore = 0, areaAfter = 0;
  for (const Shape& s : before) areaBefore += PolygonArea(s);
  for (const Shape& s : pieces) areaAfter += PolygonArea(s);
  if (std::fabs(areaAfter - areaBefore) > 1e-3 * std::max(1.0, areaBefore))
    return ::testing::AssertionFailure()
           << "pieces cover " << areaAfter << " square units, the shapes " << areaBefore;
  for (double x = grid.Left; x < grid.Right; x += grid.Step) {
    for (double y = grid.Bottom; y < grid.Top; y += grid.Step) {
      bool nearBorder = false;
      int was = 0, is = 0;
      for (const Shape& s : before) {
        nearBorder = nearBorder || DistanceToOutline(s, x, y) < 0.02;
        was += InsideOutline(s, x, y);
      }
      for (const Shape& s : pieces) {
        nearBorder = nearBorder || DistanceToOutline(s, x, y) < 0.02;
        is += InsideOutline(s, x, y);
      }
      if (!nearBorder && was != is)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies in " << is
                                             << " pieces but in " << was << " shapes before";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vz::testing
