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

// The area inside the drawn points. A circle's area row reads 3.142·r², which
// its own sectors never add up to; shares compare outlines with outlines, so
// an equal division always gives its exact fraction.
double OutlineArea(const Shape& shape);

// `part` as a share of `whole`: "a/b" in lowest terms for the smallest b in
// 1..100 whose a/b of the whole matches the part within half a unit of the
// precision's last decimal ("a" alone when b is 1), else the percentage in
// that precision ("37.5%"). Nothing for a whole without area.
std::optional<std::string> ShareText(double part, double whole, const std::string& precision);

}  // namespace vz
