// Recorded value or list value, by who is pressing.
#include "interaction/replay_values.h"

#include <algorithm>

namespace vz {

namespace {

// A hand-edited log may carry any value; the lists never offered others.
int Recorded(const CanvasSession& session, int lowest, int highest) {
  return std::clamp<int>(session.Replay.RoundedValue, lowest, highest);
}

int LastRow(const ParameterList& list) {
  return std::max(0, static_cast<int>(list.Rows.size()) - 1);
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
  if (!session.Replay.Active) return session.Lists.Angles.TopIndex;
  return Recorded(session, 0, LastRow(session.Lists.Angles));
}

int CutRowForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return session.Lists.Cuts.TopIndex;
  return Recorded(session, 0, LastRow(session.Lists.Cuts));
}

int LineWidthForPress(const CanvasSession& session) {
  if (!session.Replay.Active) return session.Palette.CurrentLineWidth;
  return Recorded(session, 1, 4);
}

}  // namespace vz
