// The replay of each action letter.
#include "animation/play_line.h"

#include <cmath>

#include "animation/log_reading.h"
#include "interaction/palettes.h"
#include "interaction/pointer_machine.h"
#include "interaction/text_commit.h"
#include "interaction/tool_buttons.h"

namespace vz {

namespace {

constexpr std::string_view kPointerSeparators = ",*";
constexpr std::string_view kTextSeparator = "*";

// Reads the leading numeric fields; false when one of them is missing.
template <std::size_t N>
bool ReadNumbers(LogFields& fields, double (&values)[N]) {
  for (double& v : values)
    if (!fields.NextNumber(v)) return false;
  return true;
}

float Coordinate(double value) {
  // Beyond what a float holds the point is nonsense; keep it finite.
  constexpr double kFarAway = 1e30;
  return static_cast<float>(std::fabs(value) > kFarAway ? std::copysign(kFarAway, value) : value);
}

void ApplyPaletteEffect(CanvasSession& session, const PaletteEffect& effect) {
  if (effect.SetsTool) session.State.Tool = effect.Tool;
  if (effect.HelpText > 0 && session.Hooks.ShowHelp) session.Hooks.ShowHelp(effect.HelpText);
}

bool PlayColour(CanvasSession& session, const Animation& animation, LogFields& fields) {
  double v[6];
  if (!ReadNumbers(fields, v)) return false;
  const int index = LogInt16(v[0]);
  const float x = Coordinate(v[3]);
  const float y = Coordinate(v[4]);
  const Color recorded = LogColour(v[5]);
  session.Palette.SwatchColor = recorded;
  Color imageColour = recorded;
  if (index == 0 && animation.PaletteImageColour) imageColour = animation.PaletteImageColour(x, y);
  ApplyPaletteEffect(session, PalettePress(session.Palette, index, LogInt16(v[1]), LogInt16(v[2]),
                                           x, y, imageColour, false));
  return true;
}

bool PlayFillStyle(CanvasSession& session, LogFields& fields) {
  double v[5];
  if (!ReadNumbers(fields, v)) return false;
  ApplyPaletteEffect(session,
                     FillStylePress(session.Palette, LogInt16(v[0]), LogInt16(v[1]),
                                    LogInt16(v[2]), Coordinate(v[3]), Coordinate(v[4]), false));
  return true;
}

bool PlayPress(CanvasSession& session, LogFields& fields) {
  double v[5];
  if (!ReadNumbers(fields, v)) return false;
  // A drag this press interrupts ends with its own tool and list value.
  if (session.AnimationState == kAnimationPlaying)
    EndInterruptedDrag(session, LogInt16(v[1]), LogInt16(v[2]));
  session.State.Tool = LogInt16(v[0]);
  double value = 0;
  if (fields.HasMore() && fields.NextNumber(value)) {
    session.Replay.Value = Coordinate(value);
    session.Replay.RoundedValue = LogInt16(value);
  }
  ReplayPress(session, LogInt16(v[1]), LogInt16(v[2]), Coordinate(v[3]), Coordinate(v[4]));
  return true;
}

bool PlayMove(CanvasSession& session, LogFields& fields) {
  double v[4];
  if (!ReadNumbers(fields, v)) return false;
  ReplayMove(session, LogInt16(v[0]), LogInt16(v[1]), Coordinate(v[2]), Coordinate(v[3]));
  return true;
}

bool PlayRelease(CanvasSession& session, LogFields& fields, bool lastLine) {
  double v[5];
  if (!ReadNumbers(fields, v)) return false;
  session.State.Tool = LogInt16(v[0]);
  const int button = LogInt16(v[1]);
  const int shift = LogInt16(v[2]);
  const float x = Coordinate(v[3]);
  const float y = Coordinate(v[4]);
  // The recording may have stopped before the last move reached the release.
  if (lastLine) ReplayMove(session, button, shift, x, y);
  ReplayRelease(session, button, shift, x, y);
  return true;
}

void PlayGroup(CanvasSession& session) {
  // A hand-made log may ask for a group where none is being formed.
  if (!session.State.TempGroupActive) return;
  FixTemporaryGroup(session);
}

bool PlayText(CanvasSession& session, LogFields& fields) {
  double v[4];
  std::string_view text;
  if (!ReadNumbers(fields, v) || !fields.NextText(text)) return false;
  TextEditorBox& box = session.Editor;
  box.FontSize = LogInt16(v[0]);
  box.Left = Coordinate(v[1]);
  box.Top = Coordinate(v[2]);
  box.TextColor = LogColour(v[3]);
  box.Text = std::string(text);
  double index = 0;
  if (fields.HasMore() && fields.NextNumber(index))
    session.State.EditLabelIndex = LogInt16(index);
  CommitText(session);
  return true;
}

}  // namespace

bool PlayLine(CanvasSession& session, Animation& animation, int n) {
  if (n <= 0) return false;
  bool played = false;
  if (n < static_cast<int>(animation.PlaybackLines.size())) {
    const std::string& line = animation.PlaybackLines[n];
    const char letter = line.empty() ? '\0' : line[0];
    const std::string_view rest =
        line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
    LogFields fields(rest, letter == 'T' ? kTextSeparator : kPointerSeparators);
    const bool last = n >= static_cast<int>(animation.PlaybackLines.size()) - 1;
    switch (letter) {
      case 'C':
        played = PlayColour(session, animation, fields);
        break;
      case 'S':
        played = PlayFillStyle(session, fields);
        break;
      case 'D':
        played = PlayPress(session, fields);
        break;
      case 'M':
        played = PlayMove(session, fields);
        break;
      case 'U':
        played = PlayRelease(session, fields, last);
        break;
      case 'G':
        PlayGroup(session);
        played = true;
        break;
      case 'T':
        played = PlayText(session, fields);
        break;
      case 'B':
        ReplayDoubleClick(session);
        played = true;
        break;
      default:
        break;
    }
  }
  if (animation.Clock != nullptr) animation.LastStepTime = animation.Clock->Now();
  return played;
}

}  // namespace vz
