/*
 * Approximates an arc of the ellipse in a rectangle by cubic curves, one per quarter of the
 * ellipse that the arc touches. ArcCurves lays out the thirteen points of the four quarter curves
 * and finds the first and last quarter and the curve parameters where the arc enters and leaves
 * them. It then trims those quarter curves with Bezier::SubRange or OnInterval and appends three
 * points per curve. EllipseCoordinates, through TForArcAngle and Coefficients, places the exact
 * start and end points, and the end point overwrites the last appended point. FuzzyIsNull and
 * FuzzyCompare decide every boundary case.
 */
#include "web/arc_curves.h"

#include <cmath>

namespace vz {
namespace {

// Each control point sits this fraction of a half axis from its quarter's end, along the tangent
// there; TForArcAngle's polynomials use the same factor.
constexpr double kKappa = 0.5522847498;
constexpr double kPiDouble = 3.14159265358979323846;

struct Bezier {
  double X1, Y1, X2, Y2, X3, Y3, X4, Y4;

  // A de Casteljau split at t: left receives the part over [0, t], and this curve keeps [t, 1]
  // with its X4 and Y4 unchanged. Later steps read fields that earlier steps have already
  // overwritten, so the order of the lines matters.
  void SplitLeftAt(double t, Bezier& left) {
    left.X1 = X1;
    left.Y1 = Y1;
    left.X2 = X1 + t * (X2 - X1);
    left.Y2 = Y1 + t * (Y2 - Y1);
    left.X3 = X2 + t * (X3 - X2);
    left.Y3 = Y2 + t * (Y3 - Y2);
    X3 = X3 + t * (X4 - X3);
    Y3 = Y3 + t * (Y4 - Y3);
    X2 = left.X3 + t * (X3 - left.X3);
    Y2 = left.Y3 + t * (Y3 - left.Y3);
    left.X3 = left.X2 + t * (left.X3 - left.X2);
    left.Y3 = left.Y2 + t * (left.Y3 - left.Y2);
    left.X4 = X1 = left.X3 + t * (X2 - left.X3);
    left.Y4 = Y1 = left.Y3 + t * (Y2 - left.Y3);
  }
  // Cuts at t1 first, so result holds [0, t1], then cuts that piece at t0 / t1 and keeps its right
  // part. For example, t0 0.2 and t1 0.5 give a second cut at 0.4. A t1 of 1 or a t0 of 0 skips
  // its cut.
  Bezier SubRange(double t0, double t1) const {
    Bezier result = *this;
    Bezier temp;
    if (!FuzzyIsNull(t1 - 1.)) {
      temp = *this;
      temp.SplitLeftAt(t1, result);
    }
    if (!FuzzyIsNull(t0)) result.SplitLeftAt(t0 / t1, temp);
    return result;
  }
  // Splits at t0 so that bezier keeps [t0, 1], then rescales t1 onto what is left. For example, t0
  // 0.25 and t1 0.75 give a second cut at 2/3, and result receives [t0, t1].
  Bezier OnInterval(double t0, double t1) const {
    if (t0 == 0 && t1 == 1) return *this;
    Bezier bezier = *this;
    Bezier result;
    bezier.SplitLeftAt(t0, result);
    const double trueT = (t1 - t0) / (1 - t0);
    bezier.SplitLeftAt(trueT, result);
    return result;
  }
};

// Gives the cubic Bernstein weights at t: a = (1-t)^3, b = 3t(1-t)^2, c = 3t^2(1-t), d = t^3.
void Coefficients(double t, double& a, double& b, double& c, double& d) {
  const double mt = 1. - t;
  b = mt * mt;
  c = t * t;
  d = c * t;
  a = b * mt;
  b *= 3. * t;
  c *= 3. * mt;
}

// The curve parameter of a quarter circle's curve at the angle (degrees).
double TForArcAngle(double angle) {
  // Angles of exactly 0 or 90 return the ends directly. At t = 0 the cosine step below would
  // divide by a zero derivative. Otherwise, two Newton steps from angle / 90 solve the curve's x
  // polynomial against the cosine. Two more steps from that result solve the y polynomial against
  // the sine, and the answer is the mean of the two.
  if (FuzzyIsNull(angle)) return 0;
  if (FuzzyCompare(angle, 90.)) return 1;
  const double radians = angle * (kPiDouble / 180);
  const double cosAngle = std::cos(radians);
  const double sinAngle = std::sin(radians);
  const double k = kKappa;
  double tc = angle / 90;
  tc -= ((((2 - 3 * k) * tc + 3 * (k - 1)) * tc) * tc + 1 - cosAngle) /
        (((6 - 9 * k) * tc + 6 * (k - 1)) * tc);
  tc -= ((((2 - 3 * k) * tc + 3 * (k - 1)) * tc) * tc + 1 - cosAngle) /
        (((6 - 9 * k) * tc + 6 * (k - 1)) * tc);
  double ts = tc;
  ts -= ((((3 * k - 2) * ts - 6 * k + 3) * ts + 3 * k) * ts - sinAngle) /
        (((9 * k - 6) * ts + 12 * k - 6) * ts + 3 * k);
  ts -= ((((3 * k - 2) * ts - 6 * k + 3) * ts + 3 * k) * ts - sinAngle) /
        (((9 * k - 6) * ts + 12 * k - 6) * ts + 3 * k);
  return 0.5 * (tc + ts);
}

// Finds the points at angle and at angle + length. Both lie on the same four quarter curves that
// ArcCurves uses, so the arc's ends agree with its pieces.
void EllipseCoordinates(double left, double top, double w, double h, double angle,
                        double length, PathPoint& start, PathPoint& end) {
  const double w2 = w / 2;
  const double h2 = h / 2;
  const double angles[2] = {angle, angle + length};
  PathPoint* points[2] = {&start, &end};
  for (int i = 0; i < 2; ++i) {
    // Folds the angle into [0, 360): -30 becomes 330, which is quadrant 3 with t = 2/3 before
    // TForArcAngle.
    const double theta = angles[i] - 360 * std::floor(angles[i] / 360);
    double t = theta / 90;
    const int quadrant = static_cast<int>(t);
    t -= quadrant;
    t = TForArcAngle(90 * t);
    // Odd quadrants run their unit quarter from the other end, so the parameter is mirrored.
    if (quadrant & 1) t = 1 - t;
    double a, b, c, d;
    Coefficients(t, a, b, c, d);
    // Evaluates the unit quarter from (1, 0) through (1, k) and (k, 1) to (0, 1) with the weights
    // a, b, c and d.
    PathPoint p{a + b + c * kKappa, d + c + b * kKappa};
    if (quadrant == 1 || quadrant == 2) p.X = -p.X;
    // Screen y grows downward, so angles in the upper half (quadrants 0 and 1) get a negated Y.
    if (quadrant == 0 || quadrant == 1) p.Y = -p.Y;
    *points[i] = {left + w / 2 + w2 * p.X, top + h / 2 + h2 * p.Y};
  }
}

}  // namespace

// An absolute tolerance of 1e-12.
bool FuzzyIsNull(double d) { return std::abs(d) <= 0.000000000001; }

// A relative test: the difference times 1e12 must not exceed the smaller magnitude. Comparing with
// exactly 0 is therefore true only when both values are 0.
bool FuzzyCompare(double a, double b) {
  return std::abs(a - b) * 1000000000000. <= std::min(std::abs(a), std::abs(b));
}

PathPoint ArcCurves(double x, double y, double w, double h, double startAngle,
                    double sweepLength, std::vector<PathPoint>& curves) {
  // Only a rectangle with both sides zero is rejected; it appends nothing and answers a default
  // point.
  if (w == 0 && h == 0) return {};
  const double w2 = w / 2;
  const double w2k = w2 * kKappa;
  const double h2 = h / 2;
  const double h2k = h2 * kKappa;
  // Starting from the right middle, point 3 is the bottom middle, 6 the left middle, 9 the top
  // middle and 12 the right middle again. Quarter q uses points 3q to 3q + 3.
  const PathPoint points[13] = {
      {x + w, y + h2},
      {x + w, y + h2 + h2k},      {x + w2 + w2k, y + h}, {x + w2, y + h},
      {x + w2 - w2k, y + h},      {x, y + h2 + h2k},     {x, y + h2},
      {x, y + h2 - h2k},          {x + w2 - w2k, y},     {x + w2, y},
      {x + w2 + w2k, y},          {x + w, y + h2 - h2k}, {x + w, y + h2},
  };
  // A sweep beyond one full turn is clamped to exactly one turn.
  if (sweepLength > 360) sweepLength = 360;
  if (sweepLength < -360) sweepLength = -360;
  // A full turn from angle 0 skips the splitting. +360 appends points 11 down to 0 and starts at
  // point 12; -360 appends points 1 to 12 and starts at point 0.
  if (startAngle == 0.0) {
    if (sweepLength == 360.0) {
      for (int i = 11; i >= 0; --i) curves.push_back(points[i]);
      return points[12];
    }
    if (sweepLength == -360.0) {
      for (int i = 1; i <= 12; ++i) curves.push_back(points[i]);
      return points[0];
    }
  }
  // floor puts negative angles in the right segment: a start of -30 gives segment -1 and startT
  // (-30 + 90) / 90 = 2/3.
  int startSegment = static_cast<int>(std::floor(startAngle / 90));
  int endSegment = static_cast<int>(std::floor((startAngle + sweepLength) / 90));
  double startT = (startAngle - startSegment * 90) / 90;
  double endT = (startAngle + sweepLength - endSegment * 90) / 90;
  const int delta = sweepLength > 0 ? 1 : -1;
  // For a negative sweep, both parameters are measured in the direction of travel.
  if (delta < 0) {
    startT = 1 - startT;
    endT = 1 - endT;
  }
  // Start 90 with sweep -45 gives segment 1 with startT 1 after mirroring, so the arc begins at
  // segment 0 with startT 0.
  if (FuzzyIsNull(startT - 1.)) {  // no empty first piece
    startT = 0;
    startSegment += delta;
  }
  // Start 0 with sweep 90 gives endSegment 1 with endT 0, which becomes segment 0 ending at 1.
  if (FuzzyIsNull(endT)) {  // nor last
    endT = 1;
    endSegment -= delta;
  }
  // The fractions so far are of the angle; the trims need parameters on the curve.
  startT = TForArcAngle(startT * 90);
  endT = TForArcAngle(endT * 90);
  const bool splitAtStart = !FuzzyIsNull(startT);
  const bool splitAtEnd = !FuzzyIsNull(endT - 1.);
  // end is one segment past the last one in the direction of travel.
  const int end = endSegment + delta;
  // Happens when the skips above cross: start 90 with sweep 0 goes backward, ends with
  // startSegment 0 and end 0, appends nothing and answers points[9], the top middle.
  if (startSegment == end) {
    const int quadrant = 3 - ((startSegment % 4) + 4) % 4;
    const int j = 3 * quadrant;
    return delta > 0 ? points[j + 3] : points[j];
  }
  PathPoint startPoint, endPoint;
  EllipseCoordinates(x, y, w, h, startAngle, sweepLength, startPoint, endPoint);
  // Remembers the vector's size so that the overwrite at the end touches only points appended by
  // this call.
  const std::size_t first = curves.size();
  for (int i = startSegment; i != end; i += delta) {
    // Segment -1 gives quadrant 0, points 0 to 3: the quarter from the right middle down to the
    // bottom middle, which is 270 to 360 degrees.
    const int quadrant = 3 - ((i % 4) + 4) % 4;
    const int j = 3 * quadrant;
    Bezier b;
    // A forward sweep runs the quarter's points from j + 3 down to j, which is counter-clockwise
    // on screen.
    if (delta > 0) {
      b = {points[j + 3].X, points[j + 3].Y, points[j + 2].X, points[j + 2].Y,
           points[j + 1].X, points[j + 1].Y, points[j].X,     points[j].Y};
    } else {
      b = {points[j].X,     points[j].Y,     points[j + 1].X, points[j + 1].Y,
           points[j + 2].X, points[j + 2].Y, points[j + 3].X, points[j + 3].Y};
    }
    // A sweep inside one segment whose two parameters coincide produces no curve, only the start
    // point.
    if (startSegment == endSegment && FuzzyCompare(startT, endT)) return startPoint;
    // Only the first and last segments are trimmed; the segments between them stay whole quarters.
    if (i == startSegment) {
      if (i == endSegment && splitAtEnd) {
        b = b.OnInterval(startT, endT);
      } else if (splitAtStart) {
        b = b.SubRange(startT, 1);
      }
    } else if (i == endSegment && splitAtEnd) {
      b = b.SubRange(0, endT);
    }
    curves.push_back({b.X2, b.Y2});
    curves.push_back({b.X3, b.Y3});
    curves.push_back({b.X4, b.Y4});
  }
  // Overwrites the last point with the end that EllipseCoordinates computed from the angle, so the
  // arc ends exactly there.
  if (curves.size() > first) curves.back() = endPoint;
  return startPoint;
}

}  // namespace vz
