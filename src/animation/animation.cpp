// Recording, stop, delete and the log's life through new, open and save.
#include "animation/animation.h"

#include "animation/log_reading.h"
#include "render/drawing_surface.h"
#include "texts/help_keys.h"

namespace vz {

namespace {

// Stores the new button state first and then calls the change callback, but only if one is set.
void ShowButtons(Animation& animation, const AnimationButtons& buttons) {
  animation.Buttons = buttons;
  if (animation.ButtonsChanged) animation.ButtonsChanged();
}

void CopyMode(CanvasSession& session) {
  // A headless session may have no surface, so the draw mode is only set when there is one.
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawCopy);
}

void HideTextBox(CanvasSession& session) {
  session.Editor.Visible = false;
  if (session.Hooks.EditorChanged) session.Hooks.EditorChanged();
}

// After new, open or delete: record only when there is no log to record over.
AnimationButtons IdleButtons(bool hasLog) {
  // For example, hasLog true enables play and delete and disables record; false enables only
  // record. Play stays visible and stop and pause are off in both cases.
  AnimationButtons b;
  b.RecordEnabled = !hasLog;
  b.StopEnabled = false;
  b.PlayVisible = true;
  b.PlayEnabled = hasLog;
  b.DeleteEnabled = hasLog;
  b.PauseEnabled = false;
  return b;
}

}  // namespace

void SetPlaybackTimer(Animation& animation, bool on) {
  animation.TimerOn = on;
  if (animation.Clock != nullptr) animation.Clock->SetTimer(on);
}

void StartRecording(CanvasSession& session, Animation& animation) {
  session.AnimationState = kAnimationRecording;
  animation.PlaybackLines = {"0"};
  session.ActionLog.clear();
  // The snapshot taken here is what StopAnimation restores and what DrawingToSave writes while a
  // log exists.
  animation.RecordStartDrawing = session.CurrentDrawing;
  AnimationButtons b;
  b.RecordEnabled = false;
  b.StopEnabled = true;
  b.PlayVisible = true;
  b.PlayEnabled = false;
  b.DeleteEnabled = false;
  ShowButtons(animation, b);
}

void StopAnimation(CanvasSession& session, Animation& animation) {
  // Read before the state is set to idle further down, so the help text appears only when a
  // recording is being stopped, not a playback.
  const bool recorded = session.AnimationState == kAnimationRecording;
  CopyMode(session);
  HideTextBox(session);
  // The drawing goes back to the recording's start before the redraw, so the canvas shows the
  // starting state.
  session.CurrentDrawing = animation.RecordStartDrawing;
  RedrawCanvas(session);
  SetPlaybackTimer(animation, false);
  AnimationButtons b;
  b.RecordEnabled = false;
  b.StopEnabled = false;
  b.PlayVisible = true;
  b.PlayEnabled = true;
  b.DeleteEnabled = true;
  ShowButtons(animation, b);
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
  ResetCanvasState(session.State, session.Surface);
  if (recorded && session.Hooks.ShowHelp) session.Hooks.ShowHelp(kRecordingKeptHelp);
}

void DeleteLog(CanvasSession& session, Animation& animation) {
  SetPlaybackTimer(animation, false);
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
  // Redraws the current drawing as it is, without restoring the recording's start snapshot.
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
  session.ActionLog.clear();
  animation.PlaybackLines = {"0"};
  ShowButtons(animation, IdleButtons(false));
}

void ResetAnimationForNewPattern(CanvasSession& session, Animation& animation) {
  session.ActionLog.clear();
  animation.PlaybackLines = {"0"};
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
  SetPlaybackTimer(animation, false);
  ShowButtons(animation, IdleButtons(false));
}

void AdoptLoadedLog(CanvasSession& session, Animation& animation, Drawing& loaded,
                    LogOrigin origin) {
  std::string log = loaded.ActionLog;
  // For a courseware page with an empty log, the log is taken from the name of shape 0's first
  // vertex.
  if (origin == LogOrigin::CoursewarePage && log.empty() && !loaded.Shapes.empty() &&
      !loaded.Shapes[0].Vertices.empty())
    log = loaded.Shapes[0].Vertices[0].Name;
  // From the open dialog, a log that does not end in ';' (for example "D,0,1") is moved into the
  // note text and dropped. Because loaded is changed in place, the snapshot taken below already
  // holds that note.
  if (origin == LogOrigin::OpenDialog && !log.empty() && log.back() != ';') {
    loaded.NoteText += log;
    log.clear();
  }
  session.ActionLog = log;
  animation.PlaybackLines = {"0"};
  const bool hasLog = !IsBlankLog(log);
  if (hasLog) animation.RecordStartDrawing = loaded;
  SetPlaybackTimer(animation, false);
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
  ShowButtons(animation, IdleButtons(hasLog));
}

void SettleAnimation(CanvasSession& session, Animation& animation) {
  SetPlaybackTimer(animation, false);
  session.AnimationState = kAnimationIdle;
  animation.StepIndex = 0;
  ShowButtons(animation, IdleButtons(!IsBlankLog(session.ActionLog)));
}

Drawing DrawingToSave(const CanvasSession& session, const Animation& animation) {
  // While a log exists, the start snapshot is saved instead of the drawing as it stands, so
  // playing the log after reopening starts from the right state.
  Drawing saved =
      IsBlankLog(session.ActionLog) ? session.CurrentDrawing : animation.RecordStartDrawing;
  saved.ActionLog = session.ActionLog;
  return saved;
}

}  // namespace vz
