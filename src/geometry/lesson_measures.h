// The measurements a lesson is about rather than one figure: the area of
// pieces taken together, the angle sum of a polygon, and a part named as a
// share of its whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing.h"

namespace vz {

struct AngleSum {
  int Corners = 0;
  double Degrees = 0;
};

// The interior angles of a simple polygon added up, a reflex corner counting
// as more than 180. Nothing for an outline that crosses or touches itself,
// has a zero-length edge or no area, and for a figure that is not a
// polygon or regular polygon (or their mirror images and rotation copies):
// circles, sectors, polylines and solids.
std::optional<AngleSum> InteriorAngleSum(const Shape& shape);

struct PiecesArea {
  int Pieces = 0;
  double Area = 0;
};

// The areas of the shapes with these ids (label members skipped). Nothing
// when an id names no shape any more: the pieces the row was made for are
// gone.
std::optional<PiecesArea> AreaOfPieces(const Drawing& drawing,
                                       const std::vector<std::int16_t>& members);

// The two areas a share compares, and how far the rounding of their points
// to 32 bits alone can move Part / Whole.
struct ShareAreas {
  double Part = 0;
  double Whole = 0;
  double Rounding = 0;
};

// A part and its whole (one shape or the pieces of a group). Polygons count
// by their outlines; circles and sectors by their arcs, not the chords they
// are drawn with: a circle's sectors are drawn with other chords than the
// circle, yet a third of it is a third.
ShareAreas MeasureShare(const Shape& part, const std::vector<const Shape*>& whole);

// The share as "a/b" in lowest terms for the smallest b in 1..100 with
// |Part/Whole - a/b| within the rounding of the points, and never tighter
// than 1e-6 at "#0.0" or 1e-8 at a finer precision ("a" alone when b is 1);
// else the percentage in that precision ("37.5%"). Pieces of an equal
// division or a cut match their fraction up to rounding; a ratio that only
// comes near one does not. Nothing for a whole without area.
std::optional<std::string> ShareText(const ShareAreas& areas, const std::string& precision);

}  // namespace vz
