// A canvas session over a recording surface, driven by synthetic pointer
// events in canvas units.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../render/recording_surface.h"
#include "interaction/canvas_session.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "render/canvas_view.h"

namespace vz::test {

// Remembers every message box instead of showing it.
class RecordingHost : public Host {
 public:
  struct Shown {
    std::string Text;
    int Style = 0;
  };
  std::vector<Shown> Messages;
  int MessageBox(const std::string& text, int style, const std::string&) override {
    Messages.push_back({text, style});
    return kResultOk;
  }
};

class CanvasTest : public ::testing::Test {
 protected:
  // 800 x 600 pixels at 25 pixels per unit: x from -16 to 16, y from -12 to 12.
  CanvasTest() : surface(800, 600) {
    session.Surface = &surface;
    session.MessageHost = &host;
    session.View = StartView(1.0f, 800, 600);
    ApplyView(session.View, surface);
    StartSession(session);
    session.Hooks.Redrawn = [this] { ++redraws; };
  }

  void Press(float x, float y, int button = 1, int shift = 0) {
    OnPress(session, button, shift, x, y);
  }
  void Move(float x, float y, int button = 0, int shift = 0) {
    OnMove(session, button, shift, x, y);
  }
  void Release(float x, float y, int button = 1, int shift = 0) {
    OnRelease(session, button, shift, x, y);
  }
  // A click as the platform delivers it: press, release, then the hover step
  // at the same spot.
  void Click(float x, float y, int shift = 0) {
    Press(x, y, 1, shift);
    Release(x, y, 1, shift);
    HoverAfterRelease(session, x, y);
  }
  void DoubleClick(float x, float y) {
    Click(x, y);
    OnDoubleClick(session);
    Release(x, y);
  }
  // Press, moves along the way, release at the end.
  void Drag(float x1, float y1, float x2, float y2, int shift = 0) {
    Press(x1, y1, 1, shift);
    Move((x1 + x2) / 2, (y1 + y2) / 2, 1, shift);
    Move(x2, y2, 1, shift);
    Release(x2, y2, 1, shift);
  }

  // Draws a figure with one of the tool buttons by dragging.
  void DragFigure(int button, float x1, float y1, float x2, float y2) {
    SelectTool(session, button);
    Drag(x1, y1, x2, y2);
  }

  const Drawing& drawing() const { return session.CurrentDrawing; }
  const Shape& lastShape() const { return drawing().Shapes[drawing().ShapeCount]; }
  CanvasState& state() { return session.State; }

  RecordingSurface surface;
  RecordingHost host;
  CanvasSession session;
  int redraws = 0;
};

// Tool buttons by their role, for readable tests.
inline constexpr int kGridButton = 0;
inline constexpr int kFrameButton = 4;
inline constexpr int kDesignateButton = 6;
inline constexpr int kPolygonButton = 8;
inline constexpr int kSymmetryButton = 12;
inline constexpr int kPolylineButton = 13;
inline constexpr int kGroupButton = 14;
inline constexpr int kRectangleButton = 15;
inline constexpr int kCircleButton = 16;
inline constexpr int kRegularPolygonButton = 17;
inline constexpr int kCuboidButton = 20;
inline constexpr int kCylinderButton = 21;

}  // namespace vz::test
