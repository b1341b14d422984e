// One pointer move during a rubber-band drag on a crowded canvas: 1,000
// shapes (rectangles, hexagons and circles of 72 points) and ten live
// measurement rows. Each move runs the hover hit test over every shape, the
// XOR erase and redraw of the band and the refresh of all rows. The time per
// iteration is the time per move.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "geometry/coordinate.h"
#include "geometry/measure_table.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

void FillCanvas(vz::CanvasSession& session) {
  for (int k = 0; k < 1000; ++k) {
    // Shapes in the left four fifths; the drag runs over the empty right
    // edge so that the hit test has to try every shape.
    const float x = -20 + (k % 40) * 0.8f;
    const float y = -13 + (k / 40) * 1.0f;
    const vz::Vertex a = vz::MakePoint(x, y);
    const vz::Vertex b = vz::MakePoint(x + 0.6f, y + 0.6f);
    vz::Shape s;
    switch (k % 3) {
      case 0:
        s = vz::MakeRectangle(a, b, 0xFF8800);
        break;
      case 1:
        s = vz::MakeRegularPolygon(a, b, 6, 0x00AA00);
        break;
      default:
        s = vz::MakeRegularPolygon(a, vz::MakePoint(x + 0.3f, y), 72, 0x0000CC);
        break;
    }
    vz::AddShape(session.CurrentDrawing, s);
  }
  for (int r = 0; r < 10; ++r) {
    vz::MeasureHit hit;
    hit.ShapeIndex = static_cast<std::int16_t>(1 + r * 97);
    const int kind = r % 2 == 0 ? vz::kMeasurePerimeter : vz::kMeasureArea;
    const int row = vz::AddRow(session.Measurements, kind, hit);
    vz::MeasureRow(session.Measurements, session.CurrentDrawing, session.MeasureStrings, kind, hit,
                   row);
  }
}

void RunDrag(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  session.Surface = surface;
  session.View = vz::StartView(1.0f, kWidth, kHeight);
  if (surface != nullptr) vz::ApplyView(session.View, *surface);
  vz::StartSession(session);
  FillCanvas(session);
  vz::SelectTool(session, 15);  // rectangle
  vz::OnPress(session, 1, 0, 13, -10);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    vz::OnMove(session, 1, 0, flip ? 19 : 18.5f, flip ? 10 : 9.5f);
  }
  if (session.Measurements.RowCount != 10) state.SkipWithError("measurement rows were lost");
}

void BM_DragMoveHeadless(benchmark::State& state) { RunDrag(state, nullptr); }
BENCHMARK(BM_DragMoveHeadless)->Unit(benchmark::kMicrosecond);

void BM_DragMoveOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  RunDrag(state, &surface);
}
BENCHMARK(BM_DragMoveOnQImage)->Unit(benchmark::kMicrosecond);

}  // namespace
