// No hover marker is left behind: after any run of hovers, presses, tool
// choices and measurements, with the pointer back on empty canvas, the
// canvas shows exactly what a fresh full redraw shows.
#include <gtest/gtest.h>

#include <functional>

#include "application.h"
#include "geometry/coordinate.h"
#include "interaction/background_picture.h"
#include "interaction/canvas_session.h"
#include "interaction/figure_builders.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "platform/qt_surface.h"
#include "model/picture_placement.h"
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

// A grey picture with a dark stripe, 8 x 4 units at the start scale.
RasterImage StripedPicture() {
  RasterImage picture{200, 100, {}};
  picture.Pixels.assign(200 * 100, 0xC0C0C0);
  for (int y = 40; y < 60; ++y)
    for (int x = 0; x < 200; ++x) picture.Pixels[std::size_t(y) * 200 + x] = 0x203040;
  return picture;
}

void Drag(CanvasSession& s, float x1, float y1, float x2, float y2) {
  Hover(s, x1, y1);
  OnPress(s, 1, 0, x1, y1);
  for (int i = 1; i <= 4; ++i) OnMove(s, 1, 0, x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4);
  OnRelease(s, 1, 0, x2, y2);
  HoverAfterRelease(s, x2, y2);
}

// Moving or resizing the background picture leaves no trace of its frame,
// though the pointer is still on the picture: neither on the canvas nor in
// the scratch layer of the XOR drawing, from which a later rubber band would
// bring it back.
TEST(MarkerGhostTest, NoFrameIsLeftAfterMovingOrResizingThePicture) {
  EnsureApplication();
  const std::vector<std::vector<Step>> sequences = {
      {{"resize from inside",
        [](auto& s) {
          SelectTool(s, 1);
          Drag(s, -3, 1, 1, -3);
        }}},
      {{"hover the picture, then choose the resize tool", [](auto& s) { Hover(s, -3, 1); }},
       {"resize", [](auto& s) {
          SelectTool(s, 1);
          Drag(s, -3, 1, -5, 2);
        }}},
      {{"move the picture", [](auto& s) { Drag(s, -3, 1, -1, -1); }}},
      {{"move, then resize",
        [](auto& s) {
          Drag(s, -3, 1, -2, 0);
          SelectTool(s, 1);
          Drag(s, -2, 0, 2, -3);
        }}},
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
    // A rectangle across the picture's stripe.
    AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, -1), MakePoint(2, 1), 0x00A000));
    PlaceBackgroundPicture(session, StripedPicture(), "/p/stripe.bmp");
    RedrawCanvas(session);
    std::string trace;
    for (const Step& step : sequence) {
      step.Run(session);
      trace += std::string(step.Name) + "; ";
    }
    // The pointer is still on the picture where the drag ended.
    const QImage shown = surface.Image().copy();

    // What the canvas shows of the picture where it now lies.
    QtSurface fresh(400, 300);
    CanvasSession reference;
    reference.Surface = &fresh;
    reference.View = session.View;
    ApplyView(reference.View, fresh);
    StartSession(reference);
    reference.CurrentDrawing = session.CurrentDrawing;
    const Segment& p = session.PicturePlacement;
    PlaceBackgroundPicture(reference, StripedPicture(), "/p/stripe.bmp", p.From.X, p.From.Y,
                           PictureScale(p));
    RedrawCanvas(reference);
    EXPECT_EQ(shown, fresh.Image()) << trace;

    // The whole canvas filled twice in XOR changes nothing, unless the
    // layer kept pixels of an earlier figure.
    surface.SetDrawMode(kDrawXor);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(session.XorColor);
    surface.SetForeColor(session.XorColor);
    for (int i = 0; i < 2; ++i) surface.DrawPolygonPixels({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    EXPECT_EQ(shown, surface.Image()) << trace << "the XOR layer";
  }
}

}  // namespace
}  // namespace vz::platform
