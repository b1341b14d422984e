// Random simple polygons: the float area agrees with a double shoelace sum,
// and the whole-pixel point-in-shape test agrees with an exact test away
// from the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/hit_test.h"
#include "geometry/shape_metrics.h"
#include "metric_fixtures.h"

namespace vz {
namespace {

// Star-shaped about its centre, hence simple: sorted angles, random radii.
Shape RandomSimplePolygon(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(3, 40);
  std::uniform_real_distribution<double> unit(0, 1);
  const int n = count(rng);
  std::vector<double> angles(n);
  for (double& a : angles) a = unit(rng) * 2 * M_PI;
  std::sort(angles.begin(), angles.end());
  const double cx = unit(rng) * 20 - 10;
  const double cy = unit(rng) * 12 - 6;
  Shape s = test::MakeShape(kPolygon, {});
  for (double a : angles) {
    const double r = 0.5 + unit(rng) * 6;
    s.Vertices.push_back(MakePoint(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  s.VertexCount = static_cast<std::int16_t>(n);
  return s;
}

double ShoelaceArea(const Shape& s) {
  double sum = 0;
  for (int i = 1; i <= s.VertexCount; ++i) {
    const Vertex& a = s.Vertices[i];
    const Vertex& b = s.Vertices[i == s.VertexCount ? 1 : i + 1];
    sum += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  return std::fabs(sum) / 2;
}

bool ExactlyInside(const Shape& s, double x, double y) {
  bool inside = false;
  for (int i = 1; i <= s.VertexCount; ++i) {
    const Vertex& a = s.Vertices[i];
    const Vertex& b = s.Vertices[i == s.VertexCount ? 1 : i + 1];
    if ((a.Y > y) == (b.Y > y)) continue;
    const double xc = a.X + (y - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
    if (x < xc) inside = !inside;
  }
  return inside;
}

double DistanceToOutline(const Shape& s, double x, double y) {
  double best = 1e300;
  for (int i = 1; i <= s.VertexCount; ++i) {
    const Vertex& a = s.Vertices[i];
    const Vertex& b = s.Vertices[i == s.VertexCount ? 1 : i + 1];
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / len2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy)));
  }
  return best;
}

TEST(ShapeProperties, AreaMatchesDoubleShoelace) {
  std::mt19937 rng(20261212);
  for (int trial = 0; trial < 500; ++trial) {
    const Shape s = RandomSimplePolygon(rng);
    const double exact = ShoelaceArea(s);
    // Float terms summed in float: a few ulps of the largest partial sum.
    EXPECT_NEAR(Area(s), exact, 1e-5 * std::max(1.0, exact) * s.VertexCount) << "trial " << trial;
  }
}

TEST(ShapeProperties, InShapeMatchesExactTestAwayFromTheOutline) {
  constexpr double kPixelsPerUnit = 25;
  // Both the outline and the point are rounded to whole pixels, each by up to
  // half a pixel on either axis, so the answers may differ up to √2 px away.
  constexpr double kMarginPixels = 1.5;
  const PixelMapping mapping = CanvasMapping(1000, 800);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> ux(-18, 18), uy(-13, 13);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Shape s = RandomSimplePolygon(rng);
    for (int k = 0; k < 60; ++k) {
      const float x = static_cast<float>(ux(rng));
      const float y = static_cast<float>(uy(rng));
      if (DistanceToOutline(s, x, y) * kPixelsPerUnit <= kMarginPixels) continue;
      ++compared;
      ASSERT_EQ(InShape(s, x, y, mapping), ExactlyInside(s, x, y))
          << "trial " << trial << " at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace vz
