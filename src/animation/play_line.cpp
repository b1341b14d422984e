// The replay of each action letter.
#include "animation/play_line.h"

#include "interaction/palettes.h"
#include "interaction/pointer_machine.h"
#include "interaction/text_commit.h"
#include "interaction/tool_buttons.h"
#include "model/action_log.h"
#include "model/log_numbers.h"

namespace vz {

namespace {

void ApplyPaletteEffect(CanvasSession& session, const PaletteEffect& effect) {
  if (effect.SetsTool) session.State.Tool = effect.Tool;
  if (effect.HelpText > 0 && session.Hooks.ShowHelp) session.Hooks.ShowHelp(effect.HelpText);
}

// Each recorded line fed back into its handler. The player of a line knows
// whether it is the last one.
struct LinePlayer {
  CanvasSession& session;
  const Animation& animation;
  bool lastLine;

  void operator()(const LogPalettePress& line) const {
    session.Palette.SwatchColor = line.Colour;
    Color imageColour = line.Colour;
    if (line.Index == 0 && animation.PaletteImageColour)
      imageColour = animation.PaletteImageColour(line.X, line.Y);
    ApplyPaletteEffect(session, PalettePress(session.Palette, line.Index, line.Button, line.Keys,
                                             line.X, line.Y, imageColour, false));
  }

  void operator()(const LogFillStylePress& line) const {
    ApplyPaletteEffect(session, FillStylePress(session.Palette, line.Index, line.Button,
                                               line.Keys, line.X, line.Y, false));
  }

  void operator()(const LogPress& line) const {
    // A drag this press interrupts ends with its own tool and list value.
    if (session.AnimationState == kAnimationPlaying)
      EndInterruptedDrag(session, line.Button, KeyMode(line.Keys));
    session.State.Tool = line.Tool;
    if (line.Value) {
      session.Replay.Value = LogCoordinate(*line.Value);
      session.Replay.RoundedValue = LogInt16(*line.Value);
    }
    ReplayPress(session, line.Button, line.Keys, line.X, line.Y);
  }

  void operator()(const LogMove& line) const {
    ReplayMove(session, line.Button, line.Keys, line.X, line.Y);
  }

  void operator()(const LogRelease& line) const {
    session.State.Tool = line.Tool;
    // The recording may have stopped before the last move reached the release.
    if (lastLine) ReplayMove(session, line.Button, line.Keys, line.X, line.Y);
    ReplayRelease(session, line.Button, line.Keys, line.X, line.Y);
  }

  void operator()(const LogGroup&) const {
    // A hand-made log may ask for a group where none is being formed.
    if (!session.State.TempGroupActive) return;
    FixTemporaryGroup(session);
  }

  void operator()(const LogDoubleClick&) const { ReplayDoubleClick(session); }

  void operator()(const LogText& line) const {
    TextEditorBox& box = session.Editor;
    box.FontSize = line.Size;
    box.Left = line.X;
    box.Top = line.Y;
    box.TextColor = line.Colour;
    box.Text = line.Text;
    if (line.LabelIndex) session.State.Text.EditLabelIndex = *line.LabelIndex;
    CommitText(session);
  }
};

}  // namespace

bool PlayLine(CanvasSession& session, Animation& animation, int n) {
  if (n <= 0) return false;
  bool played = false;
  const int count = static_cast<int>(animation.PlaybackLines.size());
  if (n < count) {
    if (const std::optional<LogLine> line = ParseLogLine(animation.PlaybackLines[n])) {
      std::visit(LinePlayer{session, animation, n >= count - 1}, *line);
      played = true;
    }
  }
  if (animation.Clock != nullptr) animation.LastStepTime = animation.Clock->Now();
  return played;
}

}  // namespace vz
