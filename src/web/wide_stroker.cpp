/*
 * Builds the outline of a polyline drawn with a round pen. Stroker walks the points forwards,
 * shifting each segment sideways by half the width, and then backwards along the other side.
 * Consecutive shifted segments are linked by round joins, and the two sides are linked by round
 * caps unless the subpath closes. back1_ and back2_ hold the last two points written, so Join
 * always knows the direction of the last edge. WideStrokeOutline adds the closing point when asked
 * and hands the points over as one subpath.
 */
#include "web/wide_stroker.h"

#include <cmath>

#include "web/arc_curves.h"

namespace vz {
namespace {

// The standard arm length, as a fraction of the radius, for a cubic that follows a quarter circle.
constexpr double kKappa = 0.5522847498;
constexpr double kPiDouble = 3.14159265358979323846;

struct Segment {
  PathPoint P1, P2;
  double Dx() const { return P2.X - P1.X; }
  double Dy() const { return P2.Y - P1.Y; }
  double Length() const { return std::hypot(Dx(), Dy()); }
  bool IsNull() const { return FuzzyCompare(P1.X, P2.X) && FuzzyCompare(P1.Y, P2.Y); }
  void Translate(double dx, double dy) {
    P1.X += dx, P1.Y += dy;
    P2.X += dx, P2.Y += dy;
  }
  void SetLength(double length) {
    const double old = Length();
    if (old > 0) P2 = {P1.X + length * (Dx() / old), P1.Y + length * (Dy() / old)};
  }
  // Degrees counter-clockwise on screen from the x axis, 0 ≤ angle < 360.
  double Angle() const {
    // Dy is negated because screen y grows downward: a segment from (0,0) to (0,-1), which points
    // up the screen, gives 90.
    const double theta = std::atan2(-Dy(), Dx()) * (180 / kPiDouble);
    const double normalized = theta < 0 ? theta + 360 : theta;
    return FuzzyCompare(normalized, 360.) ? 0 : normalized;
  }
  double AngleTo(const Segment& other) const {
    if (IsNull() || other.IsNull()) return 0;
    const double delta = other.Angle() - Angle();
    const double normalized = delta < 0 ? delta + 360 : delta;
    return FuzzyCompare(delta, 360.) ? 0 : normalized;
  }
  // True when the two segments cross within both.
  bool CrossesWithin(const Segment& l) const {
    const double ax = P2.X - P1.X, ay = P2.Y - P1.Y;
    const double bx = l.P1.X - l.P2.X, by = l.P1.Y - l.P2.Y;
    const double cx = P1.X - l.P1.X, cy = P1.Y - l.P1.Y;
    const double denominator = ay * bx - ax * by;
    if (denominator == 0 || !std::isfinite(denominator)) return false;
    const double reciprocal = 1 / denominator;
    const double na = (by * cx - bx * cy) * reciprocal;
    if (na < 0 || na > 1) return false;
    const double nb = (ax * cy - ay * cx) * reciprocal;
    return !(nb < 0 || nb > 1);
  }
};

bool SamePoint(const PathPoint& a, const PathPoint& b) {
  return FuzzyCompare(a.X, b.X) && FuzzyCompare(a.Y, b.Y);
}

class Stroker {
 public:
  Stroker(double width, bool forceOpen) : width_(width), forceOpen_(forceOpen) {}

  // The backward side starts where the forward side ended. If the forward side did not close, the
  // backward side opens with a cap, and a final cap links its end back to the forward start.
  void Subpath(const std::vector<PathPoint>& points) {
    Segment forwardTangent, backwardTangent;
    const bool forwardClosed = Side(points, false, false, forwardTangent);
    const bool backwardClosed = Side(points, true, !forwardClosed, backwardTangent);
    if (!backwardClosed && !forwardTangent.IsNull()) Join(points.front(), forwardTangent, true);
  }
  OutlinePath Path;

 private:
  void MoveTo(PathPoint p) {
    back2_ = back1_;
    back1_ = p;
    Path.MoveTo(p);
  }
  void LineTo(PathPoint p) {
    back2_ = back1_;
    back1_ = p;
    Path.LineTo(p);
  }
  void CubicTo(PathPoint c1, PathPoint c2, PathPoint e) {
    // back2_ takes the last control point that differs from the end, so the last edge's direction
    // is never of zero length.
    if (c2 == e) {
      back2_ = c1 == e ? back1_ : c1;
    } else {
      back2_ = c2;
    }
    back1_ = e;
    Path.CurveTo(c1, c2, e);
  }

