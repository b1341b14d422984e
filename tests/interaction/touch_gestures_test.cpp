/*
 * Turns the touch points on the glass, with their times, into mouse-like steps: press, move and
 * release with a button number, or one pinch. Play feeds a scenario to a fresh TouchGestures,
 * sending each event to Touch or, for time alone, to Tick, and joins the steps they return.
 * Describe prints those steps for failure messages. The tests cover a tap, a drag, the long press
 * that becomes button 2, two-finger pinches, cancelling, and how PinchView moves the view.
 */
#include "interaction/touch_gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/view_zoom.h"
#include "render/canvas_zoom.h"

namespace vz {
namespace {

using Kind = GestureStep::Kind;

// Button 1 acts as the left mouse button and button 2 as the right.
GestureStep Press(int button, float x, float y) { return {Kind::kPress, button, x, y}; }
GestureStep Move(int button, float x, float y) { return {Kind::kMove, button, x, y}; }
GestureStep Release(int button, float x, float y) { return {Kind::kRelease, button, x, y}; }

// One event of a scenario: the points on the glass at a time, or (with
// `tick`) only time passing.
struct Event {
  // Time in seconds since the scenario began, given to Touch or Tick as it stands.
  double Seconds;
  // An empty list means every finger has been lifted.
  std::vector<TouchPoint> Touching;
  bool Tick = false;
};

std::vector<GestureStep> Play(const std::vector<Event>& events) {
  // A new recogniser for each scenario, so no pending touch carries over between cases.
  TouchGestures gestures;
  std::vector<GestureStep> all;
  for (const Event& e : events) {
    const std::vector<GestureStep> steps =
        e.Tick ? gestures.Tick(e.Seconds) : gestures.Touch(e.Touching, e.Seconds);
    all.insert(all.end(), steps.begin(), steps.end());
  }
  return all;
}

std::string Describe(const std::vector<GestureStep>& steps) {
  std::string text;
  for (const GestureStep& s : steps) {
    // Indexed by Kind, so this assumes the order press, move, release, pinch.
    const char* names[] = {"press", "move", "release", "pinch"};
    text += std::string(names[int(s.What)]) + "(" + std::to_string(s.Button) + " " +
            std::to_string(s.X) + "," + std::to_string(s.Y) + ") ";
  }
  return text;
}

TEST(TouchGestures, OneFingerIsTheLeftButtonAndAHeldStillPressTheRight) {
  struct Case {
    const char* Name;
    std::vector<Event> Events;
    std::vector<GestureStep> Steps;
  };
  // In the tap, the finger drifts by (2,1) and is still a click at (10,10). The long press comes
  // out as button 2 at 0.6 s, not at touch-down, so a press is held back until its button is
  // known.
  const Case cases[] = {
      {"a tap is a click where the finger came down",
       {{0, {{1, 10, 10}}}, {0.1, {{1, 12, 11}}}, {0.2, {}}},
       {Press(1, 10, 10), Release(1, 10, 10)}},
      {"a finger that moves drags with the left button from where it began",
       {{0, {{1, 10, 10}}}, {0.1, {{1, 30, 10}}}, {0.2, {{1, 40, 15}}}, {0.3, {}}},
       {Press(1, 10, 10), Move(1, 30, 10), Move(1, 40, 15), Release(1, 40, 15)}},
      {"held still for 0.6 s it is a right press, and a drag after it a right drag",
       {{0, {{1, 10, 10}}}, {0.59, {}, true}, {0.6, {}, true}, {0.7, {{1, 30, 10}}}, {0.8, {}}},
       {Press(2, 10, 10), Move(2, 30, 10), Release(2, 30, 10)}},
      {"the long press comes due with the next touch event as well",
       {{0, {{1, 10, 10}}}, {0.65, {{1, 11, 10}}}, {0.7, {}}},
       {Press(2, 10, 10), Move(2, 11, 10), Release(2, 11, 10)}},
      {"a finger that moved is never made a right press",
       {{0, {{1, 10, 10}}}, {0.1, {{1, 30, 10}}}, {0.9, {}, true}, {1.0, {}}},
       {Press(1, 10, 10), Move(1, 30, 10), Release(1, 30, 10)}},
  };
  for (const Case& c : cases) {
    const std::vector<GestureStep> steps = Play(c.Events);
    EXPECT_EQ(steps, c.Steps) << c.Name << ": " << Describe(steps);
  }
}

TEST(TouchGestures, TwoFingersPinchAndNeverLeaveHalfAGesture) {
  struct Case {
    const char* Name;
    std::vector<Event> Events;
    std::vector<GestureStep> Steps;
  };
  // Pinch steps hold the start centre, the zoom factor (the finger distance going from 100 to 200
  // gives 2) and the end centre. A whole gesture gives a single pinch step.
  const Case cases[] = {
      {"spreading doubles the zoom about the point between the fingers",
       {{0, {{1, 100, 100}, {2, 200, 100}}}, {0.1, {{1, 50, 100}, {2, 250, 100}}}, {0.2, {}}},
       {{Kind::kPinch, 1, 150, 100, 2, 150, 100}}},
      {"moving both fingers scrolls",
       {{0, {{1, 100, 100}, {2, 200, 100}}}, {0.1, {{1, 110, 130}, {2, 210, 130}}}, {0.2, {}}},
       {{Kind::kPinch, 1, 150, 100, 1, 160, 130}}},
      {"a second finger ends a drag already begun before the pinch",
       {{0, {{1, 10, 10}}},
        {0.1, {{1, 30, 10}}},
        {0.2, {{1, 30, 10}, {2, 130, 10}}},
        {0.3, {{1, 30, 10}, {2, 230, 10}}},
        {0.4, {}}},
       {Press(1, 10, 10), Move(1, 30, 10), Release(1, 30, 10),
        {Kind::kPinch, 1, 80, 10, 2, 130, 10}}},
      {"a second finger before any press gives the tools nothing",
       {{0, {{1, 10, 10}}}, {0.1, {{1, 10, 10}, {2, 60, 10}}}, {0.9, {}, true}, {1.0, {}}},
       {}},
      {"the finger left after a lifted one does nothing until it goes too",
       {{0, {{1, 100, 100}, {2, 200, 100}}},
        {0.1, {{1, 100, 100}}},
        {0.2, {{1, 150, 140}}},
        {1.5, {}, true},
        {1.6, {}},
        {2.0, {{3, 5, 5}}},
        {2.1, {}}},
       {Press(1, 5, 5), Release(1, 5, 5)}},
  };
  for (const Case& c : cases) {
    const std::vector<GestureStep> steps = Play(c.Events);
    EXPECT_EQ(steps, c.Steps) << c.Name << ": " << Describe(steps);
  }
}

// Cancel releases a drag at its last point, (40,10), and only once. A touch still waiting has
// pressed nothing, so cancelling it gives no steps.
TEST(TouchGestures, ACancelledTouchReleasesThePressItBegan) {
  TouchGestures gestures;
  (void)gestures.Touch({{1, 10, 10}}, 0);
  (void)gestures.Touch({{1, 40, 10}}, 0.1);
  EXPECT_EQ(gestures.Cancel(), (std::vector<GestureStep>{Release(1, 40, 10)}));
  EXPECT_TRUE(gestures.Cancel().empty()) << "nothing left to release";
  (void)gestures.Touch({{1, 10, 10}}, 1);
  EXPECT_TRUE(gestures.Cancel().empty()) << "a touch still waiting pressed nothing";
  // The fresh touch gives no step at touch-down, because its press is still held back.
  EXPECT_EQ(gestures.Touch({{2, 7, 7}}, 2).size(), 0u) << "and the next touch starts afresh";
}

// The pinch's view step: the canvas point under the fingers' centre follows
// it, and the zoom stays within its limits.
TEST(TouchGestures, APinchKeepsThePointUnderTheFingers) {
  constexpr CanvasPixels kCanvas{957, 844};
  CanvasView view = StartView(1, kCanvas.Width, kCanvas.Height);
  const PixelPosition from{300, 200};
  const PixelPosition to{340, 260};
  // The canvas point under `from` before the pinch, taking 25 pixels per unit at zoom 1, with y
  // growing upward from ViewTop.
  const double x = view.ViewLeft + from.X / 25;
  const double y = view.ViewTop - from.Y / 25;
  PinchView(view, kCanvas, 2, from, to);
  EXPECT_FLOAT_EQ(view.Zoom, 2);
  const PixelPosition now = ToPixels(view, float(x), float(y));
  EXPECT_NEAR(now.X, to.X, 1e-2);
  EXPECT_NEAR(now.Y, to.Y, 1e-2);
  // A factor of 100 would pass the limit, so the zoom stops at kLargestZoom.
  PinchView(view, kCanvas, 100, to, to);
  EXPECT_FLOAT_EQ(view.Zoom, kLargestZoom);
  PinchView(view, kCanvas, 0, to, to);  // a degenerate factor changes no zoom
  EXPECT_FLOAT_EQ(view.Zoom, kLargestZoom);
}

}  // namespace
}  // namespace vz
