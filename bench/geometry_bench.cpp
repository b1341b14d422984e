// Point-in-shape and a whole hit-test sweep over a crowded drawing: 1,000
// shapes of 12 to 72 points. items_per_second counts shapes; ns per shape is
// its inverse.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "geometry/shape_metrics.h"

namespace {

// Builds the same 1,000 closed outlines on every run, since the generator has a fixed seed; the
// shapes go straight into Shapes, and ShapeCount is set only once all are in.
vz::Drawing CrowdedDrawing() {
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> count(12, 72);
  std::uniform_real_distribution<double> unit(0, 1);
  vz::Drawing d = vz::MakeBlankDrawing();
  for (int k = 0; k < 1000; ++k) {
    vz::Shape s;
    s.Id = static_cast<std::int16_t>(k + 2);
    // Slot 0 stays empty, because every loop below reads vertices 1 to VertexCount.
    s.Vertices.emplace_back();
    const int n = count(rng);
    const double cx = unit(rng) * 36 - 18, cy = unit(rng) * 26 - 13;
    for (int i = 0; i < n; ++i) {
      const double a = vz::kTwoPi * i / n;
      // Each vertex draws its own radius from 0.5 to 3.5, so the outlines are jagged and often
      // concave rather than round.
      const double r = 0.5 + unit(rng) * 3;
      s.Vertices.push_back(vz::MakePoint(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    s.VertexCount = static_cast<std::int16_t>(n);
    d.Shapes.push_back(std::move(s));
  }
  d.ShapeCount = 1000;
  return d;
}

const vz::PixelMapping kCanvas = vz::CanvasMapping(1000, 800);

void BM_InShape(benchmark::State& state) {
  const vz::Drawing d = CrowdedDrawing();
  int hits = 0;
  for (auto _ : state) {
    for (int i = 1; i <= d.ShapeCount; ++i) hits += vz::InShape(d.Shapes[i], 1.5f, -0.7f, kCanvas);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * d.ShapeCount);
}
BENCHMARK(BM_InShape);

// What the pointer does at every press: from the topmost shape down, a vertex
// within 5 px, an edge within 5 px, or the inside.
void BM_HitTestSweep(benchmark::State& state) {
  const vz::Drawing d = CrowdedDrawing();
  const vz::Vertex p = vz::MakePoint(1.5f, -0.7f);
  const float tolerance = 5.0f / 25;
  int found = 0;
  for (auto _ : state) {
    // Walks from the last shape to the first and never stops early, so every shape is tested on
    // each sweep.
    for (int i = d.ShapeCount; i >= 1; --i) {
      const vz::Shape& s = d.Shapes[i];
      bool hit = false;
      for (int j = 1; j <= s.VertexCount && !hit; ++j) {
        // The last edge closes the outline: with 12 vertices, j = 12 pairs with vertex 1.
        const vz::Vertex& b = s.Vertices[j == s.VertexCount ? 1 : j + 1];
        hit = vz::Distance(p, s.Vertices[j]) <= tolerance ||
              vz::DistToSeg(p, s.Vertices[j], b) <= tolerance;
      }
      // The inside test runs only when no vertex or edge lies within the tolerance.
      if (hit || vz::InShape(s, p.X, p.Y, kCanvas)) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  // One item is one shape tested, so items_per_second counts shapes.
  state.SetItemsProcessed(state.iterations() * d.ShapeCount);
}
BENCHMARK(BM_HitTestSweep);

void BM_AreaAndPerimeter(benchmark::State& state) {
  const vz::Drawing d = CrowdedDrawing();
  float sum = 0;
  for (auto _ : state) {
    for (int i = 1; i <= d.ShapeCount; ++i)
      sum += vz::Area(d.Shapes[i]) + vz::Perimeter(d.Shapes[i]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * d.ShapeCount);
}
BENCHMARK(BM_AreaAndPerimeter);

}  // namespace
