// The transformation tools through the pointer machine on crowded drawings:
// one move of a scale drag of a temporary group of 100 shapes whose mirror
// images follow them (time per move), and a free cut with the scissors
// across 200 shapes, from its first press to the double click and the
// redraw (time per cut).
#include <benchmark/benchmark.h>

#include <memory>

#include "geometry/coordinate.h"
#include "geometry/link_edit.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "interaction/parameter_lists.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kUniformScaleButton = 1;
constexpr int kScissorsButton = 9;

void StartCanvas(vz::CanvasSession& session, vz::DrawingSurface* surface) {
  session.Surface = surface;
  session.View = vz::StartView(1.0f, kWidth, kHeight);
  if (surface != nullptr) vz::ApplyView(session.View, *surface);
  vz::StartSession(session);
}

// 100 small squares and hexagons in the left half, each mirrored in the
// vertical edge of a long bar on the right, all 100 in one fixed group.
void FillLinkedGroup(vz::Drawing& d) {
  vz::ShapeGroup group;
  group.Members.push_back(0);
  for (int k = 0; k < 100; ++k) {
    const float x = -19 + (k % 10) * 1.6f;
    const float y = -12 + (k / 10) * 2.2f;
    const vz::Vertex a = vz::MakePoint(x, y);
    const vz::Vertex b = vz::MakePoint(x + 1, y + 1);
    const vz::Shape s =
        k % 2 == 0 ? vz::MakeRectangle(a, b, 0xFF8800) : vz::MakeRegularPolygon(a, b, 6, 0x00AA00);
    const int index = vz::AddShape(d, s);
    group.Members.push_back(d.Shapes[index].Id);
  }
  group.MemberCount = 100;
  const int bar =
      vz::AddShape(d, vz::MakeRectangle(vz::MakePoint(0, -13), vz::MakePoint(0.5f, 13), 0x808080));
  for (int k = 1; k <= 100; ++k) vz::MakeMirrorImage(d, k, bar, 4);
  vz::AddGroup(d, group);
}

void RunGroupScale(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  StartCanvas(session, surface);
  FillLinkedGroup(session.CurrentDrawing);
  vz::SelectTool(session, kUniformScaleButton);
  vz::OnPress(session, 1, 0, -18.5f, -11.5f);  // the first member: the whole group
  if (session.State.DragMode != vz::kDragGroupUniformScale) {
    state.SkipWithError("the press did not start the group's scale drag");
    return;
  }
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    vz::OnMove(session, 1, 0, flip ? -19.5f : -19, flip ? -12.5f : -12);
  }
  vz::OnRelease(session, 1, 0, -19, -12);
}

void BM_GroupScaleMoveHeadless(benchmark::State& state) { RunGroupScale(state, nullptr); }
BENCHMARK(BM_GroupScaleMoveHeadless)->Unit(benchmark::kMicrosecond);

void BM_GroupScaleMoveOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  RunGroupScale(state, &surface);
}
BENCHMARK(BM_GroupScaleMoveOnQImage)->Unit(benchmark::kMicrosecond);

// 200 shapes in a 20 x 10 grid over the canvas: squares and hexagons.
vz::Drawing Crowded() {
  vz::Drawing d = vz::MakeBlankDrawing();
  for (int k = 0; k < 200; ++k) {
    const float x = -19 + (k % 20) * 1.9f;
    const float y = -12 + (k / 20) * 2.4f;
    const vz::Vertex a = vz::MakePoint(x, y);
    const vz::Vertex b = vz::MakePoint(x + 1.4f, y + 1.4f);
    vz::AddShape(d, k % 2 == 0 ? vz::MakeRectangle(a, b, 0xFF8800)
                               : vz::MakeRegularPolygon(a, b, 6, 0x00AA00));
  }
  return d;
}

void RunFreeCut(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  StartCanvas(session, surface);
  const vz::Drawing start = Crowded();
  int pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.CurrentDrawing = start;
    state.ResumeTiming();
    // A zigzag from the left edge to the right one through every row.
    vz::SelectTool(session, kScissorsButton);
    for (int i = 0; i <= 10; ++i) {
      const float x = -19.5f + i * 3.9f;
      const float y = i % 2 == 0 ? -13 : 13;
      vz::OnPress(session, 1, 0, x, y);
      vz::OnRelease(session, 1, 0, x, y);
    }
    vz::OnDoubleClick(session);
    pieces = session.CurrentDrawing.ShapeCount;
  }
  if (pieces <= 200) state.SkipWithError("the path cut nothing");
  state.counters["pieces"] = pieces;
}

void BM_FreeCutHeadless(benchmark::State& state) { RunFreeCut(state, nullptr); }
BENCHMARK(BM_FreeCutHeadless)->Unit(benchmark::kMillisecond);

void BM_FreeCutOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  RunFreeCut(state, &surface);
}
BENCHMARK(BM_FreeCutOnQImage)->Unit(benchmark::kMillisecond);

}  // namespace
