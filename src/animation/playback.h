// Timer-driven playback of the action log: one recorded line per step, paced
// by the speed bar, looping after a three-second hold at the end.
#pragma once

#include <functional>

#include "animation/animation.h"

namespace vz {

// Seconds between two steps for a speed bar value 0..100: 0.125 at 0, 0.05
// at 50, 0 at 100.
float SpeedStepDelay(int speed);
void SpeedChanged(Animation& animation, int speed);

// Play (Command6(2)): a fresh start from the recording's start drawing, or
// the resume of a pause.
void StartPlayback(CanvasSession& session, Animation& animation);
// Pause (Command6(4)): the canvas takes live input again, unrecorded.
void PausePlayback(CanvasSession& session, Animation& animation);
// The animation buttons, Command6(0..4).
enum AnimationButtonIndex : int {
  kRecordButton = 0,
  kStopButton = 1,
  kPlayButton = 2,
  kDeleteButton = 3,
  kPauseButton = 4,
};
// A click on Command6(index); false for an index no button has.
bool PressAnimationButton(CanvasSession& session, Animation& animation, int index);

// The playback timer's handler.
void PlaybackTick(CanvasSession& session, Animation& animation);

// Number of split lines (0 before the log is split).
int PlaybackLineCount(const Animation& animation);

// Splits the log into PlaybackLines when it is not split yet.
void SplitPlaybackLines(const CanvasSession& session, Animation& animation);

// Plays the log without a clock: from the recording's start drawing, one
// line per step in order, nothing skipped and no waiting, each step after a
// full redraw; `maxLines` < 0 plays all. `afterStep(n)` sees every step on a
// canvas redrawn after the line: the drawing as it stands, without the
// rubber bands and outlines the line drew in XOR. The final drawing stays on
// the canvas and the animation ends idle.
void PlayHeadless(CanvasSession& session, Animation& animation, int maxLines,
                  const std::function<void(int line)>& afterStep = {});

}  // namespace vz
