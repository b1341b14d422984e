// Pens wider than a pixel as the desktop's raster engine draws them: the
// outline of the stroke with round caps and round joins, built side by side
// from offset lines and quarter-circle curves, then filled with the winding
// rule like any other outline.
#pragma once

#include <vector>

#include "web/outline_path.h"

namespace vz {

// How the ends of a polyline meet.
enum class StrokeEnds {
  Open,         // capped, even where the last point is the first (a drawn polyline)
  MeetIfSame,   // joined where the last point is the first, else capped
  Closed,       // a segment back to the first point, and joined there
};

// The outline of a polyline stroked with a round pen of the given width.
OutlinePath WideStrokeOutline(const std::vector<PathPoint>& points, StrokeEnds ends,
                              double width);

}  // namespace vz
