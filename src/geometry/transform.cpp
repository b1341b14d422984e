// Scaling, shearing, moving, turning and flipping one shape, and flipping a
// group. Only the X and Y of points 1..VertexCount change.
#include "geometry/transform.h"

#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"
#include "geometry/solids.h"

namespace vz {
namespace {

float Narrow(double v) { return static_cast<float>(v); }

// Sgn returns 0 for 0, so a zero difference gives a zero offset or a zero Ctrl direction.
double Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The fading weight of the Shift and Ctrl variants: 0.41 at 3 units from the
// press point, 0.08 at 5.
double Weight(double coordinate, double pressCoordinate) {
  // The distance is narrowed to float before squaring. The weight is 1 at the press coordinate and
  // falls off on both sides.
  const double d = Narrow(coordinate - pressCoordinate);
  return std::exp(-d * d / 10);
}

template <typename F>
Shape MapPoints(const Shape& o, F f) {
  // MapPoints works on a copy of o and visits points 1..PointCount. The header at index 0 and
  // every other field stay as in o.
  Shape r = o;
  const int n = PointCount(r);
  for (int i = 1; i <= n; ++i) f(r.Vertices[i]);
  return r;
}

// Moves a point of a solid by (k − 1)·(b − a), narrowed first.
void ShiftPoint(Vertex& v, const Vertex& a, const Vertex& b, float k) {
  const float dx = Narrow((double(k) - 1) * (double(b.X) - a.X));
  const float dy = Narrow((double(k) - 1) * (double(b.Y) - a.Y));
  v.X = Narrow(double(v.X) + dx);
  v.Y = Narrow(double(v.Y) + dy);
}

// Moves the listed points of a solid by (k − 1)·(to − from).
void ShiftPoints(Shape& r, std::initializer_list<int> points, float k, int from, int to) {
  // Both ends are copied before any point moves. Without the copies, moving point 2 in the {2, 3,
  // 4} shift from 1 to 2 would change the offset used for points 3 and 4.
  const Vertex a = r.Vertices[from];
  const Vertex b = r.Vertices[to];
  for (int i : points) ShiftPoint(r.Vertices[i], a, b, k);
}

// One axis of the vertical and horizontal scalings; the other axis stays.
double ScaleCoordinate(double v, double q, double k, int mode, double weight, double pressSide) {
  switch (mode) {
    case kShiftKey:
      // Shift scales around q, weakened by the point's distance from the press.
      return v + (k - 1) * (v - q) * weight;
    case kCtrlKey:
      // Ctrl moves every point toward the press side by |v − q|, so points on both sides of q go
      // the same way.
      return v + (k - 1) * Sgn(pressSide) * std::fabs(v - q) * weight;
    case kShiftCtrlKey: {
      // Shift+Ctrl scales points on the press side by k and points on the far side by 0.4·k, and a
      // point on q stays. Example: q = 0, k = 2, press above: v = 3 gives 6, and v = −3 gives
      // −2.4.
      const double s = Sgn(v - q) * Sgn(pressSide);
      const double f = s < 0 ? 0.4 : s;
      return q + k * f * (v - q);
    }
    default:
      return q + k * (v - q);
  }
}

// Alt and other keys carry states beyond 0..3; they scale as with no key.
int KnownMode(int mode) { return mode >= kNoKey && mode <= kShiftCtrlKey ? mode : kNoKey; }

}  // namespace

double ClampedOffset(double a, double b, double lim) {
  // When a equals b the result is 0 whatever lim is.
  return Sgn(a - b) * std::fmax(lim, std::fabs(a - b));
}

Shape ScaleUniform(const Shape& o, const Vertex& q, float k) {
  return MapPoints(o, [&](Vertex& v) {
    v.X = Narrow(q.X + double(k) * (double(v.X) - q.X));
    v.Y = Narrow(q.Y + double(k) * (double(v.Y) - q.Y));
  });
}

Shape ScaleVertical(const Shape& o, const Vertex& q, float k, int mode, const Vertex& press) {
  mode = KnownMode(mode);
  if (mode == kNoKey && IsCuboid(o)) {
    Shape r = o;
    // Points 2, 3 and 4 move by (k − 1)·(p2 − p1), which makes the front height k times as long
    // while 1, 5, 6 and 7 stay; q is not used here. Example: p1.Y = 5, p2.Y = 1, k = 2 moves them
    // by −4, so height 4 becomes 8.
    ShiftPoints(r, {2, 3, 4}, k, 1, 2);
    return r;
  }
  if (mode == kNoKey && IsCylinder(o)) {
    Shape r = o;
    // The bottom front arc follows the height.
    const Vertex a = r.Vertices[kCylinderTopLeft];
    const Vertex b = r.Vertices[kCylinderBottomFirst];
    // Points 20..38 all shift by (k − 1)·(p20 − p19), so the top and its near half keep their
    // place.
    for (int i = kCylinderBottomFirst; i <= kCylinderBottomLast; ++i)
      ShiftPoint(r.Vertices[i], a, b, k);
    return r;
  }
  // The sign of the press relative to q picks the Ctrl direction and the Shift+Ctrl press side.
  const double pressSide = double(press.Y) - q.Y;
  return MapPoints(o, [&](Vertex& v) {
    // Vertical scaling fades with horizontal distance from the press, and horizontal scaling with
    // vertical distance.
    v.Y = Narrow(ScaleCoordinate(v.Y, q.Y, k, mode, Weight(v.X, press.X), pressSide));
  });
}

Shape ScaleHorizontal(const Shape& o, const Vertex& q, float k, int mode, const Vertex& press) {
  mode = KnownMode(mode);
  if (mode == kNoKey && IsCuboid(o)) {
    Shape r = o;
    // Points 3, 4, 5 and 7 shift by (k − 1)·(p5 − p6), scaling the width from point 6 to point 5
    // while 1, 2 and 6 stay.
    ShiftPoints(r, {3, 4, 5, kCuboidFrontCorner}, k, 6, 5);
    return r;
  }
  const double pressSide = double(press.X) - q.X;
  return MapPoints(o, [&](Vertex& v) {
    v.X = Narrow(ScaleCoordinate(v.X, q.X, k, mode, Weight(v.Y, press.Y), pressSide));
  });
}

Shape ScaleOblique(const Shape& o, const Vertex& q, float k, float theta, int variant,
                   const Vertex& press, const Vertex& current) {
  if (IsCuboid(o)) {
    Shape r = o;
    if (variant == 5) {
      // The back face follows the pointer sideways, never to the left of the
      // front top right corner.
      const double e = std::fmax(Narrow(r.Vertices[kCuboidFrontCorner].X + 0.1), current.X);
      // The shift is measured from the press point each time, so repeated moves from the same
      // start copy do not add up. k and theta are not used in this variant.
      const float dx = Narrow(e - press.X);
      for (int i : {4, 5, 6}) r.Vertices[i].X = Narrow(double(r.Vertices[i].X) + dx);
    } else {
      // Variant 4 scales the depth from point 7 to point 5 by k, moving only the back face 4, 5,
      // 6.
      ShiftPoints(r, {4, 5, 6}, k, kCuboidFrontCorner, 5);
    }
    return r;
  }
  return MapPoints(o, [&](Vertex& v) {
    // Each point is expressed relative to q and theta, and only its first local coordinate is
    // scaled, so the stretch runs along theta.
    Vertex u = ToLocal(v, q, theta);
    u.X = Narrow(double(u.X) * k);
    const Vertex w = FromLocal(u, q, theta);
    v.X = w.X;
    v.Y = w.Y;
  });
}

ShearFrame ShapeShearFrame(const Shape& shape) {
  // An empty shape gives a (0, 0) centre and (0, 0) extremes.
  return {ShapeCentre(shape), ExtremeVertex(shape, ExtremeSide::kLeft),
          ExtremeVertex(shape, ExtremeSide::kRight), ExtremeVertex(shape, ExtremeSide::kBottom),
          ExtremeVertex(shape, ExtremeSide::kTop)};
}

ShearFrame GroupShearFrame(const Drawing& drawing, const ShapeGroup& group, const Vertex& pivot) {
  return {pivot, GroupExtremeVertex(drawing, group, ExtremeSide::kLeft),
          GroupExtremeVertex(drawing, group, ExtremeSide::kRight),
          GroupExtremeVertex(drawing, group, ExtremeSide::kBottom),
          GroupExtremeVertex(drawing, group, ExtremeSide::kTop)};
}

Shape ShearVertical(const Shape& o, const ShearFrame& frame, const Vertex& press,
                    const Vertex& current, int mode, float minOffset) {
  mode = KnownMode(mode);
  // Ctrl and Shift+Ctrl leave the shape unchanged for shearing.
  if (mode == kCtrlKey || mode == kShiftCtrlKey) return o;
  double h = frame.Pivot.X;
  // With Shift the far side stays and only the grabbed side moves.
  if (mode == kShiftKey) h = press.X > frame.Pivot.X ? frame.Leftmost.X : frame.Rightmost.X;
  const double reach = press.X - h;
  // A press too near the fixed line would make the division below blow up, so the shape stays
  // instead.
  if (std::fabs(reach) < minOffset) return o;
  const double lift = double(current.Y) - press.Y;
  // Each point rises by lift·(x − h)/reach, so the pressed column follows the pointer exactly.
  // Example: h = 0, reach 2, lift 1 raises a point at x = 4 by 2 and lowers one at x = −2 by 1.
  return MapPoints(o, [&](Vertex& v) { v.Y = Narrow(v.Y + lift * (v.X - h) / reach); });
}

Shape ShearHorizontal(const Shape& o, const ShearFrame& frame, const Vertex& press,
                      const Vertex& current, int mode, float minOffset) {
  mode = KnownMode(mode);
  if (mode == kCtrlKey || mode == kShiftCtrlKey) return o;
  double h = frame.Pivot.Y;
  // With Shift, a press below the pivot keeps the highest extreme fixed, and a press at or above
  // it keeps the lowest.
  if (mode == kShiftKey) h = press.Y < frame.Pivot.Y ? frame.Highest.Y : frame.Lowest.Y;
  const double reach = press.Y - h;
  if (std::fabs(reach) < minOffset) return o;
  const double push = double(current.X) - press.X;
  return MapPoints(o, [&](Vertex& v) { v.X = Narrow(v.X + push * (v.Y - h) / reach); });
}

Shape TranslateShape(const Shape& o, const Vertex& a, const Vertex& b) {
  // The offset is narrowed once, so every point moves by the same float step.
  const float dx = Narrow(double(b.X) - a.X);
  const float dy = Narrow(double(b.Y) - a.Y);
  return MapPoints(o, [&](Vertex& v) {
    v.X = Narrow(double(v.X) + dx);
    v.Y = Narrow(double(v.Y) + dy);
  });
}

Shape RotateShape(const Shape& o, const Vertex& q, float degrees) {
  return MapPoints(o, [&](Vertex& v) { v = RotatePnt(v, q, degrees); });
}

Shape RotateShapeByRef(const Shape& o, const Vertex& q, const Vertex& a, const Vertex& b) {
  return MapPoints(o, [&](Vertex& v) { v = RotateByRef(v, q, a, b); });
}

Shape FlipShape(const Shape& o, const Vertex& q, FlipDirection direction) {
  return MapPoints(o, [&](Vertex& v) {
    if (direction == FlipDirection::kUpDown)
      v.Y = Narrow(2.0 * q.Y - v.Y);
    else
      v.X = Narrow(2.0 * q.X - v.X);
  });
}

void FlipGroup(Drawing& drawing, const ShapeGroup& group, FlipDirection direction,
               const ShapeChanged& onChanged) {
  // The centre is taken once, before any member moves, so every member flips about the same point.
  const Vertex centre = GroupCentre(drawing, group);
  const int count = ItemCount(group.MemberCount, group.Members);
  for (int j = 1; j <= count; ++j) {
    if (IsLabelMember(group.Members[j])) continue;
    // Looked up again each time: a follower update may have moved things.
    const int index = FindShape(drawing, group.Members[j]);
    // A member whose shape no longer exists is skipped.
    if (index == 0) continue;
    drawing.Shapes[index] = FlipShape(drawing.Shapes[index], centre, direction);
    // The callback runs only after the flipped shape is stored in the drawing.
    if (onChanged) onChanged(drawing, index);
  }
}

}  // namespace vz
