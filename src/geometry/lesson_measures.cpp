// Angle sums, the area of pieces together and shares of a whole.
#include "geometry/lesson_measures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/measure_table.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

struct Point2 {
  double X;
  double Y;
};

Point2 At(const Shape& shape, int i) { return {shape.Vertices[i].X, shape.Vertices[i].Y}; }

// Twice the signed area of the triangle a, b, c: positive when it turns left.
double Turn(const Point2& a, const Point2& b, const Point2& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

int Sign(double v) { return (v > 0) - (v < 0); }

bool Between(double a, double b, double v) { return std::fmin(a, b) <= v && v <= std::fmax(a, b); }

// Whether the closed segments ab and cd share a point, touching included:
// a corner resting on another edge makes the outline no simple polygon.
bool SegmentsMeet(const Point2& a, const Point2& b, const Point2& c, const Point2& d) {
  const int d1 = Sign(Turn(a, b, c));
  const int d2 = Sign(Turn(a, b, d));
  const int d3 = Sign(Turn(c, d, a));
  const int d4 = Sign(Turn(c, d, b));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  const auto onSegment = [](const Point2& p, const Point2& q, const Point2& r) {
    return Between(p.X, q.X, r.X) && Between(p.Y, q.Y, r.Y);
  };
  return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
         (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

double SignedOutlineArea(const Shape& shape) {
  const int n = PointCount(shape);
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    const Point2 a = At(shape, i);
    const Point2 b = At(shape, i == n ? 1 : i + 1);
    sum += a.X * b.Y - b.X * a.Y;
  }
  return sum / 2;
}

bool IsSimpleOutline(const Shape& shape) {
  const int n = PointCount(shape);
  for (int i = 1; i <= n; ++i) {
    const Point2 a = At(shape, i);
    const Point2 b = At(shape, i % n + 1);
    if (a.X == b.X && a.Y == b.Y) return false;
    // An edge that doubles back on the one before it folds the outline.
    const Point2 c = At(shape, (i + 1) % n + 1);
    if (Turn(a, b, c) == 0 && (b.X - a.X) * (c.X - b.X) + (b.Y - a.Y) * (c.Y - b.Y) < 0)
      return false;
    for (int j = i + 2; j <= n; ++j) {
      if (i == 1 && j == n) continue;  // the closing edge meets the first at point 1
      if (SegmentsMeet(a, b, At(shape, j), At(shape, j % n + 1))) return false;
    }
  }
  return true;
}

int Decimals(const std::string& precision) {
  const auto dot = precision.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(precision.size() - dot - 1);
}

// The area swept about a centre along points on an arc, each step counted
// as the arc between its two points rather than the chord.
double FanArea(const Shape& shape, const Point2& centre, int first, int last, bool closed) {
  double area = 0;
  const auto step = [&](int i, int j) {
    const Point2 a = At(shape, i);
    const Point2 b = At(shape, j);
    const double ax = a.X - centre.X, ay = a.Y - centre.Y;
    const double bx = b.X - centre.X, by = b.Y - centre.Y;
    const double angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    area += std::hypot(ax, ay) * std::hypot(bx, by) * angle / 2;
  };
  for (int i = first; i < last; ++i) step(i, i + 1);
  if (closed) step(last, first);
  return area;
}

// Circles (and their mirror images and rotation copies) and sectors count
// by their arcs, every other figure by its outline.
double ShareArea(const Shape& shape) {
  const int n = PointCount(shape);
  const int base = shape.Kind % kMirrorOffset;
  if (base == kSector && n >= 3) return FanArea(shape, At(shape, n), 1, n - 1, false);
  if (base == kRegular) {
    Shape asDrawn = shape;
    asDrawn.Kind = kRegular;
    if (IsCircle(asDrawn)) {
      const Vertex centre = ShapeCentre(asDrawn);
      return FanArea(shape, {centre.X, centre.Y}, 1, n, true);
    }
  }
  return std::fabs(SignedOutlineArea(shape));
}

double LargestCoordinate(const Shape& shape) {
  double largest = 0;
  for (int i = 1; i <= PointCount(shape); ++i)
    largest = std::max({largest, std::fabs(double(shape.Vertices[i].X)),
                        std::fabs(double(shape.Vertices[i].Y))});
  return largest;
}

}  // namespace

std::optional<AngleSum> InteriorAngleSum(const Shape& shape) {
  const int base = shape.Kind % kMirrorOffset;
  if (shape.Kind < 0 || shape.Kind >= kRotationOffset + kMirrorOffset ||
      (base != kPolygon && base != kRegular) || IsCircle(shape))
    return std::nullopt;
  const int n = PointCount(shape);
  if (n < 3 || !IsSimpleOutline(shape)) return std::nullopt;
  const double area = SignedOutlineArea(shape);
  if (area == 0) return std::nullopt;
  AngleSum sum{n, 0};
  for (int i = 1; i <= n; ++i) {
    const Vertex& p = shape.Vertices[i];
    const Vector2 toNext = VectorOf(p, shape.Vertices[i % n + 1]);
    const Vector2 toPrevious = VectorOf(p, shape.Vertices[i == 1 ? n : i - 1]);
    // Inside lies to the left of a counter-clockwise outline.
    const float turn = area > 0 ? AngleOf2Vec(toNext, toPrevious) : AngleOf2Vec(toPrevious, toNext);
    sum.Degrees += double(turn) * 180 / kPi;
  }
  return sum;
}

std::optional<PiecesArea> AreaOfPieces(const Drawing& drawing,
                                       const std::vector<std::int16_t>& members) {
  PiecesArea total;
  for (const std::int16_t member : members) {
    if (IsLabelMember(member)) continue;
    const Shape* shape = ShapeAtIndex(drawing, FindShape(drawing, member));
    if (shape == nullptr) return std::nullopt;
    ++total.Pieces;
    total.Area += Area(*shape);
  }
  return total;
}

ShareAreas MeasureShare(const Shape& part, const std::vector<const Shape*>& whole) {
  ShareAreas areas;
  areas.Part = ShareArea(part);
  double coordinates = std::max(1.0, LargestCoordinate(part));
  double outlines = Perimeter(part);
  for (const Shape* piece : whole) {
    areas.Whole += ShareArea(*piece);
    coordinates = std::max(coordinates, LargestCoordinate(*piece));
  }
  if (!(areas.Whole > 0)) return areas;
  for (const Shape* piece : whole) outlines += areas.Part / areas.Whole * Perimeter(*piece);
  // A point rounded to 32 bits moves by up to half a unit in the last place
  // of the largest coordinate; an area moves by about that times its outline.
  // Four times as much covers the steps of a division that build on points
  // already rounded.
  constexpr double kRoundingMargin = 4;
  areas.Rounding = kRoundingMargin * FLT_EPSILON * coordinates * outlines / areas.Whole;
  return areas;
}

std::optional<std::string> ShareText(const ShareAreas& areas, const std::string& precision) {
  if (!(areas.Whole > 0) || !std::isfinite(areas.Part)) return std::nullopt;
  const double ratio = areas.Part / areas.Whole;
  const double tolerance = std::max(areas.Rounding, Decimals(precision) <= 1 ? 1e-6 : 1e-8);
  for (int b = 1; b <= 100; ++b) {
    const double a = std::round(ratio * b);
    if (a < 1 || std::fabs(ratio - a / b) > tolerance) continue;
    const std::string numerator = std::to_string(static_cast<long long>(a));
    return b == 1 ? numerator : numerator + "/" + std::to_string(b);
  }
  return FormatMeasure(ratio * 100, precision) + "%";
}

}  // namespace vz
