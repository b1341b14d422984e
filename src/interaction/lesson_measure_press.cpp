// The presses of tools 56, 57 and 58.
#include "interaction/lesson_measure_press.h"

#include <utility>
#include <vector>

#include "geometry/lesson_measures.h"
#include "geometry/measure_table.h"
#include "interaction/hover_markers.h"
#include "interaction/tool_endings.h"
#include "interaction/tool_table.h"
#include "texts/show_message.h"

namespace vz {

namespace {

// The two answers of ShareClickForPress; the press log records them, and replay compares its
// rounded value against kPartClick.
constexpr int kWholeClick = 1;
constexpr int kPartClick = 2;

// Polygons, regular polygons, circles and sectors, their mirror images and
// rotation copies: the figures that enclose an area.
bool EnclosesArea(const Shape& shape) {
  // Taking the kind modulo kMirrorOffset folds a mirror kind onto its base kind. Negative kinds,
  // and kinds at or past kRotationOffset + kMirrorOffset, fail the range test before the base is
  // used.
  const int base = shape.Kind % kMirrorOffset;
  return shape.Kind >= 0 && shape.Kind < kRotationOffset + kMirrorOffset &&
         (base == kPolygon || base == kRegular || base == kSector);
}

// The temporary group's shape members when the press hit one of them; empty
// otherwise. The group ends with this press, so the row keeps the ids.
std::vector<std::int16_t> GroupOfPress(const CanvasSession& session, const Shape& shape) {
  const CanvasState& st = session.State;
  // With no temporary group the list is empty, so the row measures the hit shape alone.
  if (!st.TempGroupActive) return {};
  std::vector<std::int16_t> shapes;
  bool hit = false;
  const ShapeGroup& group = st.ActiveGroup;
  // Members are counted from 1 by ItemCount. Label members are skipped, so only shape ids reach
  // the row.
  for (int m = 1; m <= ItemCount(group.MemberCount, group.Members); ++m) {
    const std::int16_t member = group.Members[m];
    if (IsLabelMember(member)) continue;
    shapes.push_back(member);
    hit = hit || member == shape.Id;
  }
  // A press on a shape outside the group discards the collected members, so such a press measures
  // that shape alone.
  return hit ? shapes : std::vector<std::int16_t>{};
}

const Shape* ShapeOfPress(const CanvasSession& session) {
  return ShapeAtIndex(session.CurrentDrawing, session.State.Hit.ShapeIndex);
}

void AddLessonRow(CanvasSession& session, int kind, const MeasureHit& hit) {
  MeasureTable& table = session.Measurements;
  // The row is added before it is measured. When MeasureRow answers kNeedsCorner, the row is
  // removed again, so no unmeasured row stays in the table.
  const int row = AddRow(table, kind, hit);
  if (MeasureRow(table, session.CurrentDrawing, session.MeasureStrings, kind, hit, row).Outcome ==
      MeasureOutcome::kNeedsCorner) {
    ShowMessage(VoiceOf(session), kPickAngleVertexMessage);
    RemoveRow(table, row);
  }
  // Markers are erased before the reset, because the reset clears their flags without a redraw.
  EraseHoverMarkers(session);
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace

void PressPiecesAreaTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  const Shape* shape = ShapeOfPress(session);
  // A press on empty canvas gives no shape and is refused the same way as a shape that encloses no
  // area.
  if (shape == nullptr || !EnclosesArea(*shape)) {
    RefuseTarget(session, kPickFigureMessage);
    return;
  }
  MeasureHit hit;
  hit.ShapeIndex = session.State.Hit.ShapeIndex;
  // The member list may be empty, which means the hit shape alone is measured.
  hit.Members = GroupOfPress(session, *shape);
  AddLessonRow(session, kMeasurePiecesArea, hit);
}

void PressAngleSumTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  const Shape* shape = ShapeOfPress(session);
  // What has no angle sum gets the angle tool's word for what it cannot
  // measure.
  if (shape == nullptr || !InteriorAngleSum(*shape)) {
    RefuseTarget(session, kPickAngleVertexMessage);
    return;
  }
  MeasureHit hit;
  hit.ShapeIndex = session.State.Hit.ShapeIndex;
  AddLessonRow(session, kMeasureAngleSum, hit);
}

int ShareClickForPress(const CanvasSession& session) {
  // In replay the recorded value decides, and anything other than 2 counts as a whole pick. Live,
  // the press is a part pick only while a whole is waiting.
  if (session.Replay.Active)
    return session.Replay.RoundedValue == kPartClick ? kPartClick : kWholeClick;
  return session.State.PickedWhole.Picked ? kPartClick : kWholeClick;
}

void PressShareTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  const Shape* shape = ShapeOfPress(session);
  if (shape == nullptr || !EnclosesArea(*shape)) {
    RefuseTarget(session, kPickFigureMessage);  // a whole already picked goes too
    return;
  }
  // A part click with no whole waiting also starts over by picking the whole.
  if (ShareClickForPress(session) == kWholeClick || !st.PickedWhole.Picked) {
    // The whole is built before the reset and stored after it, together with the tool. Whatever
    // the reset clears, the next press finds the whole waiting under tool 58.
    ShareWhole whole{true, st.Hit.ShapeIndex, GroupOfPress(session, *shape)};
    EraseHoverMarkers(session);
    ResetCanvasState(st, session.Surface);
    st.Tool = kToolMeasureShare;
    st.PickedWhole = std::move(whole);
    return;
  }
  MeasureHit hit;
  // The whole's shape and members come from the first press; the part is the shape hit now.
  hit.ShapeIndex = st.PickedWhole.ShapeIndex;
  hit.Members = st.PickedWhole.Members;
  hit.PartIndex = st.Hit.ShapeIndex;
  AddLessonRow(session, kMeasureShare, hit);
}

void ShowLessonMeasureHelp(CanvasSession& session, ToolCode tool) {
  // Tools outside 56..58 are ignored.
  if (tool < kToolMeasurePiecesArea || tool > kToolMeasureShare) return;
  const ToolRow* row = RowOfTool(tool);
  // Nothing is shown when the tool has no row, its help number is negative, or no ShowHelp hook is
  // set.
  if (row != nullptr && row->Help >= 0 && session.Hooks.ShowHelp) session.Hooks.ShowHelp(row->Help);
}

bool DropShareWhole(CanvasSession& session) {
  CanvasState& st = session.State;
  if (!st.PickedWhole.Picked) return false;
  // The tool falls back to none only if tool 58 is still chosen; another tool stays as it is.
  st.PickedWhole = ShareWhole{};
  if (st.Tool == kToolMeasureShare) st.Tool = kToolNone;
  return true;
}

}  // namespace vz
