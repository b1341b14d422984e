// A figure's outline as the rasteriser takes it: subpaths of lines and cubic
// curves in pixel coordinates, y down. Fills and wide pens are built as
// such paths and then scan converted.
#pragma once

#include <vector>

namespace vz {

struct PathPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const PathPoint&) const = default;
};

enum class PathStep : unsigned char { Move, Line, Curve };

// A curve step is followed by its two control points and end point, stored
// as three points after it: Points holds one point per step, Steps says
// which. Every subpath starts with Move.
struct OutlinePath {
  std::vector<PathPoint> Points;
  std::vector<PathStep> Steps;

  void MoveTo(PathPoint p) { Add(PathStep::Move, p); }
  void LineTo(PathPoint p) { Add(PathStep::Line, p); }
  void CurveTo(PathPoint c1, PathPoint c2, PathPoint end) {
    Add(PathStep::Curve, c1);
    Add(PathStep::Curve, c2);
    Add(PathStep::Curve, end);
  }
  bool Empty() const { return Points.empty(); }

 private:
  void Add(PathStep step, PathPoint p) {
    Steps.push_back(step);
    Points.push_back(p);
  }
};

// The four quarter curves of the ellipse in the rectangle, starting at its
// right-hand point and running down first, as the raster engine builds it.
OutlinePath EllipsePath(double left, double top, double width, double height);

}  // namespace vz
