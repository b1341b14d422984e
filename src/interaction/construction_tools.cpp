// Polygon, polyline and free-hand curve; rectangle, circle, regular polygon,
// cuboid and cylinder.
#include "interaction/construction_tools.h"

#include <algorithm>

#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/editing_handlers.h"
#include "interaction/figure_builders.h"
#include "interaction/group_frame.h"
#include "interaction/replay_values.h"
#include "interaction/tool_endings.h"
#include "interaction/tool_table.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

// A press this close to the last point is ignored, and a path whose end comes this close to its
// start closes.
constexpr float kClosePixels = 3;
constexpr float kFreehandStep = 0.2f;  // units between sampled curve points
// 72 points put one every 5 degrees; the player's 36 put one every 10.
constexpr int kCirclePoints = 72;
// The player has always built coarser circles and closed paths by a fixed
// distance, whatever the zoom; recorded animations look as they always did.
constexpr int kReplayCirclePoints = 36;
constexpr float kReplayCloseUnits = 0.15f;

// The point as a new vertex of the figure: a grid node's snap state must
// not end up as a vertex mark.
Vertex AsFigurePoint(Vertex v) {
  SetSnapState(v, kGridNone);
  return v;
}

// Vertices count from 1, so after the third click ClickCount and VertexCount are 3, the vector
// holds 4 slots and the point sits at [3]; PressPathTool checks this invariant before adding more.
void AppendWorkPoint(CanvasState& st, const Vertex& v) {
  st.ClickCount = static_cast<std::int16_t>(st.ClickCount + 1);
  st.WorkShape.Vertices.resize(static_cast<size_t>(st.ClickCount) + 1);
  st.WorkShape.Vertices[st.ClickCount] = v;
  st.WorkShape.VertexCount = st.ClickCount;
}

// Ctrl-press with the polygon tool turns a polyline into a solid-filled polygon, and with the
// polyline tool turns a polygon into a polyline with its fill unchanged; the snapshot, redraw and
// reset happen in every case.
void ConvertWithCtrl(CanvasSession& session) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  if (Shape* hit = ShapeAtIndex(d, st.Hit.ShapeIndex)) {
    Shape& s = *hit;
    if (st.Tool == kToolPolygon && s.Kind == kPolyline) {
      s.FillStyle = kFillSolid;
      s.Kind = kPolygon;
    } else if (st.Tool == kToolPolyline && s.Kind == kPolygon) {
      s.Kind = kPolyline;
    }
  }
  TakeSnapshot(session);
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
}

// Drawn in XOR, a second draw of the same line erases it; the surface's previous mode is put back.
void XorLine(CanvasSession& session, const Vertex& a, const Vertex& b) {
  if (session.Surface == nullptr) return;
  DrawingSurface& s = *session.Surface;
  const int mode = s.DrawMode();
  s.SetDrawMode(kDrawXor);
  s.DrawLine(a.X, a.Y, b.X, b.Y, session.XorColor);
  s.SetDrawMode(mode);
}

// Callers check Surface before calling. Circle and regular-polygon bands are an ellipse centred on
// `from`, whose radius is the drag length times max(1, aspect); every other tool gets a box from
// corner to corner.
void DrawBand(CanvasSession& session, const Vertex& from, const Vertex& to) {
  DrawingSurface& s = *session.Surface;
  const ToolCode tool = session.State.Tool;
  if (tool == kToolCircle || tool == kToolRegularPolygon) {
    const float aspect = session.View.AspectFactor;
    s.DrawEllipse(from.X, from.Y, std::max(1.0f, aspect) * Distance(from, to), session.XorColor,
                  aspect);
  } else {
    s.DrawBox(from.X, from.Y, to.X, to.Y, session.XorColor);
  }
}

}  // namespace

