// Plane primitives. Intermediate values are narrowed exactly where the stored
// values of the original arithmetic were 32-bit, so that tolerances decide
// the same way.
#include "geometry/coordinate.h"

#include <cmath>

namespace vz {
namespace {

float Narrow(double v) { return static_cast<float>(v); }

// Copies every other field of p, such as the name, Mark and Aux, and replaces only the
// coordinates, whereas MakePoint starts a fresh point.
Vertex WithXY(const Vertex& p, double x, double y) {
  Vertex r = p;
  r.X = Narrow(x);
  r.Y = Narrow(y);
  return r;
}

Vertex NoCrossing() { return MakePoint(kNoCrossing, kNoCrossing); }

}  // namespace

Vertex MakePoint(double x, double y) {
  Vertex v;
  v.X = Narrow(x);
  v.Y = Narrow(y);
  return v;
}

float Distance(const Vertex& p, const Vertex& q) {
  const double dx = double(p.X) - q.X;
  const double dy = double(p.Y) - q.Y;
  return Narrow(std::sqrt(dx * dx + dy * dy));
}

Vector2 VectorOf(const Vertex& p, const Vertex& q) {
  return {Narrow(double(q.X) - p.X), Narrow(double(q.Y) - p.Y)};
}

// c and s are the cosine and sine of the turn, from the dot and cross products over the product of
// the lengths. Their signs pick the quadrant, and a product of lengths at or below 0.001, or NaN,
// gives 0.
float AngleOf2Vec(const Vector2& u, const Vector2& v) {
  const float n =
      Narrow(std::hypot(double(u.X), double(u.Y)) * std::hypot(double(v.X), double(v.Y)));
  if (!(n > 0.001)) return 0;
  const float c = Narrow((double(u.X) * v.X + double(u.Y) * v.Y) / n);
  const float s = Narrow((double(u.X) * v.Y - double(v.X) * u.Y) / n);
  double angle = 0;
  if (c == 0) {
    if (s > 0) angle = kPi / 2;
    if (s < 0) angle = 3 * kPi / 2;
  } else if (c > 0) {
    if (s > 0) angle = std::atan(double(s) / c);
    if (s < 0) angle = std::atan(double(s) / c) + kTwoPi;
  } else {
    // u = (1, 0) and v = (−1, 1) give c = −0.7071 and s = 0.7071, so atan(−1) + π = 3π/4.
    angle = s == 0 ? kPi : std::atan(double(s) / c) + kPi;
  }
  return Narrow(angle);
}

// Measured from the positive x axis: p = (0, 0) and q = (0, 2) give π/2.
float DirAngle(const Vertex& p, const Vertex& q) {
  return AngleOf2Vec(Vector2{1, 0}, VectorOf(p, q));
}

// The normal (d.Y, −d.X) gives A and B, and C is chosen so that p satisfies the equation.
LineEq LineByPntDir(const Vertex& p, const Vector2& d) {
  return {d.Y, -d.X, Narrow(double(d.Y) * p.X - double(d.X) * p.Y)};
}

// a = (0, 0) and b = (2, 2) give 2x − 2y = 0, and both points satisfy it.
LineEq LineBy2Pnt(const Vertex& a, const Vertex& b) {
  return {Narrow(double(b.Y) - a.Y), Narrow(-(double(b.X) - a.X)),
          Narrow(double(b.Y) * a.X - double(b.X) * a.Y)};
}

// Cramer's rule. For x − y = 0 and x + y = 2, det = 2, x = (0·1 − 2·(−1)) / 2 = 1 and y = (1·2 −
// 1·0) / 2 = 1.
Vertex CrossOf2Line(const LineEq& l1, const LineEq& l2) {
  const float det = Narrow(double(l1.A) * l2.B - double(l2.A) * l1.B);
  if (!(std::fabs(det) > 0.001)) return NoCrossing();
  const double x = (double(l1.C) * l2.B - double(l2.C) * l1.B) / det;
  const double y = (double(l1.A) * l2.C - double(l2.A) * l1.C) / det;
  const float fx = Narrow(x);
  const float fy = Narrow(y);
  // An overflow stands for the arithmetic fault of the original: no point.
  if (!std::isfinite(fx) || !std::isfinite(fy)) return NoCrossing();
  return MakePoint(fx, fy);
}

float DistToLine(const Vertex& p, const LineEq& l) {
  const float n = Narrow(std::sqrt(double(l.A) * l.A + double(l.B) * l.B));
  if (!(n >= 0.001)) return 0;
  // Only when both coefficients are nonzero is the norm used. An axis-parallel line measures the
  // plain coordinate difference: A = 0, B = 2, C = 4 is y = 2, so p = (5, 7) lies 5 away.
  if (l.A != 0 && l.B != 0)
    return Narrow(std::fabs(double(l.A) * p.X + double(l.B) * p.Y - l.C) / n);
  if (l.A != 0) return Narrow(std::fabs(double(p.X) - double(l.C) / l.A));
  return Narrow(std::fabs(double(p.Y) - double(l.C) / l.B));
}

// Segment (0, 0)–(0.05, 10) has a box 0.05 wide, so p = (0.5, 5) passes because 0.1 ≤ 5 ≤ 9.9,
// although its x lies outside the box.
bool InSegBox(const Vertex& p, const Vertex& a, const Vertex& b) {
  const float x1 = std::fmin(a.X, b.X);
  const float x2 = std::fmax(a.X, b.X);
  const float y1 = std::fmin(a.Y, b.Y);
  const float y2 = std::fmax(a.Y, b.Y);
  // Beside the inner part of a nearly vertical or horizontal segment, p may
  // lie outside the (thin) bounding box; near the ends it may not.
  if (Narrow(double(x2) - x1) < 0.15 && Narrow(y1 + 0.1) <= p.Y && p.Y <= Narrow(y2 - 0.1))
    return true;
  if (Narrow(double(y2) - y1) < 0.15 && Narrow(x1 + 0.1) <= p.X && p.X <= Narrow(x2 - 0.1))
    return true;
  return x1 <= p.X && p.X <= x2 && y1 <= p.Y && p.Y <= y2;
}

float DistToSeg(const Vertex& p, const Vertex& a, const Vertex& b) {
  // The box test comes first so a point beyond an end is not measured against the extended line.
  if (!InSegBox(p, a, b)) return kNotBeside;
  return DistToLine(p, LineBy2Pnt(a, b));
}

// Turns d a quarter turn to (d.Y, −d.X) over its length, so (0, 2) gives (1, 0). A zero vector
// gives (0, 0).
Vector2 UnitNormal(const Vector2& d) {
  const float len = Narrow(std::hypot(double(d.X), double(d.Y)));
  if (!(len > 0)) return {};
  return {Narrow(double(d.Y) / len), Narrow(-double(d.X) / len)};
}

// When a equals b the normal is zero, both lines are degenerate, and the result is (9999, 9999).
Vertex FootOnLine(const Vertex& p, const Vertex& a, const Vertex& b) {
  return CrossOf2Line(LineByPntDir(p, UnitNormal(VectorOf(a, b))), LineBy2Pnt(a, b));
}

// Only d's direction counts: p moves exactly s units. A zero d leaves p as it is.
Vertex MovePnt(const Vertex& p, const Vector2& d, float s) {
  const float len = Narrow(std::hypot(double(d.X), double(d.Y)));
  if (!(len > 0)) return p;
  return WithXY(p, p.X + double(d.X) * s / len, p.Y + double(d.Y) * s / len);
}

// a = (0, 0), b = (1, 0) and p = (2, 3) give the foot (2, 0), and moving 6 toward it gives (2,
// −3). The result is a fresh point without p's name.
Vertex MirrorPnt(const Vertex& p, const Vertex& a, const Vertex& b) {
  if (DistToLine(p, LineBy2Pnt(a, b)) < 0.001) return MakePoint(p.X, p.Y);
  const Vertex f = FootOnLine(p, a, b);
  const Vertex m = MovePnt(p, VectorOf(p, f), Narrow(2.0 * Distance(p, f)));
  return MakePoint(m.X, m.Y);
}

Vertex RotatePnt(const Vertex& p, const Vertex& c, float degrees) {
  // The angle is in degrees and turns counter-clockwise about c, so p = (1, 0) turned by 90 about
  // the origin becomes about (0, 1).
  const float theta = Narrow(degrees * kPi / 180);
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  const double dx = double(p.X) - c.X;
  const double dy = double(p.Y) - c.Y;
  const double x = dx * cs - dy * sn + c.X;
  const double y = dx * sn + dy * cs + c.Y;
  if (!std::isfinite(Narrow(x)) || !std::isfinite(Narrow(y))) return p;
  return WithXY(p, x, y);
}

Vertex RotateByRef(const Vertex& p, const Vertex& c, const Vertex& r, const Vertex& s) {
  const float d1 = Distance(r, c);
  const float d2 = Distance(s, c);
  if (d1 == 0 || d2 == 0) return p;
  const double rx = double(r.X) - c.X;
  const double ry = double(r.Y) - c.Y;
  const double sx = double(s.X) - c.X;
  const double sy = double(s.Y) - c.Y;
  // c = (0, 0), r = (2, 0) and s = (0, 3) give cs = 0 and sn = 1, a quarter turn that takes p =
  // (1, 0) to (0, 1).
  const float cs = Narrow((rx * sx + ry * sy) / d1 / d2);
  const float sn = Narrow((rx * sy - ry * sx) / d1 / d2);
  const double dx = double(p.X) - c.X;
  const double dy = double(p.Y) - c.Y;
  const double x = dx * cs - dy * sn + c.X;
  const double y = dx * sn + dy * cs + c.Y;
  if (!std::isfinite(Narrow(x)) || !std::isfinite(Narrow(y))) return p;
  return WithXY(p, x, y);
}

// Theta is in radians. Moving to o and then turning by −theta with o = (0, 0) and theta = π/2
// takes p = (0, 1) to (1, 0). FromLocal undoes this.
Vertex ToLocal(const Vertex& p, const Vertex& o, float theta) {
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  const double dx = double(p.X) - o.X;
  const double dy = double(p.Y) - o.Y;
  return WithXY(p, dx * cs + dy * sn, -dx * sn + dy * cs);
}

Vertex FromLocal(const Vertex& p, const Vertex& o, float theta) {
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  return WithXY(p, p.X * cs - p.Y * sn + o.X, p.X * sn + p.Y * cs + o.Y);
}

// Solves a1 + t·d1 = b1 + u·d2. For (0, 0)–(2, 0) against (1, −1)–(1, 1), den = −4, t = 0.5 and u
// = 0.5, which meet at (1, 0).
SegmentCrossing CrossOf2Seg(const Vertex& a1, const Vertex& a2, const Vertex& b1,
                            const Vertex& b2) {
  SegmentCrossing none{false, MakePoint(kNoSegmentCrossing, kNoSegmentCrossing)};
  const Vector2 d1 = VectorOf(a1, a2);
  const Vector2 d2 = VectorOf(b1, b2);
  const float den = Narrow(-double(d1.X) * d2.Y + double(d2.X) * d1.Y);
  if (!(std::fabs(den) > 0.001)) return none;
  const double e = double(b1.X) - a1.X;
  const double f = double(b1.Y) - a1.Y;
  const float t = Narrow((-e * d2.Y + d2.X * f) / den);
  // The parameter on the second segment is fixed to three decimals, so an end
  // point that is only touched still counts as met.
  const double u = std::floor((d1.X * f - d1.Y * e) / den * 1000 + 0.5) / 1000;
  // Both parameters must lie within [−0.0001, 1.0001]. The point is then taken on the first
  // segment.
  if (!(std::fabs(t - 0.5) <= 0.5001 && std::fabs(u - 0.5) <= 0.5001)) return none;
  return {true, MakePoint(a1.X + double(t) * d1.X, a1.Y + double(t) * d1.Y)};
}

}  // namespace vz
