// One pointer move of the default pointer on a crowded canvas: 1,000 shapes,
// one of which has 20 mirror images that follow it at every step. The move
// drag translates that shape (and, for comparison, the edge drag moves one
// of its edges); the group turn turns a fixed group of 40 shapes that holds
// it. Each step erases and draws the moved outlines in
// XOR and updates the linked copies. The time per iteration is the time per
// move.
#include <benchmark/benchmark.h>

#include "geometry/coordinate.h"
#include "geometry/link_edit.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "interaction/pointer_machine.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kShapes = 1000;
constexpr int kCopies = 20;
constexpr int kGroupSize = 40;

// Shapes in a grid; shape 1 sits apart on the right with room to move.
void FillCanvas(vz::CanvasSession& session, bool grouped) {
  vz::Drawing& d = session.CurrentDrawing;
  vz::AddShape(d, vz::MakeRectangle(vz::MakePoint(14, -2), vz::MakePoint(16, 1), 0xFF8800));
  for (int k = 1; k < kShapes - kCopies; ++k) {
    const float x = -20 + (k % 40) * 0.8f;
    const float y = -13 + (k / 40) * 1.0f;
    const vz::Vertex a = vz::MakePoint(x, y);
    const vz::Vertex b = vz::MakePoint(x + 0.6f, y + 0.6f);
    vz::AddShape(d, k % 2 == 0 ? vz::MakeRectangle(a, b, 0x00AA00)
                               : vz::MakeRegularPolygon(a, b, 6, 0x0000CC));
  }
  // Mirror images of shape 1 in the first edges of shapes 2..21.
  for (int c = 0; c < kCopies; ++c) vz::MakeMirrorImage(d, 1, 2 + c, 1);
  if (!grouped) return;
  vz::ShapeGroup group;
  group.Members.push_back(0);
  for (int i = 1; i <= kGroupSize; ++i) group.Members.push_back(d.Shapes[i].Id);
  group.MemberCount = kGroupSize;
  vz::AddGroup(d, group);
}

void StartSessionOn(vz::CanvasSession& session, vz::DrawingSurface* surface, bool grouped) {
  session.Surface = surface;
  session.View = vz::StartView(1.0f, kWidth, kHeight);
  if (surface != nullptr) vz::ApplyView(session.View, *surface);
  vz::StartSession(session);
  FillCanvas(session, grouped);
  vz::RedrawCanvas(session);
}

void Steps(benchmark::State& state, vz::CanvasSession& session, float x1, float y1, float x2,
           float y2) {
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    vz::OnMove(session, 1, 0, flip ? x1 : x2, flip ? y1 : y2);
  }
}

void MoveDrag(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  StartSessionOn(session, surface, false);
  vz::OnPress(session, 1, 0, 15, -0.5f);
  if (session.State.DragMode != vz::kDragMoveShape) state.SkipWithError("no move started");
  Steps(state, session, 15.5f, 0, 16, -0.5f);
}

void EdgeDrag(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  StartSessionOn(session, surface, false);
  vz::OnPress(session, 2, 0, 16, -0.5f);
  if (session.State.DragMode != vz::kDragEdge) state.SkipWithError("no edge drag started");
  Steps(state, session, 16.5f, 0, 17, -0.5f);
}

void GroupTurn(benchmark::State& state, vz::DrawingSurface* surface) {
  vz::CanvasSession session;
  StartSessionOn(session, surface, true);
  vz::OnPress(session, 1, 0, 16, 1);  // a vertex of a member: the group turns
  if (session.State.DragMode != vz::kDragGroupRotate) state.SkipWithError("no group turn");
  Steps(state, session, 15.5f, 2, 16.5f, 1.5f);
}

void BM_MoveDragHeadless(benchmark::State& state) { MoveDrag(state, nullptr); }
BENCHMARK(BM_MoveDragHeadless)->Unit(benchmark::kMicrosecond);

void BM_MoveDragOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  MoveDrag(state, &surface);
}
BENCHMARK(BM_MoveDragOnQImage)->Unit(benchmark::kMicrosecond);

void BM_EdgeDragHeadless(benchmark::State& state) { EdgeDrag(state, nullptr); }
BENCHMARK(BM_EdgeDragHeadless)->Unit(benchmark::kMicrosecond);

void BM_EdgeDragOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  EdgeDrag(state, &surface);
}
BENCHMARK(BM_EdgeDragOnQImage)->Unit(benchmark::kMicrosecond);

void BM_GroupTurnHeadless(benchmark::State& state) { GroupTurn(state, nullptr); }
BENCHMARK(BM_GroupTurnHeadless)->Unit(benchmark::kMicrosecond);

void BM_GroupTurnOnQImage(benchmark::State& state) {
  vz::QtSurface surface(kWidth, kHeight);
  GroupTurn(state, &surface);
}
BENCHMARK(BM_GroupTurnOnQImage)->Unit(benchmark::kMicrosecond);

}  // namespace
