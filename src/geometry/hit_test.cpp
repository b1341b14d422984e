// Proximity tests for points and edges, the point-in-shape test and the
// rubber-band enclosure.
#include "geometry/hit_test.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

// Only spaces, tabs, carriage returns and line feeds count as blank; an empty text is blank too,
// because all_of is true over no characters.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

// Points are 1-based behind the header at index 0. The first point in stored order within the
// distance wins, even when a later point lies closer; the bound is inclusive.
int VertexAt(const Vertex& p, const Shape& shape) {
  const int n = PointCount(shape);
  for (int i = 1; i <= n; ++i)
    if (Distance(p, shape.Vertices[i]) <= 0.05) return i;
  return 0;
}

// Edge i runs from point i to point i + 1; edge n runs from the last point back to point 1.
int EdgeAt(const Vertex& p, const Shape& shape) {
  const int n = PointCount(shape);
  if (n == 0) return 0;
  const auto& v = shape.Vertices;
  for (int i = 1; i < n; ++i)
    if (DistToSeg(p, v[i], v[i + 1]) <= 0.01) return i;
  return DistToSeg(p, v[n], v[1]) <= 0.01 ? n : 0;
}

bool InShape(const Shape& shape, float x, float y, const PixelMapping& mapping) {
  const int n = PointCount(shape);
  if (n < 2) return false;
  PixelOutline outline(mapping);
  // Every kind is closed here, polylines and solids too, in stored order.
  for (int i = 1; i <= n; ++i) outline.AddPoint(shape.Vertices[i].X, shape.Vertices[i].Y);
  // Adding point 1 again closes the outline, so the edge from the last point back to the first is
  // tested too.
  outline.AddPoint(shape.Vertices[1].X, shape.Vertices[1].Y);
  return outline.isIn(x, y);
}

ShapeGroup ShapesInRect(const Drawing& drawing, const Vertex& p, const Vertex& q,
                        const PixelMapping& mapping) {
  // A blank header plus four corners, in order p, (q.X, p.Y), q, (p.X, q.Y), gives a closed
  // rectangle whichever way the band was dragged.
  Shape band;
  band.VertexCount = 4;
  band.Vertices = {Vertex{}, MakePoint(p.X, p.Y), MakePoint(q.X, p.Y), MakePoint(q.X, q.Y),
                   MakePoint(p.X, q.Y)};
  ShapeGroup found;
  // Members[0] is a placeholder so that ids start at 1; MemberCount below is therefore size − 1.
  found.Members.push_back(0);
  const int shapes = ItemCount(drawing.ShapeCount, drawing.Shapes);
  for (int i = 1; i <= shapes; ++i) {
    const Shape& shape = drawing.Shapes[i];
    const int n = PointCount(shape);
    bool enclosed = true;
    // Every point must lie inside the band; the loop stops at the first that does not.
    for (int j = 1; j <= n && enclosed; ++j)
      enclosed = InShape(band, shape.Vertices[j].X, shape.Vertices[j].Y, mapping);
    if (enclosed) found.Members.push_back(shape.Id);
  }
  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  for (int i = 1; i <= labels; ++i) {
    const TextLabel& label = drawing.Labels[i];
    if (IsBlank(label.Text)) continue;
    // Only the label's left-top corner is tested, against the box of p and q, without the pixel
    // mapping.
    if (InSegBox(MakePoint(label.Left, label.Top), p, q))
      found.Members.push_back(LabelMember(label.Id));
  }
  found.MemberCount = static_cast<std::int16_t>(found.Members.size() - 1);
  return found;
}

// The differences are taken in double before narrowing to float. Example: a (0,0), b (4,2), r
// (3,5): |dx| > |dy|, so the answer is (3, 2/4·3) = (3, 1.5).
Vertex PointOnEdge(const Vertex& a, const Vertex& b, const Vertex& r) {
  const float dx = static_cast<float>(double(b.X) - a.X);
  const float dy = static_cast<float>(double(b.Y) - a.Y);
  if (dx == 0) return MakePoint(a.X, r.Y);
  if (dy == 0) return MakePoint(r.X, a.Y);
  if (std::fabs(dx) > std::fabs(dy)) return MakePoint(r.X, a.Y + double(dy) / dx * (r.X - a.X));
  return MakePoint(a.X + double(dx) / dy * (r.Y - a.Y), r.Y);
}

}  // namespace vz
