// One-click tools that change how shapes lie and look: flips (1, 2), the
// drawing order (3, 4), paint (7), fill style (8), colour pick (9) and line
// style (10).
#include <algorithm>
#include <cmath>

#include "geometry/shape_metrics.h"
#include "geometry/transform.h"
#include "interaction/editing_tools.h"
#include "interaction/hover_markers.h"
#include "interaction/replay_values.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"

namespace vz {

namespace {

// True when v has no fractional part: 3.0 and -2.0 pass, 3.5 does not.
bool IsWhole(float v) { return std::floor(v) == v; }

// A paint press on empty canvas: a grid node takes the grid's colour,
// anywhere else the background takes it.
bool PaintCanvas(CanvasSession& session, const Vertex& point, Color colour) {
  // A grid node counts only in Cartesian or polar grid mode, and only at a point whose coordinates
  // are both whole. The grid colour lives in session.Grid, not in the drawing, so this branch
  // answers false and no change is recorded.
  const std::int16_t mode = session.Grid.GridMode;
  if ((mode == kGridCartesian || mode == kGridPolar) && IsWhole(point.X) && IsWhole(point.Y)) {
    session.Grid.GridColour = colour;
    return false;
  }
  // The comparison comes before the assignment, so repainting with the background's own colour
  // reports no change. The surface takes the colour too, so the redraw that follows uses it.
  const bool changed = session.CurrentDrawing.BackColor != colour;
  session.CurrentDrawing.BackColor = colour;
  if (session.Surface != nullptr) session.Surface->SetBackColor(colour);
  return changed;
}

// Redraws and resets whatever happened; only a real change goes through FinishChange.
void Finish(CanvasSession& session, bool changed) {
  if (changed) FinishChange(session);
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace

void PressFlipTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  // Every tool but the upside-down flip mirrors left to right.
  const FlipDirection direction =
      st.Tool == kToolFlipUpsideDown ? FlipDirection::kUpDown : FlipDirection::kLeftRight;
  bool flipped = false;
  // Each member flips about the same group centre, so the group is mirrored as a whole; a lone
  // shape flips about its own centre. flipped stays false when the member list is empty, so
  // nothing is recorded.
  if (st.TempGroupActive) {
    const Vertex centre = GroupCentre(d, st.ActiveGroup);
    for (const int index : MemberShapeIndices(d, st.ActiveGroup, true)) {
      StoreWithLinks(session, index, FlipShape(d.Shapes[index], centre, direction));
      flipped = true;
    }
  } else if (const Shape* shape = ShapeAtIndex(d, st.Hit.ShapeIndex)) {
    StoreWithLinks(session, st.Hit.ShapeIndex, FlipShape(*shape, ShapeCentre(*shape), direction));
    flipped = true;
  }
  Finish(session, flipped);
}

void PressRestackTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int index = st.Hit.ShapeIndex;
  const int count = ItemCount(d.ShapeCount, d.Shapes);
  bool moved = false;
  // Shapes are numbered from 1. Tool 3 rotates the shape into slot 1: with A B C in slots 1 to 3
  // and index 3, the order becomes C A B. Tool 4 rotates it into the last slot: with A B C D and
  // index 2, it becomes A C D B. A shape already in the target slot leaves moved false.
  if (index >= 1 && index <= count) {
    const auto at = d.Shapes.begin();
    if (st.Tool == kToolToBottom && index > 1) {
      std::rotate(at + 1, at + index, at + index + 1);
      moved = true;
    } else if (st.Tool == kToolToTop && index < count) {
      std::rotate(at + index, at + index + 1, at + count + 1);
      moved = true;
    }
  }
  Finish(session, moved);
}

void PressPaintTool(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  // Copy mode makes the drawing that follows write the colour itself rather than XOR it with the
  // pixels beneath.
  if (session.Surface != nullptr) session.Surface->SetDrawMode(kDrawCopy);
  // A designated shape takes the paint wherever the click falls.
  if (st.DesignatedShape > 0) st.Hit.ShapeIndex = st.DesignatedShape;
  const HitResult& hit = st.Hit;
  const Color colour = session.Palette.CurrentColor;
  Shape* shape = ShapeAtIndex(d, hit.ShapeIndex);
  bool changed = false;
  // A label takes the paint first, then the shape's fill when the press is inside it (no vertex
  // and no edge) or the shape is designated, and otherwise its outline. For example, a press on
  // edge 2 of shape 5 sets that shape's LineColor.
  if (hit.LabelIndex > 0 && hit.LabelIndex <= ItemCount(d.LabelCount, d.Labels)) {
    changed = d.Labels[hit.LabelIndex].Color != colour;
    d.Labels[hit.LabelIndex].Color = colour;
  } else if ((hit.VertexIndex == 0 && hit.EdgeIndex == 0) || st.DesignatedShape > 0) {
    if (shape == nullptr) {
      changed = PaintCanvas(session, point, colour);
    } else {
      changed = shape->FillColor != colour;
      shape->FillColor = colour;
    }
  } else if (shape != nullptr) {
    changed = shape->LineColor != colour;
    shape->LineColor = colour;
    // The edge marker is brought up, without toggling it off, over the edge just painted.
    if (!st.EdgeMarkerShown) ToggleEdgeMarker(session);
  }
  Finish(session, changed);
}

void PressFillStyleTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  Shape* shape = ShapeAtIndex(session.CurrentDrawing, session.State.Hit.ShapeIndex);
  // With no shape, or a polyline, only the tool returns to none: there is no redraw and no reset.
  if (shape == nullptr || shape->Kind == kPolyline) {
    session.State.Tool = kToolNone;
    return;
  }
  const std::int16_t style = session.Palette.CurrentFillStyle;
  const bool changed = shape->FillStyle != style;
  shape->FillStyle = style;
  Finish(session, changed);
}

void PressPickColorTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  // A marker drawn over the spot would lend the pixel its XOR colour.
  EraseHoverMarkers(session);
  // The pixel is read at the press point, not at the point passed in.
  const Vertex& at = session.State.PressPoint;
  PaletteState& palette = session.Palette;
  if (session.Surface != nullptr) {
    // Current, swatch and base colour all take the picked pixel, and the brightness goes back to
    // the same fixed value on every pick. Without a surface nothing is picked, but the tool still
    // changes.
    const Color picked = session.Surface->ReadPixel(at.X, at.Y);
    palette.CurrentColor = picked;
    palette.SwatchColor = picked;
    palette.BaseColor = picked;
    palette.Brightness = 50;
  }
  ResetCanvasState(session.State, session.Surface);
  // Set after the reset, so the next press paints with the picked colour.
  session.State.Tool = kToolPaint;
}

// Redraws only this shape: its old outline in the background colour, then
// the shape with its new outline.
void PressLineStyleTool(CanvasSession& session, int, KeyMode, const Vertex&) {
  CanvasState& st = session.State;
  const int index = st.Hit.ShapeIndex;
  const Shape* shape = ShapeAtIndex(session.CurrentDrawing, index);
  if (shape == nullptr) return;  // the tool waits for a shape
  EraseHoverMarkers(session);
  st.WorkShape = *shape;
  // Drawing the old outline in the background colour with its old line style erases it before the
  // new style is drawn.
  if (session.Surface != nullptr)
    DrawShapeOutline(*session.Surface, st.WorkShape, session.Surface->BackColor(),
                     st.WorkShape.LineStyle);
  st.WorkShape.LineStyle = session.Palette.CurrentLineStyle;
  st.WorkShape.LineWidth = static_cast<std::int16_t>(LineWidthForPress(session));
  if (session.Surface != nullptr) DrawShape(*session.Surface, st.WorkShape, st.WorkShape.FillColor);
  // Compared before the store, because after it the stored shape would equal WorkShape. The shape
  // is stored even when unchanged, and WorkShape is then cleared.
  const bool changed = !(st.WorkShape == *shape);
  session.CurrentDrawing.Shapes[index] = st.WorkShape;
  st.WorkShape = Shape{};
  if (changed) FinishChange(session);
  ResetCanvasState(st, session.Surface);
}

}  // namespace vz
