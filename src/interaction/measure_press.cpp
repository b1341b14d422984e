// Which hits each measurement tool accepts, and the message when it does not.
#include "interaction/measure_press.h"

#include "geometry/hit_test.h"
#include "geometry/measure_table.h"
#include "geometry/shape_metrics.h"
#include "interaction/hover_markers.h"
#include "texts/show_message.h"

namespace vz {

namespace {

// Indices are narrowed to 16 bits without a range check.
MeasureHit PointHit(int vertex, int edge, int shape) {
  MeasureHit hit;
  hit.VertexIndex = static_cast<std::int16_t>(vertex);
  hit.EdgeIndex = static_cast<std::int16_t>(edge);
  hit.ShapeIndex = static_cast<std::int16_t>(shape);
  return hit;
}

// The raw kind numbers that the live perimeter and area tools accept.
bool IsAreaKind(int kind) {
  return kind == 0 || kind == 5 || kind == 6 || kind == 10 || kind == 15 || kind == 16;
}

// The end of an open figure has one arm only; a closed figure cornered at the
// same point gives the angle the click meant. The topmost one, as a click
// would find it.
MeasureHit CornerForAngle(const Drawing& d, const MeasureHit& hit) {
  const Shape* shape = ShapeAtIndex(d, hit.ShapeIndex);
  // The hit is returned unchanged when the shape is missing, the vertex lies outside
  // 1..PointCount, or the shape already has an angle there.
  if (shape == nullptr || hit.VertexIndex < 1 || hit.VertexIndex > PointCount(*shape) ||
      HasAngleAt(*shape, hit.VertexIndex))
    return hit;
  const Vertex& point = shape->Vertices[hit.VertexIndex];
  // Shapes are scanned from last to first, so the topmost shape with a vertex at the same point
  // and an angle there wins.
  for (int i = ItemCount(d.ShapeCount, d.Shapes); i >= 1; --i) {
    const int v = VertexAt(point, d.Shapes[i]);
    if (v > 0 && HasAngleAt(d.Shapes[i], v))
      return PointHit(v, 0, i);
  }
  return hit;
}

}  // namespace

void PressMeasureTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  const Drawing& d = session.CurrentDrawing;
  const HitResult& hit = st.Hit;
  const Shape* shape = ShapeAtIndex(d, hit.ShapeIndex);

  // Kind 0 means refused; the switch sets the message to show for that case.
  int kind = 0;
  MessageNumber refusal = kPickSegmentMessage;
  switch (st.Tool) {
    case kToolMeasureSegment:
      kind = shape != nullptr && hit.EdgeIndex > 0 ? kMeasureSegment : 0;
      refusal = kPickSegmentMessage;
      break;
    case kToolMeasurePerimeter:
    case kToolMeasureArea:
      // The player has only ever measured plain polygons.
      if (shape != nullptr &&
          (session.Replay.Active ? shape->Kind == kPolygon : IsAreaKind(shape->Kind)))
        kind = st.Tool == kToolMeasurePerimeter ? kMeasurePerimeter : kMeasureArea;
      refusal = kPickFigureMessage;
      break;
    case kToolMeasureAngle:
      kind = shape != nullptr && hit.VertexIndex > 0 ? kMeasureAngle : 0;
      refusal = kPickAngleVertexMessage;
      break;
    case kToolMeasureCurve:
      kind = shape != nullptr && shape->Kind == kPolyline ? kMeasureCurve : 0;
      refusal = kPickPolylineOrArcMessage;
      break;
    case kToolMeasureCircle:
      kind = shape != nullptr && IsCircle(*shape) ? kMeasureDiameter : 0;
      refusal = kChooseCircleMessage;
      break;
    // Any other tool returns here and leaves markers and state untouched.
    default:
      return;
  }

  if (kind == 0) {
    ShowMessage(VoiceOf(session), refusal);
  } else {
    // The row is built from LastHit, while the acceptance checks above read Hit.
    MeasureHit measured = PointHit(st.LastHit.VertexIndex, st.LastHit.EdgeIndex, st.LastHit.ShapeIndex);
    // Only angle rows are moved to a corner; other kinds keep the hit as given.
    if (kind == kMeasureAngle) measured = CornerForAngle(d, measured);
    MeasureTable& table = session.Measurements;
    const int row = AddRow(table, kind, measured);
    if (MeasureRow(table, d, session.MeasureStrings, kind, measured, row).Outcome ==
        MeasureOutcome::kNeedsCorner) {
      ShowMessage(VoiceOf(session), kPickAngleVertexMessage);
      RemoveRow(table, row);
    }
  }
  // Both branches end the press: markers are erased before the reset clears their flags.
  EraseHoverMarkers(session);
  ResetCanvasState(st, session.Surface);
}

}  // namespace vz
