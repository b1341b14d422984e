// Property: the pieces of one cut tile the shape that was cut. Random
// star-shaped polygons are cut by random polylines; the piece areas must add
// up to the original, no sample point may lie inside two pieces and no piece
// has the same point twice in a row.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "cut_fixtures.h"
#include "geometry/cut_drawing.h"
#include "tiling_check.h"

namespace vz {
namespace {

Shape RandomStar(std::mt19937& random) {
  std::uniform_int_distribution<int> count(3, 12);
  std::uniform_real_distribution<double> radius(1.5, 5);
  const int n = count(random);
  Shape shape = testing::MakeShape(kPolygon, {});
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.141592653575 * i / n;
    const double r = radius(random);
    shape.Vertices.push_back(MakePoint(r * std::cos(a), r * std::sin(a)));
  }
  shape.VertexCount = static_cast<std::int16_t>(n);
  return shape;
}

double Cross(const Vertex& o, const Vertex& a, const Vertex& b) {
  return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}

bool SegmentsMeet(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  return Cross(a, b, c) * Cross(a, b, d) <= 0 && Cross(c, d, a) * Cross(c, d, b) <= 0;
}

// A cut that crosses itself has no tiling to keep, so the paths are simple.
bool Simple(const std::vector<Vertex>& path) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    for (std::size_t j = i + 2; j + 1 < path.size(); ++j)
      if (SegmentsMeet(path[i], path[i + 1], path[j], path[j + 1])) return false;
  return true;
}

std::vector<Vertex> RandomPolyline(std::mt19937& random) {
  std::uniform_int_distribution<int> count(2, 5);
  std::uniform_real_distribution<double> coordinate(-6, 6);
  std::vector<Vertex> path;
  do {
    path.clear();
    const int n = count(random);
    for (int i = 0; i < n; ++i) path.push_back(MakePoint(coordinate(random), coordinate(random)));
  } while (!Simple(path));
  return path;
}

TEST(CutProperty, PiecesTileTheOriginalShape) {
  std::mt19937 random(20261212);
  const PixelMapping canvas = CanvasMapping(800, 600);
  int cutCount = 0;
  for (int round = 0; round < 400; ++round) {
    Drawing drawing = MakeBlankDrawing();
    const Shape original = RandomStar(random);
    AddShape(drawing, original);
    std::vector<Vertex> path = RandomPolyline(random);
    // Every other path starts at a corner, as a click on a vertex does.
    if (round % 2 == 1) {
      path.front() = original.Vertices[1 + round % original.VertexCount];
      if (!Simple(path)) continue;
    }
    const Drawing cut = CutDrawing(path, drawing, false, canvas);
    if (cut.ShapeCount > 1) ++cutCount;
    SCOPED_TRACE("round " + std::to_string(round));

    const std::vector<Shape> pieces(cut.Shapes.begin() + 1,
                                    cut.Shapes.begin() + 1 + cut.ShapeCount);
    ASSERT_TRUE(testing::PiecesTile({original}, pieces));
    for (const Shape& piece : pieces)
      for (int k = 1; k <= piece.VertexCount; ++k)
        ASSERT_GT(Distance(piece.Vertices[k], piece.Vertices[k % piece.VertexCount + 1]), 0)
            << "a piece repeats point " << k;
  }
  // The random paths must really cut, or the property says nothing.
  EXPECT_GT(cutCount, 100);
}

}  // namespace
}  // namespace vz
