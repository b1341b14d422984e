// Arcs of an ellipse as cubic curves, with the engine's own arithmetic: the
// round joins of wide pens are such arcs, and where their ends fall decides
// pixels.
#pragma once

#include <vector>

#include "web/outline_path.h"

namespace vz {

// The curves of the arc of the ellipse in the rectangle from startAngle,
// sweeping sweepLength degrees (counter-clockwise on screen for positive
// values): three points per curve, appended to curves. Answers the arc's
// start point.
PathPoint ArcCurves(double left, double top, double width, double height, double startAngle,
                    double sweepLength, std::vector<PathPoint>& curves);

bool FuzzyIsNull(double d);
bool FuzzyCompare(double a, double b);

}  // namespace vz
