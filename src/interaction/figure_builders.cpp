// Geometry of the rectangle, regular polygon, cuboid and cylinder tools.
#include "interaction/figure_builders.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/solids.h"
#include "model/color.h"

namespace vz {

namespace {

// The factor ShadeColor applies to the fill colour to give the cuboid's line colour.
constexpr double kCuboidShade = 0.8;
// Half-height of the rim ellipses as a share of the half-width: a drag 4 units wide gives f = 2
// and h = 0.6.
constexpr double kCylinderRimRatio = 0.3;

// Index 0 of Vertices stays unused, so the points are 1..points; fill and line share the colour,
// drawn solid at width 1.
Shape NewFigure(std::int16_t kind, int points, Color colour) {
  Shape s;
  s.Kind = kind;
  s.VertexCount = static_cast<std::int16_t>(points);
  s.Vertices.resize(static_cast<size_t>(points) + 1);
  s.FillStyle = kFillSolid;
  s.LineStyle = kLineSolid;
  s.LineWidth = 1;
  s.FillColor = colour;
  s.LineColor = colour;
  return s;
}

// Halves round upwards: 1.2345 gives 1.235, and -1.2345 gives -1.234.
double ThreeDecimals(double v) { return std::floor(v * 1000 + 0.5) / 1000; }

int Sign(double v) { return (v > 0) - (v < 0); }

}  // namespace

Shape MakeRectangle(const Vertex& start, const Vertex& end, Color colour) {
  Shape s = NewFigure(kPolygon, 4, colour);
  s.Vertices[1] = MakePoint(start.X, start.Y);
  s.Vertices[2] = MakePoint(start.X, end.Y);
  s.Vertices[3] = MakePoint(end.X, end.Y);
  s.Vertices[4] = MakePoint(end.X, start.Y);
  return s;
}

Shape MakeRegularPolygon(const Vertex& centre, const Vertex& rim, int n, Color colour) {
  // Out-of-range counts are pulled in: 2 becomes 3 and 100 becomes 72.
  n = std::clamp(n, 3, 72);
  Shape s = NewFigure(kRegular, n, colour);
  const double r = Distance(centre, rim);
  for (int i = 1; i <= n; ++i) {
    // Steps of 2π/n starting at 0; for n = 4 the angles are 0, π/2, π, 3π/2.
    const double theta = (2.0 * i - 2) * kPi / n;
    s.Vertices[i] = MakePoint(ThreeDecimals(centre.X + r * std::cos(theta)),
                              ThreeDecimals(centre.Y + r * std::sin(theta)));
  }
  return s;
}

Shape MakeCuboid(const Vertex& corner1, const Vertex& corner2, Color colour, float onePixel) {
  Shape s = NewFigure(kCuboid, kCuboidPoints, colour);
  s.LineColor = ShadeColor(colour, kCuboidShade);
  const double left = std::min(corner1.X, corner2.X);
  const double right = std::max(corner1.X, corner2.X);
  const double bottom = std::min(corner1.Y, corner2.Y);
  const double top = std::max(corner1.Y, corner2.Y);
  // The front width never drops below onePixel. Because right ≥ left, Sign gives 1, or 0 when both
  // corners share an X, and dy is likewise 0 for a flat drag.
  const double w = std::max(right - left, double(onePixel));
  const double dx = Sign(right - left) * w / 4;
  const double dy = Sign(top - bottom) * w / 4;
  const double h = top - bottom;
  // Corners (0,0) and (4,2) give w = 4, dx = dy = 1, h = 2, and points (0,2), (0,0), (4,0), (5,1),
  // (5,3), (1,3), with front corner (4,2).
  s.Vertices[1] = MakePoint(left, top);
  s.Vertices[2] = MakePoint(left, bottom);
  s.Vertices[3] = MakePoint(right, bottom);
  s.Vertices[4] = MakePoint(right + dx, bottom + dy);
  s.Vertices[5] = MakePoint(right + dx, bottom + dy + h);
  s.Vertices[6] = MakePoint(left + dx, top + dy);
  s.Vertices[kCuboidFrontCorner] = MakePoint(right, bottom + h);
  s.Vertices[kCuboidFrontCorner].Mark = 1;  // inside the silhouette
  return s;
}

Shape MakeCylinder(const Vertex& corner1, const Vertex& corner2, Color colour) {
  Shape s = NewFigure(kCylinder, kCylinderPoints, colour);
  const double a = std::min(corner1.X, corner2.X);
  const double b = std::max(corner1.X, corner2.X);
  const double c = std::min(corner1.Y, corner2.Y);
  const double d = std::max(corner1.Y, corner2.Y);
  // The centre X is e and the radius is f; every point is e + f·cosθ across and level + h·sinθ up.
  const double e = (a + b) / 2;
  const double f = (b - a) / 2;
  const double h = kCylinderRimRatio * f;
  for (int i = 1; i <= kCylinderPoints; ++i) {
    double theta = 0;
    double level = d;
    // Each range advances θ by 10° per index, and the offsets −2, −4 and −40 set where each range
    // starts. For i = 1, θ = 0, which gives the top ellipse's rightmost point (b, d).
    if (i <= kCylinderTopLeft) {
      theta = (2.0 * i - 2) * kPi / 36;
    } else if (i <= kCylinderBottomLast) {
      theta = (2.0 * i - 4) * kPi / 36;
      level = c;
    } else {
      theta = (2.0 * i - 40) * kPi / 36;
    }
    s.Vertices[i] = MakePoint(e + f * std::cos(theta), level + h * std::sin(theta));
  }
  return s;
}

}  // namespace vz