void PressPathTool(CanvasSession& session, int, KeyMode keys, const Vertex& point) {
  CanvasState& st = session.State;
  // With Ctrl held, a press on a shape converts it and adds no point.
  if (st.Hit.ShapeIndex > 0 && keys == kCtrlKey) {
    ConvertWithCtrl(session);
    return;
  }
  // The polyline button goes on with a half-drawn polygon, whose points the
  // work shape holds; a count another tool's clicks left (the rotation
  // centre's first click, a free cut's points) would become points at (0,0).
  if (st.WorkShape.VertexCount != st.ClickCount ||
      st.WorkShape.Vertices.size() != static_cast<size_t>(st.ClickCount) + 1)
    st.ClickCount = 0;
  // The close distance uses ToleranceView, so it is 3 pixels at the window's zoom, or at 100 %
  // while the player replays.
  const float close = PixelsToUnits(ToleranceView(session), kClosePixels);
  if (st.ClickCount > 0 && st.ClickCount < static_cast<int>(st.WorkShape.Vertices.size()) &&
      Distance(point, st.WorkShape.Vertices[st.ClickCount]) < close)
    return;

  Vertex added;
  const Drawing& d = session.CurrentDrawing;
  const Shape* hit = ShapeAtIndex(d, st.Hit.ShapeIndex);
  // A press on a vertex takes only its coordinates, after the index is checked against the hit
  // shape's vector.
  if (st.Hit.VertexIndex > 0 && hit != nullptr &&
      st.Hit.VertexIndex < static_cast<int>(hit->Vertices.size())) {
    const Vertex& v = hit->Vertices[st.Hit.VertexIndex];
    added = MakePoint(v.X, v.Y);
  } else if (SnapStateOf(st.SnapPoint) >= kGridCartesian) {
    SetSnapState(st.SnapPoint, kGridNone);
    added = st.SnapPoint;
  } else {
    added = MakePoint(point.X, point.Y);
  }
  AppendWorkPoint(st, added);
  st.DragStart = added;
  st.DragLast = added;
  if (session.Surface != nullptr) session.Surface->SetLineStyle(kLineSolid);
  st.DragMode = kDragPath;
}

bool MovePath(CanvasSession& session, int button, const Vertex& pointer) {
  CanvasState& st = session.State;
  const Vertex c = st.SnapMarkerShown ? st.SnapPoint : pointer;
  // With no button down this is only the rubber line: the old line from the last point is erased
  // and one to the pointer is drawn.
  if (button == 0) {
    XorLine(session, st.DragStart, st.DragLast);
    XorLine(session, st.DragStart, c);
    st.DragLast = c;
    return true;
  }
  const bool freehandTool =
      st.Tool == kToolPolygon || st.Tool == kToolPolyline || st.Tool == kToolScissors;
  // Holding the left button samples a free-hand curve, but only for polygon, polyline and
  // scissors; other buttons and tools change nothing.
  if (button != kButtonLeft || !freehandTool) return true;

  // Erases the rubber line and moves the path's end to the pointer.
  XorLine(session, st.DragStart, c);
  st.DragStart = c;
  st.DragLast = c;
  const bool cutting = st.Tool == kToolScissors;
  // Once there are two points, a sample closer than 0.2 units to the last stored one is dropped
  // and false is returned: from (1, 1), a move to (1.1, 1.1) is only about 0.14 away.
  if (st.ClickCount > 1) {
    const Vertex* last = nullptr;
    if (cutting && !st.Cut.CutPath.empty()) last = &st.Cut.CutPath.back();
    if (!cutting && st.ClickCount < static_cast<int>(st.WorkShape.Vertices.size()))
      last = &st.WorkShape.Vertices[st.ClickCount];
    if (last != nullptr && Distance(c, *last) < kFreehandStep) return false;
  }
  // The scissors keep their points in the cut path and only count them; the other tools grow the
  // work shape.
  if (cutting) {
    st.Cut.CutPath.push_back(AsFigurePoint(c));
    st.ClickCount = static_cast<std::int16_t>(st.ClickCount + 1);
  } else {
    AppendWorkPoint(st, AsFigurePoint(c));
  }
  return true;
}

// Fewer than two points add nothing. Every path returns false.
bool FinishPath(CanvasSession& session) {
  CanvasState& st = session.State;
  Shape shape = st.WorkShape;
  int count = ItemCount(st.ClickCount, shape.Vertices);
  if (count < 2) return false;
  shape.LineStyle = kLineSolid;
  ToolCode tool = st.Tool;
  const bool replay = session.Replay.Active;
  // The player closes at a fixed 0.15 units; otherwise the distance is 3 pixels at the window's
  // view.
  const float close = replay ? kReplayCloseUnits : PixelsToUnits(session.View, kClosePixels);
  // The last point is dropped and the figure becomes a polygon whatever the tool: in replay,
  // (0,0), (2,0), (2,2), (0.1,0) closes into the triangle (0,0), (2,0), (2,2).
  if (Distance(shape.Vertices[1], shape.Vertices[count]) < close) {
    // A line that comes back to its start closes into a polygon.
    --count;
    tool = kToolPolygon;
  }
  shape.Vertices.resize(static_cast<size_t>(count) + 1);
  shape.VertexCount = static_cast<std::int16_t>(count);
  shape.Kind = tool == kToolPolygon ? kPolygon : kPolyline;
  if (tool == kToolPolygon)
    shape.FillStyle = kFillSolid;
  else if (!replay)
    shape.FillStyle = kFillNone;  // the player keeps what the construction record holds
  shape.LineWidth = 1;
  shape.FillColor = session.Palette.CurrentColor;
  shape.LineColor = session.Palette.CurrentColor;
  // Slot 0 holds no outline point; outside replay its Mark is set to -1.
  if (!replay) shape.Vertices[0].Mark = -1;
  // The tool is updated to what was built, so a closed polyline leaves the polygon tool behind.
  st.Tool = tool;
  AddShape(session.CurrentDrawing, std::move(shape));
  TakeSnapshot(session);
  return false;
}

