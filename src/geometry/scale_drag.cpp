// Pivots, factors and solid flip guards of the scaling drags.
#include "geometry/scale_drag.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/shape_metrics.h"
#include "geometry/solids.h"
#include "geometry/transform.h"

namespace vz {
namespace {

float Narrow(double v) { return static_cast<float>(v); }

Vertex Midpoint(const Vertex& a, const Vertex& b) {
  return MakePoint((double(a.X) + b.X) / 2, (double(a.Y) + b.Y) / 2);
}

// An angle above π becomes 2π − angle, so 1.5π and 0.5π both read as 0.5π before the right-angle
// comparisons below.
float Folded(float angle) { return angle > kPi ? Narrow(kTwoPi - angle) : angle; }

// Factor of a drag along one axis; empty when the press lies exactly level
// with the fixed point, where the factor is undefined.
bool AxisFactor(double current, double press, double fixed, double lim, float* k) {
  // The offset keeps the sign of press − fixed but is never shorter than lim. Only an exact tie
  // gives 0. Example: press 1.05, fixed 1.0, lim 0.1 gives offset 0.1, and current 1.3 then gives
  // k = 0.3 / 0.1 = 3.
  const double offset = ClampedOffset(press, fixed, lim);
  if (offset == 0) return false;
  *k = Narrow((current - fixed) / offset);
  // A factor that overflows float or comes out NaN counts as no factor, and the caller leaves the
  // shape unchanged.
  return std::isfinite(*k);
}

}  // namespace

Vertex ScalePivot(const Shape& shape, ScaleTool tool) {
  if (tool == ScaleTool::kOblique) {
    // IsCuboid and IsCylinder require the full point layout. A short solid record, or any other
    // kind, takes the centre.
    if (IsCuboid(shape)) return Midpoint(shape.Vertices[1], shape.Vertices[3]);
    if (IsCylinder(shape)) return Midpoint(shape.Vertices[1], shape.Vertices[kCylinderTopLeft]);
  }
  return ShapeCentre(shape);
}

Shape UniformScaleMove(const Shape& o, const Vertex& c, const Vertex& press, const Vertex& current,
                       bool inGroup) {
  const double reach = Distance(c, press);
  // In a group a press exactly on the pivot has no factor. Alone, the reach is floored at 0.1, so
  // reach 0.05 with the pointer 0.5 from c gives k = 5.
  if (inGroup && reach == 0) return o;
  const float k = Narrow(Distance(c, current) / (inGroup ? reach : std::max(0.1, reach)));
  return ScaleUniform(o, c, k);
}

Shape VerticalScaleMove(const Shape& o, const Vertex& c, const Vertex& press, const Vertex& current,
                        int mode, bool inGroup) {
  Vertex q = c;
  // Alone, a cuboid keeps its front top left point and a cylinder its nearest top point fixed, so
  // only the bottom follows the pointer.
  if (!inGroup && IsCuboid(o)) q = o.Vertices[1];
  if (!inGroup && IsCylinder(o)) q = o.Vertices[kCylinderTopFront];
  float k = 0;
  if (!AxisFactor(current.Y, press.Y, q.Y, 0.1, &k)) return o;
  Shape r = ScaleVertical(o, q, k, mode, press);
  if (inGroup) return r;
  // The guard does not refuse an inverting drag; it redoes the scaling from o with −k, which
  // mirrors the factor's sign.
  bool inverted = false;
  const auto& p = r.Vertices;
  if (IsCuboid(r)) {
    // The bottom dragged above the top: keep the cube upright.
    inverted = Folded(AngleOf2Vec(VectorOf(p[1], p[2]), VectorOf(p[1], p[6]))) < kPi / 2;
  } else if (IsCylinder(r)) {
    // The bottom dragged above the top: the near bottom arc's first point
    // passes the top's far end.
    const float alpha =
        AngleOf2Vec(VectorOf(c, p[kCylinderTopLeft]), VectorOf(c, p[kCylinderBottomFirst]));
    // The original shape decides which side of π alpha must lie on: a bottom that started below
    // the top must keep alpha below π, and one that started above must keep it above.
    const float y19 = o.Vertices[kCylinderTopLeft].Y;
    const float y20 = o.Vertices[kCylinderBottomFirst].Y;
    inverted = (alpha > kPi && y20 < y19) || (alpha < kPi && y20 > y19);
  }
  return inverted ? ScaleVertical(o, q, -k, mode, press) : r;
}

Shape HorizontalScaleMove(const Shape& o, const Vertex& c, const Vertex& press,
                          const Vertex& current, int mode, bool inGroup) {
  const bool cube = !inGroup && IsCuboid(o);
  // Alone, a cuboid measures its width factor from its back top left point 6.
  const Vertex q = cube ? o.Vertices[6] : c;
  float k = 0;
  if (!AxisFactor(current.X, press.X, q.X, 0.1, &k)) return o;
  Shape r = ScaleHorizontal(o, q, k, mode, press);
  if (!cube) return r;
  const auto& p = r.Vertices;
  // Point 5 turning past the line from point 6 to point 1 means the right side crossed the left.
  const bool inverted = AngleOf2Vec(VectorOf(p[6], p[1]), VectorOf(p[6], p[5])) > kPiFloat;
  return inverted ? ScaleHorizontal(o, q, -k, mode, press) : r;
}

Shape ObliqueScaleMove(const Shape& o, const Vertex& c, float theta, const Vertex& press,
                       const Vertex& current, int mode) {
  const bool cube = IsCuboid(o);
  // A cuboid fixes the factor at its own front top right corner, but the scaling below still takes
  // c as its pivot.
  const Vertex fixed = cube ? o.Vertices[kCuboidFrontCorner] : c;
  float k = 0;
  // The oblique drag allows offsets down to 0.01 instead of 0.1.
  if (!AxisFactor(current.X, press.X, fixed.X, 0.01, &k)) return o;
  // Variant 5 moves the back face sideways; it is used only for a cuboid with mode 1. Every other
  // case stretches along theta.
  const int variant = cube && mode == 1 ? 5 : 4;
  Shape r = ScaleOblique(o, c, k, theta, variant, press, current);
  if (!cube) return r;
  const auto& p = r.Vertices;
  const Vertex& front = p[kCuboidFrontCorner];
  const bool inverted = Folded(AngleOf2Vec(VectorOf(front, p[5]), VectorOf(front, p[1]))) < kPi / 2;
  return inverted ? ScaleOblique(o, c, -k, theta, variant, press, current) : r;
}

}  // namespace vz
