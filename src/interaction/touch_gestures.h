// Fingers and a pen on the canvas, turned into what a mouse would have done,
// or into a pinch of the view. Fed with the points touching the screen and
// the time, it answers the steps to take; it knows nothing of the toolkit.
//
// One finger or the pen is the left button. A touch held still for
// kLongPressSeconds becomes a right-button press where it lies (a vertex or
// an edge drag, a control's help). Two fingers pinch: the spread zooms about
// the point between them and their common movement scrolls. Lifting either
// finger ends the pinch, and the finger left on the glass does nothing until
// it too is lifted, so a touch never leaves half a gesture behind.
#pragma once

#include <vector>

namespace vz {

inline constexpr double kLongPressSeconds = 0.6;
// A touch that wanders less than this (in pixels) is holding still; a finger
// is never as steady as a mouse.
inline constexpr float kTouchSlopPixels = 8;

struct TouchPoint {
  int Id = 0;
  float X = 0;  // pixels on the canvas
  float Y = 0;
};

struct GestureStep {
  enum class Kind { kPress, kMove, kRelease, kPinch };
  Kind What = Kind::kMove;
  int Button = 1;  // 1 left, 2 right, for the pointer steps
  float X = 0;     // the pointer, or the pinch's centre before the step
  float Y = 0;
  float Factor = 1;  // the pinch's zoom factor
  float ToX = 0;     // the pinch's centre after the step
  float ToY = 0;
  bool operator==(const GestureStep&) const = default;
};

class TouchGestures {
 public:
  // The points touching the canvas now (the lifted ones left out).
  std::vector<GestureStep> Touch(const std::vector<TouchPoint>& touching, double seconds);
  // Time passing without a touch event: the long press comes due.
  std::vector<GestureStep> Tick(double seconds);
  // The system took the touch away: a press in progress is released where
  // it last was.
  std::vector<GestureStep> Cancel();

  // Whether a long press is waiting, and when it comes due.
  bool Waiting() const { return state_ == State::kWaiting; }
  double LongPressDue() const { return downAt_ + kLongPressSeconds; }

 private:
  enum class State { kIdle, kWaiting, kPressed, kPinching, kDone };

  void StartPinch(const std::vector<TouchPoint>& touching, std::vector<GestureStep>& steps);

  State state_ = State::kIdle;
  int button_ = 1;
  int finger_ = 0;  // the pointer's touch id
  TouchPoint down_;
  TouchPoint last_;
  double downAt_ = 0;
  // The pinch's two fingers, as last seen.
  TouchPoint first_;
  TouchPoint second_;
};

}  // namespace vz
