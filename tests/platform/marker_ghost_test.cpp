// No hover marker is left behind: after any run of hovers, presses, tool
// choices and measurements, with the pointer back on empty canvas, the
// canvas shows exactly what a fresh full redraw shows.
#include <gtest/gtest.h>

#include <functional>

#include "application.h"
#include "geometry/coordinate.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace vz::platform {
namespace {

class NullHost : public Host {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return kResultOk; }
};

struct Step {
  const char* Name;
  std::function<void(CanvasSession&)> Run;
};

void Hover(CanvasSession& s, float x, float y) { OnMove(s, 0, 0, x, y); }
void Click(CanvasSession& s, float x, float y) {
  OnPress(s, 1, 0, x, y);
  OnRelease(s, 1, 0, x, y);
  HoverAfterRelease(s, x, y);
}

TEST(MarkerGhostTest, NothingIsLeftAfterHoverPressMenuAndMeasurement) {
  EnsureApplication();
  // The rectangle (0, 0)-(4, 3): corner (4, 3), edge midpoint (2, 0).
  const std::vector<std::vector<Step>> sequences = {
      {{"hover a corner", [](auto& s) { Hover(s, 4, 3); }},
       {"choose the rectangle tool", [](auto& s) { SelectTool(s, 15); }}},
      {{"hover an edge", [](auto& s) { Hover(s, 2, 0); }},
       {"choose the circle tool", [](auto& s) { SelectTool(s, 16); }}},
      {{"hover a corner", [](auto& s) { Hover(s, 4, 3); }},
       {"angle from the menu", [](auto& s) { SelectMeasureTool(s, kToolMeasureAngle); }},
       {"measure the corner", [](auto& s) { Click(s, 4, 3); }}},
      {{"hover an edge", [](auto& s) { Hover(s, 2, 0); }},
       {"segment from the menu", [](auto& s) { SelectMeasureTool(s, kToolMeasureSegment); }},
       {"measure the edge", [](auto& s) { Click(s, 2, 0); }}},
      {{"circle measure", [](auto& s) { SelectMeasureTool(s, kToolMeasureCircle); }},
       {"on a corner: refused with a message", [](auto& s) { Click(s, 0, 0); }}},
      {{"click a corner with the pointer", [](auto& s) { Click(s, 4, 0); }},
       {"and an edge", [](auto& s) { Click(s, 0, 1.5f); }},
       {"grid on and off",
        [](auto& s) {
          for (int i = 0; i < 3; ++i) SelectTool(s, 0);
        }},
       {"hover a corner", [](auto& s) { Hover(s, 0, 3); }},
       {"perimeter", [](auto& s) { SelectMeasureTool(s, kToolMeasurePerimeter); }},
       {"measured on the corner", [](auto& s) { Click(s, 0, 3); }}},
  };
  for (const std::vector<Step>& sequence : sequences) {
    QtSurface surface(400, 300);  // x -8..8, y -6..6
    NullHost host;
    CanvasSession session;
    session.Surface = &surface;
    session.MessageHost = &host;
    session.View = StartView(1.0f, 400, 300);
    ApplyView(session.View, surface);
    StartSession(session);
    AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
    RedrawCanvas(session);
    std::string trace;
    for (const Step& step : sequence) {
      step.Run(session);
      trace += std::string(step.Name) + "; ";
    }
    Hover(session, -6, -4);  // empty canvas
    const QImage shown = surface.Image().copy();
    RedrawCanvas(session);
    EXPECT_EQ(shown, surface.Image()) << trace;
  }
}

}  // namespace
}  // namespace vz::platform