void StartRubberBand(CanvasSession& session, int, KeyMode, const Vertex& point) {
  // The temporary group ends before the band starts.
  EndTemporaryGroupForBand(session);
  CanvasState& st = session.State;
  st.DragStart = MakePoint(point.X, point.Y);
  st.DragLast = st.DragStart;
  // XOR mode lets each band be erased by drawing it again.
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawXor);
  st.DragMode = kDragRubberBand;
}

void MoveRubberBand(CanvasSession& session, const Vertex& pointer) {
  CanvasState& st = session.State;
  const Vertex c = st.SnapMarkerShown ? st.SnapPoint : pointer;
  const bool circleBand = st.Tool == kToolCircle || st.Tool == kToolRegularPolygon;
  // Every played step starts from a full redraw, so the player draws a band
  // once and never erases one; it shows only the circle bands.
  const bool drawn = !session.Replay.Active || circleBand;
  if (session.Surface != nullptr && drawn) {
    DrawingSurface& s = *session.Surface;
    const int fill = s.FillStyle();
    const int mode = s.DrawMode();
    s.SetFillStyle(kFillNone);
    s.SetDrawMode(kDrawXor);
    // Outside replay the previous band is erased before the new one is drawn; the fill style and
    // draw mode are saved and restored around both draws.
    if (!session.Replay.Active) DrawBand(session, st.DragStart, st.DragLast);
    DrawBand(session, st.DragStart, c);
    s.SetDrawMode(mode);
    s.SetFillStyle(fill);
  }
  st.DragLast = MakePoint(c.X, c.Y);
}

void ReleaseRubberBand(CanvasSession& session) {
  CanvasState& st = session.State;
  if (session.Surface != nullptr) session.Surface->SetFillStyle(kFillSolid);
  // The frame tool ends in a selection; every other tool builds its figure, redraws and resets the
  // state.
  if (st.Tool == kToolFrame) {
    FinishFrameSelection(session);
  } else {
    BuildDraggedFigure(session);
    RedrawCanvas(session);
    ResetCanvasState(st, session.Surface);
  }
  // Runs after both branches, so the work shape, drag mode and tool are always cleared.
  st.WorkShape = Shape{};
  st.DragMode = kDragNone;
  st.Tool = kToolNone;
}

Shape RectangleBand(CanvasSession&, const Vertex& from, const Vertex& to, Color colour) {
  return MakeRectangle(from, to, colour);
}

Shape CircleBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour) {
  // A circle is a regular polygon of 72 points, or of 36 while the player replays.
  return MakeRegularPolygon(from, to, session.Replay.Active ? kReplayCirclePoints : kCirclePoints,
                            colour);
}

Shape RegularPolygonBand(CanvasSession& session, const Vertex& from, const Vertex& to,
                         Color colour) {
  Shape shape = MakeRegularPolygon(from, to, RegularPolygonSidesForPress(session), colour);
  // The sides list is hidden once its value has been read.
  session.Lists.Sides.Visible = false;
  return shape;
}

Shape CuboidBand(CanvasSession& session, const Vertex& from, const Vertex& to, Color colour) {
  // The depth step is a stored size, the same at any zoom.
  return MakeCuboid(from, to, colour, PixelsToUnits(UnzoomedView(session.View), 1));
}

Shape CylinderBand(CanvasSession&, const Vertex& from, const Vertex& to, Color colour) {
  return MakeCylinder(from, to, colour);
}

void BuildDraggedFigure(CanvasSession& session) {
  const CanvasState& st = session.State;
  const ToolRow* row = RowOfTool(st.Tool);
  // A tool with no table row or no figure builder adds nothing and skips FinishChange.
  if (row == nullptr || row->Figure == nullptr) return;
  AddShape(session.CurrentDrawing,
           row->Figure(session, st.DragStart, st.DragLast, session.Palette.CurrentColor));
  FinishChange(session);
}

}  // namespace vz
