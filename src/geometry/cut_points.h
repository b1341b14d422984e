// Where a cut path meets a shape: the path is cleaned, a closed cutter
// outline is restarted outside the shape, each path segment yields its
// crossings and inside points, and the list is paired into chords.
//
// A cut point is a Vertex that is either a crossing of the outline or a path
// point inside the shape; which one is kept in its Mark and read through
// IsCrossing and MarkCrossing.
#pragma once

#include <vector>

#include "geometry/pixel_outline.h"
#include "model/drawing.h"

namespace vz {

using CutPath = std::vector<Vertex>;

inline bool IsCrossing(const Vertex& cutPoint) { return cutPoint.Mark == 1; }
inline void MarkCrossing(Vertex& cutPoint, bool crossing) { cutPoint.Mark = crossing ? 1 : 0; }

// Drops every point within 0.1 of the last point kept; the first point stays.
CutPath CleanPath(const CutPath& path);

// The closed path started at its first point that is neither on nor inside
// the shape (and ended there again); unchanged when every point is.
CutPath RestartOutside(const CutPath& path, const Shape& shape, const PixelMapping& mapping);

// The cut points of segment pq, nearest to p first, near duplicates merged.
std::vector<Vertex> SegmentCrossings(const Vertex& p, const Vertex& q, const Shape& shape,
                                     const PixelMapping& mapping);

// Drops touches of the outline and repeated inside points, repairs an odd
// number of crossings and trims the list to run from crossing to crossing.
std::vector<Vertex> PairCrossings(const std::vector<Vertex>& points, const Shape& shape);

// The paired cut points of the shape; empty for shapes that are not cut.
// Only whole chords reach the pairing: stretches where the path enters the
// shape, runs inside and leaves it again.
std::vector<Vertex> CutPoints(const CutPath& path, const Shape& shape, bool cutter,
                              const PixelMapping& mapping);

}  // namespace vz
