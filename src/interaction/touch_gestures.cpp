/*
 * Turns successive snapshots of the fingers on the screen into pointer steps (press, move,
 * release) and pinch steps. TouchGestures is a state machine: idle, waiting (one finger down, not
 * yet a tap, drag or long press), pressed (a press already given out), pinching, and done
 * (leftover fingers ignored until all lift). Each Touch call first runs Tick, so a long press that
 * fell due becomes a button-2 press before the new snapshot is read. Two fingers always start a
 * pinch, releasing any press first, and Cancel releases a given press and returns to idle.
 */
#include "interaction/touch_gestures.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vz {
namespace {

std::optional<TouchPoint> Find(const std::vector<TouchPoint>& touching, int id) {
  const auto it = std::find_if(touching.begin(), touching.end(),
                               [id](const TouchPoint& p) { return p.Id == id; });
  if (it == touching.end()) return std::nullopt;
  return *it;
}

float Distance(const TouchPoint& a, const TouchPoint& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

GestureStep Pointer(GestureStep::Kind kind, int button, const TouchPoint& at) {
  GestureStep step;
  step.What = kind;
  step.Button = button;
  step.X = at.X;
  step.Y = at.Y;
  return step;
}

}  // namespace

void TouchGestures::StartPinch(const std::vector<TouchPoint>& touching,
                               std::vector<GestureStep>& steps) {
  // A press already given to the tools is finished first, where it was.
  if (state_ == State::kPressed) steps.push_back(Pointer(GestureStep::Kind::kRelease, button_, last_));
  // Only the first two touches are followed; a third finger changes nothing for the rest of the
  // pinch.
  first_ = touching[0];
  second_ = touching[1];
  state_ = State::kPinching;
}

std::vector<GestureStep> TouchGestures::Touch(const std::vector<TouchPoint>& touching,
                                              double seconds) {
  std::vector<GestureStep> steps = Tick(seconds);
  using Kind = GestureStep::Kind;

  switch (state_) {
    case State::kIdle:
      if (touching.size() == 1) {
        state_ = State::kWaiting;
        finger_ = touching[0].Id;
        down_ = last_ = touching[0];
        downAt_ = seconds;
      } else if (touching.size() >= 2) {
        StartPinch(touching, steps);
      }
      break;

    case State::kWaiting:
    case State::kPressed: {
      if (touching.size() >= 2) {
        StartPinch(touching, steps);
        break;
      }
      const std::optional<TouchPoint> finger = Find(touching, finger_);
      if (!finger) {
        // Lifted: a quick tap is a click where the finger came down.
        if (state_ == State::kWaiting) steps.push_back(Pointer(Kind::kPress, 1, down_));
        // After a tap the release is at the touchdown point; after a drag it is at the last
        // reported point, with the press's button (1, or 2 after a long press). Fingers still down
        // move to kDone, so they send nothing until every finger lifts.
        steps.push_back(Pointer(Kind::kRelease, button_, state_ == State::kWaiting ? down_ : last_));
        state_ = touching.empty() ? State::kIdle : State::kDone;
        button_ = 1;
        break;
      }
      if (state_ == State::kWaiting) {
        // Inside kTouchSlopPixels of the touchdown the finger can still become a tap or a long
        // press, so nothing is sent yet.
        if (Distance(*finger, down_) < kTouchSlopPixels) break;
        // Moving before the long press: a left-button drag from where it began.
        state_ = State::kPressed;
        button_ = 1;
        steps.push_back(Pointer(Kind::kPress, 1, down_));
      }
      if (finger->X != last_.X || finger->Y != last_.Y) {
        last_ = *finger;
        steps.push_back(Pointer(Kind::kMove, button_, last_));
      }
      break;
    }

    case State::kPinching: {
      const std::optional<TouchPoint> a = Find(touching, first_.Id);
      const std::optional<TouchPoint> b = Find(touching, second_.Id);
      if (!a || !b) {
        // One finger lifted: the pinch is over, and what stays waits to go.
        state_ = touching.empty() ? State::kIdle : State::kDone;
        break;
      }
      const float before = Distance(first_, second_);
      const float after = Distance(*a, *b);
      GestureStep step;
      step.What = Kind::kPinch;
      // X,Y is the midpoint before the step and ToX,ToY the midpoint after, so two fingers moving
      // together at a fixed spacing give a pan with factor 1.
      step.X = (first_.X + second_.X) / 2;
      step.Y = (first_.Y + second_.Y) / 2;
      step.ToX = (a->X + b->X) / 2;
      step.ToY = (a->Y + b->Y) / 2;
      // The ratio of the spacings: fingers 100 px apart that move to 150 px apart give 1.5. A zero
      // spacing on either side gives 1, which avoids a division by zero and a zero scale.
      step.Factor = before > 0 && after > 0 ? after / before : 1;
      first_ = *a;
      second_ = *b;
      // A step is sent only when the scale or the midpoint changed.
      if (step.Factor != 1 || step.X != step.ToX || step.Y != step.ToY) steps.push_back(step);
      break;
    }

    case State::kDone:
      if (touching.empty()) state_ = State::kIdle;
      break;
  }
  return steps;
}

std::vector<GestureStep> TouchGestures::Tick(double seconds) {
  std::vector<GestureStep> steps;
  // While still waiting at the time LongPressDue gives, the finger becomes a right-button press at
  // its touchdown point. Moves then go on with button 2.
  if (state_ == State::kWaiting && seconds >= LongPressDue()) {
    state_ = State::kPressed;
    button_ = 2;
    steps.push_back(Pointer(GestureStep::Kind::kPress, 2, down_));
  }
  return steps;
}

std::vector<GestureStep> TouchGestures::Cancel() {
  std::vector<GestureStep> steps;
  // Only a press already given out needs a release; a waiting touch ends with no steps.
  if (state_ == State::kPressed)
    steps.push_back(Pointer(GestureStep::Kind::kRelease, button_, last_));
  state_ = State::kIdle;
  button_ = 1;
  return steps;
}

}  // namespace vz
