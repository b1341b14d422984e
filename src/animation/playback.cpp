// Start, pause and the timer step of playback.
#include "animation/playback.h"

#include <cmath>

#include "animation/log_reading.h"
#include "animation/play_line.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

constexpr int kSlowestSkipFreeSpeed = 50;
// Skipping move lines needs a delay below this; SpeedStepDelay drops below it from speed 15 upward
// (15 gives about 0.0999), while the starting delay of 0.1 never skips.
constexpr float kSkipBelowDelay = 0.1f;

void ShowButtons(Animation& animation, const AnimationButtons& buttons) {
  animation.Buttons = buttons;
  if (animation.ButtonsChanged) animation.ButtonsChanged();
}

// Without a surface there is nothing to set.
void CopyMode(CanvasSession& session) {
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawCopy);
}

AnimationButtons NothingToPlay() {
  AnimationButtons b;
  b.RecordEnabled = true;
  b.PlayVisible = true;
  return b;
}

bool IsMoveLine(const Animation& animation, int n) {
  const auto& lines = animation.PlaybackLines;
  return n >= 1 && n < static_cast<int>(lines.size()) && !lines[n].empty() && lines[n][0] == 'M';
}

}  // namespace

// A parabola falling over 0..100; 25 gives (25·(−325)·0.00001 + 0.25)/2 ≈ 0.084 seconds.
float SpeedStepDelay(int speed) {
  const double v = speed;
  return static_cast<float>((v * (v - 350) * 0.00001 + 0.25) / 2);
}

void SpeedChanged(Animation& animation, int speed) {
  animation.Speed = speed;
  animation.StepDelay = SpeedStepDelay(speed);
}

// The count is read leniently and capped at the lines actually present: "5" with three split lines
// answers 3, and an unreadable, zero or negative count answers 0.
int PlaybackLineCount(const Animation& animation) {
  if (animation.PlaybackLines.empty()) return 0;
  const double count = ReadLenientNumber(animation.PlaybackLines[0]);
  const int available = static_cast<int>(animation.PlaybackLines.size()) - 1;
  if (!(count > 0)) return 0;
  return count >= available ? available : static_cast<int>(count);
}

// Splitting only when the count is 0 keeps the lines of a paused or looping playback.
void SplitPlaybackLines(const CanvasSession& session, Animation& animation) {
  if (PlaybackLineCount(animation) == 0) animation.PlaybackLines = SplitActionLog(session.ActionLog);
}

// The buttons change before the idle check; a fresh start from idle resets index and canvas, and a
// resume from a pause keeps both.
void StartPlayback(CanvasSession& session, Animation& animation) {
  if (session.ActionLog.empty()) {
    SetPlaybackTimer(animation, false);
    ShowButtons(animation, NothingToPlay());
    return;
  }
  AnimationButtons b;
  b.RecordEnabled = false;
  b.StopEnabled = true;
  b.PlayVisible = false;
  b.DeleteEnabled = false;
  b.PauseEnabled = true;
  ShowButtons(animation, b);

  if (session.AnimationState == kAnimationIdle) {
    animation.StepIndex = animation.Speed <= kSlowestSkipFreeSpeed ? 0 : -1;
    if (session.ActionLog.find(';') == std::string::npos) {
      // Text without a single line is no animation. The buttons must not
      // pretend that something plays.
      session.ActionLog.clear();
      ShowButtons(animation, NothingToPlay());
      return;
    }
    SplitPlaybackLines(session, animation);
    // The replay begins on the drawing recording started from, not on what the canvas shows.
    session.CurrentDrawing = animation.RecordStartDrawing;
    RedrawCanvas(session);
  }
  session.AnimationState = kAnimationPlaying;
  CopyMode(session);
  SetPlaybackTimer(animation, true);
}

// Delete is usable while paused; the redraw drops what the last line drew in XOR.
void PausePlayback(CanvasSession& session, Animation& animation) {
  session.AnimationState = kAnimationPaused;
  CopyMode(session);
  SetPlaybackTimer(animation, false);
  AnimationButtons b;
  b.RecordEnabled = false;
  b.StopEnabled = true;
  b.PlayVisible = true;
  b.PlayEnabled = true;
  b.DeleteEnabled = true;
  ShowButtons(animation, b);
  RedrawCanvas(session);
}

bool PressAnimationButton(CanvasSession& session, Animation& animation, int index) {
  switch (index) {
    case kRecordButton:
      StartRecording(session, animation);
      return true;
    case kStopButton:
      StopAnimation(session, animation);
      return true;
    case kPlayButton:
      StartPlayback(session, animation);
      return true;
    case kDeleteButton:
      DeleteLog(session, animation);
      return true;
    case kPauseButton:
      PausePlayback(session, animation);
      return true;
    default:
      return false;
  }
}

void PlaybackTick(CanvasSession& session, Animation& animation) {
  if (!animation.TimerOn || animation.Clock == nullptr) return;
  CopyMode(session);
  const double now = animation.Clock->Now();
  // fabs lets a step through when the seconds-since-midnight clock has wrapped back.
  if (std::fabs(now - animation.LastStepTime) < animation.StepDelay) return;
  // PlayLine refreshes LastStepTime on each played step, so the gap passes the hold only once the
  // index has run past the end, or after a pause longer than three seconds; either way playback
  // starts over.
  if (now - animation.LastStepTime > kRestartHoldSeconds) {
    session.CurrentDrawing = animation.RecordStartDrawing;
    RedrawCanvas(session);
    animation.StepIndex = 0;
  }
  const int count = PlaybackLineCount(animation);
  int advance = 1;
  if (animation.StepIndex < count - 2 && IsMoveLine(animation, animation.StepIndex + 1) &&
      IsMoveLine(animation, animation.StepIndex + 2) && animation.StepDelay < kSkipBelowDelay)
    advance = 2;
  // Past the end the index stops growing: the hold ends by the restart rule.
  if (animation.StepIndex > count) return;
  animation.StepIndex += advance;
  // The redraw comes first so the line's XOR previews start on a canvas showing the current
  // drawing.
  if (animation.StepIndex <= count) {
    RedrawCanvas(session);
    PlayLine(session, animation, animation.StepIndex);
  }
}

void PlayHeadless(CanvasSession& session, Animation& animation, int maxLines,
                  const std::function<void(int line)>& afterStep) {
  // Resetting to {"0"} forces a fresh split of the current log.
  animation.PlaybackLines = {"0"};
  SplitPlaybackLines(session, animation);
  session.CurrentDrawing = animation.RecordStartDrawing;
  session.AnimationState = kAnimationPlaying;
  CopyMode(session);
  RedrawCanvas(session);
  int count = PlaybackLineCount(animation);
  // maxLines 0 plays no line and leaves the start drawing.
  if (maxLines >= 0 && maxLines < count) count = maxLines;
  for (int n = 1; n <= count; ++n) {
    animation.StepIndex = n;
    RedrawCanvas(session);
    PlayLine(session, animation, n);
    if (!afterStep) continue;
    // The line's XOR previews were drawn for a canvas that still showed the
    // drawing before it; a picture shows the drawing as it now stands.
    RedrawCanvas(session);
    afterStep(n);
  }
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
}

}  // namespace vz
