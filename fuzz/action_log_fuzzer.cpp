// An action log as a pattern file stores it (code-page bytes), played on a
// small drawing through the real player and canvas handlers: to the end
// without a clock as `vzkit play` does, then by the window's timer at full
// speed (moves skipped in pairs), through the hold, a pause and a stop.
// Whatever the log does, the drawing it leaves must still be one that saves,
// and a stop must bring back the drawing the recording started from.
#include <cstdint>
#include <string>
#include <string_view>

#include "animation/animation.h"
#include "animation/playback.h"
#include "check.h"
#include "headless.h"
#include "model/pattern_file.h"

using namespace vz;

namespace {

class TickClock : public PlaybackClock {
 public:
  double Time = 1000;
  double Now() const override { return Time; }
  void SetTimer(bool) override {}
};

std::string Saved(const Drawing& drawing) {
  Result<std::string> file = EncodePattern(kPatternVersion, drawing);
  fuzz::Require(file.Ok(), "a drawing a log leaves saves", file.Error());
  return *std::move(file);
}

void PlayByTimer(const std::string& log) {
  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  Animation animation;
  TickClock clock;
  animation.Clock = &clock;
  session.Hooks.PlaybackTimer = [&animation](bool on) { SetPlaybackTimer(animation, on); };
  Drawing loaded = fuzz::SmallDrawing();
  loaded.ActionLog = log;
  AdoptLoadedLog(session, animation, loaded, LogOrigin::OpenDialog);
  session.CurrentDrawing = loaded;
  const std::string start = Saved(animation.RecordStartDrawing);

  SpeedChanged(animation, 100);
  StartPlayback(session, animation);
  const int steps = PlaybackLineCount(animation) + 2;
  for (int i = 0; i < steps && animation.TimerOn; ++i) {
    clock.Time += 0.01;
    PlaybackTick(session, animation);
  }
  Saved(session.CurrentDrawing);
  // Past the hold the animation starts again; a pause and a resume go on.
  clock.Time += kRestartHoldSeconds + 1;
  PlaybackTick(session, animation);
  PausePlayback(session, animation);
  StartPlayback(session, animation);
  clock.Time += 0.01;
  PlaybackTick(session, animation);
  StopAnimation(session, animation);
  fuzz::Require(Saved(session.CurrentDrawing) == start,
                "a stop brings back the drawing the recording started from");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TextCodec codec{CodePage{}};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  const std::string log = codec.Decode(bytes);
  Drawing loaded = fuzz::SmallDrawing();
  loaded.ActionLog = log;
  Animation animation;
  AdoptLoadedLog(session, animation, loaded, LogOrigin::OpenDialog);
  animation.RecordStartDrawing = loaded;
  session.CurrentDrawing = loaded;
  PlayHeadless(session, animation, -1);
  Drawing played = session.CurrentDrawing;
  played.ActionLog.clear();
  Saved(played);
  Saved(DrawingToSave(session, animation));

  PlayByTimer(log);
  return 0;
}