  // One side of the stroke along the points, forwards or backwards; true
  // when the subpath ends where it started.
  bool Side(const std::vector<PathPoint>& points, bool backwards, bool capFirst,
            Segment& startTangent) {
    const std::size_t n = points.size();
    auto at = [&](std::size_t i) -> const PathPoint& { return points[backwards ? n - 1 - i : i]; };
    const PathPoint start = at(0);
    PathPoint previous = start;
    bool first = true;
    const double offset = width_ / 2;
    for (std::size_t i = 1; i < n; ++i) {
      const PathPoint& e = at(i);
      Segment line{previous, e};
      if (line.P1 == line.P2) continue;
      // The normal is (Dy, -Dx), scaled to half the width. Example: (0,0) to (10,0) with width 4
      // gives a shift of (0,-2), so the line becomes (0,-2) to (10,-2). Steps of zero length were
      // skipped above.
      Segment normal{line.P1, {line.P1.X + line.Dy(), line.P1.Y - line.Dx()}};
      normal.SetLength(offset);
      line.Translate(normal.Dx(), normal.Dy());
      if (first) {
        if (capFirst) {
          Join(previous, line, true);
        } else {
          MoveTo(line.P1);
        }
        startTangent = line;
        first = false;
      } else {
        Join(previous, line, false);
      }
      LineTo(line.P2);
      previous = e;
    }
    // Matching ends close the side with a join back to its first shifted line, unless the caller
    // forced the stroke open.
    if (SamePoint(start, previous) && !forceOpen_) {
      if (!first) Join(previous, startTangent, false);
      return true;
    }
    return false;
  }

  // Connects the stroke's last point to the start of the next line, around
  // the focal point: a round cap or a round join.
  void Join(PathPoint focal, const Segment& next, bool cap) {
    // Nothing is added when the stroke already stands at the next line's start.
    if (FuzzyCompare(back1_.X, next.P1.X) && FuzzyCompare(back1_.Y, next.P1.Y)) return;
    const Segment previous{back2_, back1_};
    const double offset = width_ / 2;
    // The cap is made of two cubics whose arms are kKappa times half the width. The first leaves
    // along the last edge and ends half a width from the focal point, a quarter turn round; the
    // second ends at the next line's start.
    if (cap) {
      Segment l1 = previous;
      l1.Translate(l1.Dx(), l1.Dy());
      l1.SetLength(kKappa * offset);
      Segment l2{focal, previous.P2};
      l2.Translate(-l2.Dy(), l2.Dx());
      l2.SetLength(kKappa * offset);
      CubicTo(l1.P2, l2.P2, l2.P1);
      l2 = {l2.P1, {l2.P1.X - l2.Dx(), l2.P1.Y - l2.Dy()}};
      l1.Translate(next.P1.X - l1.P1.X, next.P1.Y - l1.P1.Y);
      CubicTo(l2.P2, l1.P2, next.P1);
      return;
    }
    const Segment shortCut{previous.P2, next.P1};
    const double angle = shortCut.AngleTo(previous);
    // When the edges cross, or the turn exceeds 90 degrees, the join goes straight through the
    // focal point instead of drawing an arc.
    if (previous.CrossesWithin(next) || (angle > 90 && !FuzzyCompare(angle, 90.))) {
      LineTo(focal);
      LineTo(next.P1);
      return;
    }
    const Segment xAxis{{0, 0}, {1, 0}};
    const double fromAngle = xAxis.AngleTo(previous);
    const double toAngle = xAxis.AngleTo(next);
    // The arc is centred on the focal point with radius half the width. It starts a quarter turn
    // past the last edge's angle and sweeps clockwise by the difference between the two lines'
    // angles.
    const double sweep = std::abs(toAngle - fromAngle);
    curves_.clear();
    ArcCurves(focal.X - offset, focal.Y - offset, offset * 2, offset * 2, fromAngle + 90, -sweep,
              curves_);
    for (std::size_t i = 0; i + 2 < curves_.size(); i += 3) CubicTo(curves_[i], curves_[i + 1], curves_[i + 2]);
    LineTo(next.P1);
  }

  double width_;
  bool forceOpen_;
  PathPoint back1_;
  PathPoint back2_;
  std::vector<PathPoint> curves_;
};

}  // namespace

OutlinePath WideStrokeOutline(const std::vector<PathPoint>& points, StrokeEnds ends,
                              double width) {
  // Open forces a cap even where the ends coincide, MeetIfSame lets Side find a closure, and
  // Closed appends the first point. Fewer than two points give an empty outline.
  Stroker stroker(width, ends == StrokeEnds::Open);
  std::vector<PathPoint> path = points;
  if (ends == StrokeEnds::Closed && !path.empty()) path.push_back(points.front());
  if (path.size() > 1) stroker.Subpath(path);
  return std::move(stroker.Path);
}

}  // namespace vz
