// Cost of a free cut across a full drawing and of carrying a change down a
// long chain of linked mirror images.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/coordinate.h"
#include "geometry/cut_drawing.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "geometry/transform.h"
#include "model/drawing.h"

namespace vz {
namespace {

Shape Polygon(const std::vector<std::pair<double, double>>& points, int kind = kPolygon) {
  Shape shape = BlankShape();
  shape.Kind = static_cast<std::int16_t>(kind);
  shape.FillColor = 0x3080C0;
  shape.Vertices.assign(1, Vertex{});
  for (const auto& [x, y] : points) shape.Vertices.push_back(MakePoint(x, y));
  shape.VertexCount = static_cast<std::int16_t>(points.size());
  return shape;
}

// 200 shapes in a 20 × 10 grid over the canvas: squares and hexagons.
Drawing Crowded() {
  Drawing drawing = MakeBlankDrawing();
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 20; ++column) {
      const double x = -15 + column * 1.5, y = -7.5 + row * 1.5;
      if ((row + column) % 2 == 0) {
        AddShape(drawing, Polygon({{x, y}, {x + 1.2, y}, {x + 1.2, y + 1.2}, {x, y + 1.2}}));
      } else {
        std::vector<std::pair<double, double>> hexagon;
        for (int i = 0; i < 6; ++i)
          hexagon.push_back({x + 0.6 + 0.6 * std::cos(i * 1.0471975512),
                             y + 0.6 + 0.6 * std::sin(i * 1.0471975512)});
        AddShape(drawing, Polygon(hexagon, kRegular));
      }
    }
  return drawing;
}

// A free-hand wave of 50 points from the left edge to the right.
std::vector<Vertex> Wave() {
  std::vector<Vertex> path;
  for (int i = 0; i < 50; ++i)
    path.push_back(MakePoint(-16 + i * 0.65, 3 * std::sin(i * 0.37) + 0.31));
  return path;
}

void BM_CutCrowdedDrawing(benchmark::State& state) {
  const Drawing drawing = Crowded();
  const std::vector<Vertex> path = Wave();
  const PixelMapping canvas = CanvasMapping(800, 600);
  int pieces = 0;
  for (auto _ : state) {
    const Drawing cut = CutDrawing(path, drawing, false, canvas);
    pieces = cut.ShapeCount;
    benchmark::DoNotOptimize(cut);
  }
  state.counters["shapes_after"] = pieces;
}
BENCHMARK(BM_CutCrowdedDrawing)->Unit(benchmark::kMillisecond);

// Shape 2 mirrored in a fixed line, the image mirrored again, 100 times.
void BM_PropagateMirrorChain(benchmark::State& state) {
  Drawing drawing = MakeBlankDrawing();
  AddShape(drawing, Polygon({{1, 1}, {3, 1}, {2, 3}}));
  AddShape(drawing, Polygon({{0, -5}, {0, 5}}, kPolyline));
  int last = 1;
  for (int i = 0; i < 100; ++i) last = MakeMirrorImage(drawing, last, 2, 1);
  float dx = 0.01f;
  for (auto _ : state) {
    drawing.Shapes[1] = TranslateShape(drawing.Shapes[1], MakePoint(0, 0), MakePoint(dx, 0));
    dx = -dx;
    PropagationContext context;
    UpdateDependents(drawing, drawing.Shapes[1], context);
    benchmark::DoNotOptimize(drawing);
  }
  state.counters["chain"] = drawing.ShapeCount - 2;
}
BENCHMARK(BM_PropagateMirrorChain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vz
