// Hit testing and grid snapping of canvas points.
#include "interaction/canvas_hit.h"

#include <cmath>
#include <string>

#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "geometry/link_descriptor.h"
#include "geometry/solids.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"

namespace vz {

namespace {

// The grid's pull reaches 3 pixels, turned into units at the view's scale by PixelsToUnits, so it
// feels the same at any zoom.
constexpr float kSnapPixels = 3;
constexpr float kHitPixels = 5;

// Rounds half up: 2.5 gives 3 and -2.5 gives -2.
double Nearest(double v) { return std::floor(v + 0.5); }

void RepaintName(DrawingSurface* surface, const Vertex& v, Color color) {
  if (surface != nullptr) DrawVertexName(*surface, v, color);
}

// Sets GroupIndex to the highest-indexed group whose members include the hit shape's id, or the
// hit label's id through the label-member encoding; with no match GroupIndex stays 0, and an id of
// -1 matches nothing.
void LookUpGroup(const Drawing& d, HitResult& hit) {
  int shapeId = -1;
  int labelId = -1;
  if (const Shape* shape = ShapeAtIndex(d, hit.ShapeIndex)) shapeId = shape->Id;
  // The index is checked against the label count before the array is read; labels are counted from
  // 1.
  if (hit.LabelIndex > 0 && hit.LabelIndex <= ItemCount(d.LabelCount, d.Labels))
    labelId = d.Labels[hit.LabelIndex].Id;
  for (int g = ItemCount(d.GroupCount, d.Groups); g >= 1; --g) {
    const ShapeGroup& group = d.Groups[g];
    const int members = ItemCount(group.MemberCount, group.Members);
    for (int m = 1; m <= members; ++m) {
      const int member = group.Members[m];
      if ((shapeId >= 0 && member == shapeId) ||
          (labelId >= 0 && IsLabelMember(member) && LabelIdOf(member) == labelId)) {
        hit.GroupIndex = static_cast<std::int16_t>(g);
        return;
      }
    }
  }
}

}  // namespace

CanvasView ToleranceView(const CanvasSession& session) {
  return session.Replay.Active ? UnzoomedView(session.View) : session.View;
}

PixelMapping ViewMapping(const CanvasView& view) {
  PixelMapping m;
  m.ScaleLeft = view.ViewLeft;
  m.ScaleTop = view.ViewTop;
  m.XFactor = ZoomedPixelsPerUnitX(view);
  // The y factor is negative, so larger y units map to smaller pixel rows.
  m.YFactor = -ZoomedPixelsPerUnitY(view);
  return m;
}

int OutlineVertexCount(const Shape& shape) {
  int n = shape.VertexCount;
  if (shape.Kind == kCuboid) n = kCuboidOutlinePoints;
  if (shape.Kind == kCylinder) n = kCylinderOutlinePoints;
  return ItemCount(n, shape.Vertices);
}

Segment EdgeOf(const Shape& shape, int edge) {
  const int n = OutlineVertexCount(shape);
  if (edge < 1 || edge > n) return {};
  // An edge outside 1..n gives an empty segment; the last edge wraps to vertex 1, so edge 4 of a
  // four-point outline runs from vertex 4 to vertex 1.
  return {shape.Vertices[edge], shape.Vertices[edge == n ? 1 : edge + 1]};
}

SnappedPoint SnapToGrid(std::int16_t gridMode, const CanvasView& view, float x, float y) {
  SnappedPoint result{MakePoint(x, y), kGridNone};
  const double t = PixelsToUnits(view, kSnapPixels);
  if (gridMode == kGridCartesian) {
    const double nx = Nearest(x);
    const double ny = Nearest(y);
    // Both coordinates must lie within t of whole units: with t = 0.1, (2.04, 2.97) snaps to (2,
    // 3), but (2.04, 2.5) stays where it is.
    if (std::fabs(x - nx) < t && std::fabs(y - ny) < t)
      result = {MakePoint(nx, ny), kGridCartesian};
  } else if (gridMode == kGridPolar) {
    // Polar nodes lie on whole radii every 10 degrees; the angle error, counted in tens of
    // degrees, is multiplied by r, so farther from the centre a smaller angle error is enough to
    // miss.
    const double r = std::sqrt(double(x) * x + double(y) * y);
    double degrees = std::atan2(double(y), double(x)) * 180.0 / kPi;
    // atan2 gives (-180, 180], so -90 becomes 270; the second check guards the rounding when a
    // tiny negative angle plus 360 comes out as 360.
    if (degrees < 0) degrees += 360;
    if (degrees >= 360) degrees -= 360;
    const double a = degrees / 10;
    const double nr = Nearest(r);
    const double na = Nearest(a);
    if (std::fabs(r - nr) < t && std::fabs(a - na) * r < t)
      result = {MakePoint(nr * std::cos(na * kPi / 18), nr * std::sin(na * kPi / 18)), kGridPolar};
  }
  return result;
}

namespace {

// One scan serves both forms of the hit test: `repaint`, when given, gets the
// names as they are passed, so showing them costs no second pass.
HitResult Scan(const CanvasSession& session, const Vertex& p, DrawingSurface* repaint) {
  HitResult hit;
  const Drawing& d = session.CurrentDrawing;
  const CanvasView view = ToleranceView(session);
  DrawingSurface* surface = session.Surface;
  const float tolerance = PixelsToUnits(view, kHitPixels);

  const int labels = ItemCount(d.LabelCount, d.Labels);
  // Labels are tried from the highest index down, and the first box that holds the point wins; a
  // box reaches FontSize/20 units below Top, so size 20 gives 1 unit.
  for (int i = labels; i >= 1; --i) {
    const TextLabel& l = d.Labels[i];
    if (l.Left < p.X && p.X < l.Left + l.Width && l.Top - l.FontSize / 20.0f < p.Y && p.Y < l.Top) {
      hit.LabelIndex = static_cast<std::int16_t>(i);
      break;
    }
  }

  if (hit.LabelIndex == 0) {
    const PixelMapping mapping = ViewMapping(view);
    const int shapes = ItemCount(d.ShapeCount, d.Shapes);
    // The loop stops at the first shape that took any hit, so the highest index wins.
    for (int i = shapes; i >= 1 && hit.ShapeIndex == 0; --i) {
      const Shape& shape = d.Shapes[i];
      const int n = OutlineVertexCount(shape);
      for (int j = 1; j <= n; ++j) {
        const Vertex& v = shape.Vertices[j];
        if (!v.Name.empty()) {
          const NameBox box = ParseVertexName(v.Name);
          // Name sizes below 8 count as 10.
          const int size = v.Aux < 8 ? 10 : v.Aux;
          // The name box is the text plus a "WW" margin, in pixels converted to units and scaled
          // by size/9.5; without a surface its width is 0.
          const float width = surface == nullptr ? 0.0f
                                                 : surface->TextWidthPixels(box.Text + "WW") /
                                                       view.PixelsPerUnitX * size / 9.5f;
          const Vertex corner1 = MakePoint(v.X + box.Dx, v.Y + box.Dy);
          const Vertex corner2 = MakePoint(v.X + box.Dx + width, v.Y + box.Dy - size / 10.0f);
          if (InSegBox(p, corner1, corner2)) {
            RepaintName(repaint, v, kHoveredNameColor);
            hit.NameIndex = static_cast<std::int16_t>(j);
            hit.ShapeIndex = static_cast<std::int16_t>(i);
            hit.EdgeIndex = 0;
            return hit;  // a name hit reports no group
          }
          RepaintName(repaint, v, kNameColor);
        }
        // A vertex hit sets ShapeIndex, which keeps the edge loop below from running for this
        // shape.
        if (Distance(p, v) <= tolerance) {
          hit.VertexIndex = static_cast<std::int16_t>(j);
          hit.ShapeIndex = static_cast<std::int16_t>(i);
          hit.EdgeIndex = 0;
          break;
        }
      }
      // A corner within the tolerance wins over the edges that meet there:
      // tested edge by edge, a press on corner k would land on edge k - 1.
      for (int j = 1; j <= n && hit.ShapeIndex == 0; ++j) {
        const Vertex& v = shape.Vertices[j];
        const Vertex& next = shape.Vertices[j == n ? 1 : j + 1];
        if (DistToSeg(p, v, next) <= tolerance) {
          // The closing edge of an open figure is not drawn, so it is no edge.
          hit.EdgeIndex = (j == n && IsPolylineKind(shape.Kind)) ? 0 : static_cast<std::int16_t>(j);
          hit.ShapeIndex = static_cast<std::int16_t>(i);
          hit.VertexIndex = 0;
        }
      }
      // The inside test runs only when no vertex or edge of this shape was hit.
      if (hit.ShapeIndex == 0 && InShape(shape, p.X, p.Y, mapping))
        hit.ShapeIndex = static_cast<std::int16_t>(i);
    }
  }

  // The picture is tested only when no shape or label was hit, and the group lookup only when one
  // was.
  if (hit.ShapeIndex > 0 || hit.LabelIndex > 0) {
    LookUpGroup(d, hit);
  } else {
    const Segment& pic = session.PicturePlacement;
    // From is the picture's top-left corner and To its unscaled width and height, so the rectangle
    // reaches s·To.X to the right and s·To.Y downward.
    const float s = PictureScale(pic);
    if (PicturePlaced(pic) && pic.From.X < p.X && p.X < pic.From.X + s * pic.To.X &&
        pic.From.Y - s * pic.To.Y < p.Y && p.Y < pic.From.Y)
      hit.OnPicture = 1;
  }
  return hit;
}

}  // namespace

HitResult HitTest(const CanvasSession& session, const Vertex& point) {
  return Scan(session, point, nullptr);
}

HitResult HitTestShowingNames(CanvasSession& session, const Vertex& point) {
  return Scan(session, point, session.Surface);
}

}  // namespace vz
