// Recomputing derived shapes and propagating a change along the out-lists.
#include "geometry/link_update.h"

#include <vector>

#include "geometry/coordinate.h"
#include "geometry/link_descriptor.h"
#include "geometry/piece_tools.h"
#include "geometry/shape_metrics.h"
#include "geometry/transform.h"

namespace vz {
namespace {

// Looks up the shape by id and then by index; callers treat a null result as a shape that does not
// exist.
const Shape* ShapeWithId(const Drawing& drawing, int id) {
  return ShapeAtIndex(drawing, FindShape(drawing, id));
}

std::optional<Vertex> PointOfShape(const Drawing& drawing, int id, int index) {
  const Shape* shape = ShapeWithId(drawing, id);
  // Vertices[0] is the header, so point indexes run 1..PointCount; anything outside that range, or
  // a missing shape, gives nothing.
  if (shape == nullptr || index < 1 || index > PointCount(*shape)) return std::nullopt;
  return shape->Vertices[index];
}

std::optional<Shape> RotatedCopy(const Drawing& drawing, const Shape& self,
                                 const std::vector<double>& numbers) {
  // Numbers the descriptor does not hold are read as 0.0, so a short descriptor still gives all
  // four values.
  const auto number = [&](std::size_t i) { return i < numbers.size() ? numbers[i] : 0.0; };
  const auto source = ToId(number(0));
  const auto centreRef = ToId(number(1));
  const auto centrePoint = ToId(number(2));
  // Source, centre reference and centre point must each convert to an id; if any one fails, there
  // is no copy.
  if (!source || !centreRef || !centrePoint) return std::nullopt;
  const Shape* from = ShapeWithId(drawing, *source);
  if (from == nullptr) return std::nullopt;
  Vertex centre = MakePoint(0, 0);
  // Without the centre's numbers the descriptor is unreadable: turn about the origin.
  if (numbers.size() >= 3) {
    // A centre reference of 0 turns about this shape's own centre, and -1 keeps the origin; any
    // other value names a shape whose point centrePoint is the centre.
    if (*centreRef == 0) {
      centre = ShapeCentre(self);
    } else if (*centreRef != -1) {
      const auto point = PointOfShape(drawing, *centreRef, *centrePoint);
      if (!point) return std::nullopt;
      centre = *point;
    }
  }
  // The fourth number is the turn, narrowed to float; it is 0 when absent. The source is
  // normalized first so RotateShape may index all its points.
  return RotateShape(Normalized(*from), centre, static_cast<float>(number(3)));
}

}  // namespace

std::optional<Shape> MirrorShape(const Drawing& drawing, int sourceId, int axisId, int axisEdge,
                                 bool create) {
  const Shape* source = ShapeWithId(drawing, sourceId);
  const Shape* axisShape = ShapeWithId(drawing, axisId);
  if (source == nullptr || axisShape == nullptr) return std::nullopt;
  const int axisPoints = PointCount(*axisShape);
  if (axisEdge < 1 || axisEdge > axisPoints) return std::nullopt;
  const Vertex a = axisShape->Vertices[axisEdge];
  // The edge wraps: on a four-point axis shape, edge 4 runs from point 4 back to point 1.
  const Vertex b = axisShape->Vertices[axisEdge == axisPoints ? 1 : axisEdge + 1];

  Shape mirror = Normalized(*source);
  for (int i = 1; i <= mirror.VertexCount; ++i) {
    const Vertex reflected = MirrorPnt(mirror.Vertices[i], a, b);
    // Only the coordinates are replaced, so point names and other vertex fields of the source are
    // kept.
    mirror.Vertices[i].X = reflected.X;
    mirror.Vertices[i].Y = reflected.Y;
  }
  if (create) {
    // A kind already at or above kMirrorOffset keeps its value, so mirroring a mirror image does
    // not add another 10.
    if (mirror.Kind < kMirrorOffset) mirror.Kind = static_cast<std::int16_t>(mirror.Kind + 10);
    mirror.Vertices[0].Name = MirrorInPart(sourceId, axisId, axisEdge);
  }
  return mirror;
}

Shape RecomputeLinked(const Drawing& drawing, int id) {
  const Shape* found = ShapeWithId(drawing, id);
  if (found == nullptr) return BlankShape();
  Shape result = *found;
  const std::string in = InDescriptor(result);
  // A shape with no in-descriptor is not derived and is returned as stored.
  if (in.empty()) return result;

  const InLink link = ParseInDescriptor(in);
  std::optional<Shape> moved;
  if (link.Kind == kMirrorLink) {
    const auto number = [&](std::size_t i) {
      return ToId(i < link.Numbers.size() ? link.Numbers[i] : 0.0);
    };
    const auto source = number(0), axis = number(1), edge = number(2);
    // create is false, so the recomputed shape keeps its own kind and header name; only the moved
    // points are used.
    if (source && axis && edge) moved = MirrorShape(drawing, *source, *axis, *edge, false);
  } else if (link.Kind == kRotationLink) {
    moved = RotatedCopy(drawing, result, link.Numbers);
  }
  // A source, axis or centre that no longer exists leaves the shape where it is.
  if (!moved) return result;

  // Normalized first, so the resize below starts from a header-bearing record whose count matches
  // its points.
  result = Normalized(result);
  const int count = moved->VertexCount;
  result.VertexCount = static_cast<std::int16_t>(count);
  // The point count follows the recomputed source: extra points are dropped, and new ones get only
  // the coordinates set below.
  result.Vertices.resize(count + 1);
  for (int i = 1; i <= count; ++i) {
    result.Vertices[i].X = moved->Vertices[i].X;
    result.Vertices[i].Y = moved->Vertices[i].Y;
  }
  return result;
}

void UpdateDependents(Drawing& drawing, const Shape& shape, PropagationContext& context) {
  // An explicit stack instead of recursion: a long chain of mirrors read from
  // a file must not exhaust the call stack.
  struct Frame {
    std::vector<std::int16_t> Ids;
    std::size_t Next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back({OutListIds(OutList(shape)), 0});
  while (!stack.empty()) {
    // The reference is used only before the push_back below, which may reallocate the stack.
    Frame& frame = stack.back();
    if (frame.Next >= frame.Ids.size()) {
      stack.pop_back();
      continue;
    }
    // Next is advanced before any child frame is pushed, so popping back resumes with the
    // following id.
    const std::int16_t id = frame.Ids[frame.Next++];
    // Visited stops both a cycle of links and a second visit along another path. Ids whose shape
    // is missing are never added to it.
    if (context.Visited.count(id) != 0) continue;
    const int index = FindShape(drawing, id);
    Shape* target = ShapeAtIndex(drawing, index);
    if (target == nullptr) continue;

    Shape recomputed = RecomputeLinked(drawing, id);
    // After the swap, `recomputed` holds the old shape, which the callback receives as `before`.
    std::swap(drawing.Shapes[index], recomputed);
    if (context.Moved) context.Moved(recomputed, drawing.Shapes[index]);
    context.Visited.insert(id);

    // The out-list is read from the stored, recomputed shape; recomputation changes only
    // coordinates and count.
    std::vector<std::int16_t> next = OutListIds(OutList(drawing.Shapes[index]));
    if (!next.empty()) stack.push_back({std::move(next), 0});
  }
}

void RefreshAllLinks(Drawing& drawing, const LinkedShapeMoved& moved) {
  for (int i = 1; i <= ItemCount(drawing.ShapeCount, drawing.Shapes); ++i) {
    if (OutList(drawing.Shapes[i]).empty()) continue;
    PropagationContext context;
    context.Moved = moved;
    // A copy, because the propagation swaps records inside drawing.Shapes and could replace the
    // one at i.
    const Shape source = drawing.Shapes[i];
    UpdateDependents(drawing, source, context);
  }
}

}  // namespace vz
