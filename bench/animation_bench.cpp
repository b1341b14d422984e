// Playback cost: a 10,000-line log replayed headless (lines per second), with
// and without the per-step redraw onto the QImage surface, and one timed
// playback step over a drawing of 1,000 shapes: the full redraw plus one move
// of a rubber band.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "animation/animation.h"
#include "animation/play_line.h"
#include "animation/playback.h"
#include "app/render_setup.h"
#include "geometry/coordinate.h"
#include "interaction/figure_builders.h"
#include "model/action_log.h"
#include "platform/qt_surface.h"

namespace vz {
namespace {

constexpr int kWidth = 876;
constexpr int kHeight = 700;

// 100 drags of 100 lines each: rectangles, circles and hexagons drawn with 98
// moves apiece, as a child's animation mostly is.
std::string TenThousandLines() {
  std::string log;
  const int tools[] = {43, 44, 45};
  for (int drag = 0; drag < 100; ++drag) {
    const int tool = tools[drag % 3];
    const double x = -15 + (drag % 10) * 3, y = -12 + (drag / 10) * 2.5;
    const std::optional<double> sides = tool == 45 ? std::optional<double>(6) : std::nullopt;
    const auto at = [](double v) { return static_cast<float>(v); };
    log += FormatLogLine(LogPress{std::int16_t(tool), 1, 0, at(x), at(y), sides});
    for (int m = 1; m <= 98; ++m)
      log += FormatLogLine(LogMove{1, 0, at(x + m * 0.02), at(y + m * 0.015)});
    log += FormatLogLine(LogRelease{std::int16_t(tool), 1, 0, at(x + 1.96), at(y + 1.47), sides});
  }
  return log;
}

struct Player {
  explicit Player(bool draw) : surface(kWidth, kHeight) {
    if (draw) session.Surface = &surface;
    session.View = StartView(1.0f, kWidth, kHeight);
    ApplyView(session.View, surface);
    StartSession(session);
  }
  QtSurface surface;
  CanvasSession session;
  Animation animation;
};

void BM_ReplayTenThousandLines(benchmark::State& state) {
  app::EnsureGuiApplication();
  const std::string log = TenThousandLines();
  Player p(state.range(0) != 0);
  p.session.ActionLog = log;
  for (auto _ : state) {
    PlayHeadless(p.session, p.animation, -1);
    benchmark::DoNotOptimize(p.session.CurrentDrawing.ShapeCount);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["shapes"] = p.session.CurrentDrawing.ShapeCount;
}
BENCHMARK(BM_ReplayTenThousandLines)->ArgName("redraw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

Drawing ThousandShapes() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> across(-16, 14), up(-13, 11), size(.5, 3);
  Drawing d = MakeBlankDrawing();
  for (int i = 0; i < 1000; ++i) {
    const Vertex a = MakePoint(across(random), up(random));
    const Vertex b = MakePoint(a.X + size(random), a.Y + size(random));
    const Color c = random() & 0xFFFFFF;
    if (i % 3 == 0)
      AddShape(d, MakeRegularPolygon(a, b, 72, c));
    else
      AddShape(d, MakeRectangle(a, b, c));
  }
  return d;
}

// One step as the timer plays it: a full redraw, then the line, here a move
// of a circle's rubber band, which the player draws afresh every step.
void BM_TimedStepOverThousandShapes(benchmark::State& state) {
  app::EnsureGuiApplication();
  Player p(true);
  p.session.CurrentDrawing = ThousandShapes();
  std::string log = FormatLogLine(LogPress{44, 1, 0, 0, 0, std::nullopt});
  for (int m = 1; m <= 200; ++m) log += FormatLogLine(LogMove{1, 0, float(m * 0.01), 0});
  p.session.ActionLog = log;
  SplitPlaybackLines(p.session, p.animation);
  p.session.AnimationState = kAnimationPlaying;
  PlayLine(p.session, p.animation, 1);
  int n = 2;
  for (auto _ : state) {
    RedrawCanvas(p.session);
    PlayLine(p.session, p.animation, n);
    n = n >= 201 ? 2 : n + 1;
  }
  benchmark::DoNotOptimize(p.surface.Image().constBits());
}
BENCHMARK(BM_TimedStepOverThousandShapes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vz
