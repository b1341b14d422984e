// Recomputing shapes that are derived from others (mirror images and
// rotation copies) and carrying a change through every shape that depends on
// the changed one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>

#include "model/drawing.h"

namespace vz {

// Told about every dependent the propagation stores, with the shape as it
// was and as it is now, so that the caller can erase and redraw its outline.
using LinkedShapeMoved = std::function<void(const Shape& before, const Shape& after)>;

// State of one pointer event's propagation. The owner (the canvas pointer
// machine) empties Visited at the start of every pointer move, so a shape that
// depends on the changed one by two roads is updated once per move.
struct PropagationContext {
  std::unordered_set<std::int16_t> Visited;
  LinkedShapeMoved Moved;  // may be empty: headless callers draw nothing
};

// The shape with id `sourceId` reflected in edge `axisEdge` of the shape with
// id `axisId` (the edge from point e to point e + 1, or to point 1 after the
// last). With `create` it becomes a linked mirror image: kind + 10 and the
// mirror in-part as header name. Nothing when the source, the axis shape or
// the edge does not exist.
std::optional<Shape> MirrorShape(const Drawing& drawing, int sourceId, int axisId, int axisEdge,
                                 bool create);

// The shape with id `id` recomputed from its in-descriptor: only the point
// coordinates (and count) change. A shape that is not derived, or whose
// source, axis or centre no longer exists, comes back unchanged; an unknown
// id gives a blank shape.
Shape RecomputeLinked(const Drawing& drawing, int id);

// Recomputes and stores, depth first, every shape derived directly or
// indirectly from `shape`, skipping ids already in context.Visited.
void UpdateDependents(Drawing& drawing, const Shape& shape, PropagationContext& context);

// UpdateDependents for every shape with an out-list, in drawing order. Each
// shape gets a fresh visited set, so a dependent refreshed early from a
// source that changes later in the pass is refreshed again.
void RefreshAllLinks(Drawing& drawing, const LinkedShapeMoved& moved = {});

}  // namespace vz
