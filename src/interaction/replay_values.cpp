// Recorded value or list value, by who is pressing.
#include "interaction/replay_values.h"

#include <algorithm>

#include "interaction/lesson_measure_press.h"

namespace vz {

namespace {

// A hand-edited log may carry any value; the lists never offered others.
int Recorded(const CanvasSession& session, int lowest, int highest) {
  // Clamps the recorded value into the range the list offers, so a hand-edited 50 for the font
  // size becomes 40 and a 2 for the sides becomes 3.
  return std::clamp<int>(session.Replay.RoundedValue, lowest, highest);
}

}  // namespace

int RegularPolygonSidesForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return RegularPolygonSides(session.Lists);
  return Recorded(session, 3, 36);
}

int FontSizeForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return TextFontSize(session.Lists);
  return Recorded(session, 8, 40);
}

int AngleRowForPress(const CanvasSession& session) {
  // Outside replay the press takes the row the angle list currently has at its top.
  if (!session.Replay.Active) return session.Lists.Angles.TopIndex;
  // Not the list's rows: the player never opens the list, which builds them.
  return Recorded(session, 0, kAngleRows - 1);
}

int CutRowForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return session.Lists.Cuts.TopIndex;
  return Recorded(session, 0, kCutRows - 1);
}

double RotationAngleForPress(const CanvasSession& session) {
  // The degrees come from the row by the same lookup whether the row was live or recorded, so a
  // replayed row turns a shape exactly as the user's did.
  return RotationAngleOfRow(AngleRowForPress(session));
}

int CutPartsForPress(const CanvasSession& session) {
  // A row of the cut list yields its part count here; zero selects the free cut in the scissors
  // press.
  return CutPartsOfRow(CutRowForPress(session));
}

int LineWidthForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return session.Palette.CurrentLineWidth;
  return Recorded(session, 1, 4);
}

// The log lines are written only for the user's own events, so this reads the live lists directly
// rather than through the replay-aware readers above.
std::optional<double> RecordedValueOf(const CanvasSession& session, RecordedValue value) {
  switch (value) {
    case RecordedValue::FontSize:
      return TextFontSize(session.Lists);
    case RecordedValue::AngleRow:
      return session.Lists.Angles.TopIndex;
    case RecordedValue::LineWidth:
      return session.Palette.CurrentLineWidth;
    case RecordedValue::CutRow:
      return session.Lists.Cuts.TopIndex;
    case RecordedValue::Sides:
      return RegularPolygonSides(session.Lists);
    case RecordedValue::ShareClick:
      return ShareClickForPress(session);
    // Tools that record nothing fall out of the switch and get an empty value.
    case RecordedValue::None:
      break;
  }
  return std::nullopt;
}

}  // namespace vz
