// A canvas session with an animation, a fake clock and a timer that the
// test advances by hand.
#pragma once

#include <gtest/gtest.h>

#include "../interaction/canvas_fixture.h"
#include "animation/animation.h"
#include "animation/playback.h"
#include "model/pattern_file.h"

namespace vz::test {

class FakeClock : public PlaybackClock {
 public:
  double Time = 1000;  // seconds since midnight
  bool TimerOn = false;
  double Now() const override { return Time; }
  void SetTimer(bool on) override { TimerOn = on; }
};

class AnimationTest : public CanvasTest {
 protected:
  AnimationTest() {
    animation.Clock = &clock;
    session.Hooks.PlaybackTimer = [this](bool on) { SetPlaybackTimer(animation, on); };
  }

  // Timer events every `tick` seconds until the clock reaches `until`.
  void RunUntil(double until, double tick = 0.001) {
    while (clock.Time + tick <= until + 1e-9) {
      clock.Time += tick;
      PlaybackTick(session, animation);
    }
  }
  void RunFor(double seconds, double tick = 0.001) { RunUntil(clock.Time + seconds, tick); }

  // Plays `log` from the current drawing as the recording's start.
  void Load(const std::string& log) {
    Drawing loaded = session.CurrentDrawing;
    loaded.ActionLog = log;
    AdoptLoadedLog(session, animation, loaded, LogOrigin::OpenDialog);
    session.CurrentDrawing = loaded;
  }

  // Saves the recording, opens it again and plays it from its start.
  Drawing Replayed() {
    const Result<std::string> bytes =
        EncodePattern(kPatternVersion, DrawingToSave(session, animation), CodePage{});
    EXPECT_TRUE(bytes.Ok());
    StopAnimation(session, animation);
    Result<PatternBytes> file = DecodePattern(*bytes, CodePage{});
    EXPECT_TRUE(file.Ok());
    Drawing reopened = std::move(file->Record);
    AdoptLoadedLog(session, animation, reopened, LogOrigin::OpenDialog);
    session.CurrentDrawing = reopened;
    PlayHeadless(session, animation, -1);
    return session.CurrentDrawing;
  }

  FakeClock clock;
  Animation animation;
};

}  // namespace vz::test
