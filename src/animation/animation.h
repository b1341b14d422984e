// The recorded animation of the open pattern: recording, the log's life
// through new, open and save, the player's pacing state, and which of the
// five animation buttons can be used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interaction/canvas_session.h"
#include "model/drawing.h"

namespace vz {

// The timer that drives playback and the seconds-since-midnight clock it is
// paced by; the window uses Qt's, tests a fake one.
class PlaybackClock {
 public:
  virtual ~PlaybackClock() = default;
  virtual double Now() const = 0;
  // On: PlaybackTick is to be called as often as the platform allows.
  virtual void SetTimer(bool on) = 0;
};

// Command6(0) record, (1) stop, (2) play, (3) delete, (4) pause. Play and
// pause share one place; exactly one of the two is visible.
struct AnimationButtons {
  bool RecordEnabled = true;
  bool StopEnabled = false;
  bool PlayVisible = true;
  bool PlayEnabled = false;
  bool DeleteEnabled = false;
  bool PauseEnabled = false;

  bool PauseVisible() const { return !PlayVisible; }
  bool operator==(const AnimationButtons&) const = default;
};

inline constexpr double kRestartHoldSeconds = 3;
inline constexpr float kStartStepDelay = 0.1f;

struct Animation {
  // Element 0 holds the line count as text, "0" until the log is split.
  std::vector<std::string> PlaybackLines{"0"};
  // Line played last; 0 before the first. Wider than the count the format
  // promises, so that longer logs play to their end.
  int StepIndex = 0;
  float StepDelay = kStartStepDelay;  // until the speed bar first changes
  int Speed = 50;                     // the speed bar HScroll2
  double LastStepTime = 0;
  bool TimerOn = false;
  Drawing RecordStartDrawing = MakeBlankDrawing();
  AnimationButtons Buttons;
  PlaybackClock* Clock = nullptr;
  // The palette image's colour at a point, for replayed palette presses;
  // without it the colour the line recorded is used.
  std::function<Color(float x, float y)> PaletteImageColour;
  std::function<void()> ButtonsChanged;
};

// Where an opened pattern came from: the rules for its log differ.
enum class LogOrigin { OpenDialog, CoursewarePage };

void StartRecording(CanvasSession& session, Animation& animation);
// Stops recording, playing or a pause; the canvas returns to the drawing
// recording started from. After a recording the help box says that the
// recording is kept and that the play button shows it.
void StopAnimation(CanvasSession& session, Animation& animation);
// Forgets the log; the canvas keeps what it shows.
void DeleteLog(CanvasSession& session, Animation& animation);

// A new, blank pattern.
void ResetAnimationForNewPattern(CanvasSession& session, Animation& animation);
// Takes the log of a pattern just read, before it becomes the current
// drawing. A log from the open dialog that does not end in ";" is no log:
// it joins the note text of `loaded`. A courseware page with an empty log
// takes the one older files kept in the name of element 0 of the shapes.
void AdoptLoadedLog(CanvasSession& session, Animation& animation, Drawing& loaded,
                    LogOrigin origin);
// Playback stops where it is; the buttons show a pattern with or without a
// log, as after opening one.
void SettleAnimation(CanvasSession& session, Animation& animation);
// The record a save writes: with a log, the drawing recording started from.
Drawing DrawingToSave(const CanvasSession& session, const Animation& animation);

// Playback timer on or off, through the clock.
void SetPlaybackTimer(Animation& animation, bool on);

}  // namespace vz
