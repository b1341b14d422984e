// Cutting a whole drawing along a path or a cutter's outline.
#include "geometry/cut_drawing.h"

#include <optional>
#include <vector>

#include "geometry/cut_split.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "geometry/piece_tools.h"

namespace vz {

// Slot 0 is carried over and the shape count restarts at 0, so every shape 1..count is appended
// again in order, either whole or as its pieces.
Drawing CutDrawing(const CutPath& path, const Drawing& drawing, bool cutter,
                   const PixelMapping& mapping) {
  Drawing result = drawing;
  result.ShapeCount = 0;
  result.Shapes.assign(1, drawing.Shapes.empty() ? Shape{} : drawing.Shapes[0]);
  // Taken from the input before anything is appended. With nextId 12, a piece landing at index 5
  // gets id 17.
  const int nextId = NextShapeId(drawing);
  const int count = ItemCount(drawing.ShapeCount, drawing.Shapes);
  for (int s = 1; s <= count; ++s) {
    const Shape& shape = drawing.Shapes[s];
    std::vector<Shape> pieces = SplitByChords(CutPoints(path, shape, cutter, mapping), shape);
    const bool cut = pieces.size() > 1;
    if (cut) {
      // The shape's own record stands in for the first piece.
      Shape first = Normalized(shape);
      first.VertexCount = pieces[0].VertexCount;
      first.Vertices.resize(1);
      first.Vertices.insert(first.Vertices.end(), pieces[0].Vertices.begin() + 1,
                            pieces[0].Vertices.end());
      first.Kind = kPolygon;
      pieces[0] = std::move(first);
    }
    for (Shape& piece : pieces) {
      const int index = AppendShape(result, std::move(piece));
      // Only pieces of a cut shape whose id is still 0 are numbered, so the first piece keeps the
      // shape's own id.
      if (cut && index != 0 && result.Shapes[index].Id == 0)
        result.Shapes[index].Id = static_cast<std::int16_t>(index + nextId);
    }
  }
  return result.ShapeCount > 0 ? result : drawing;
}

void CutAlongPath(Drawing& drawing, const CutPath& path, int hitIndex, const PixelMapping& mapping,
                  LinkRefresh refresh) {
  CutPath cleaned = CleanPath(path);
  std::optional<Shape> cutterShape;
  if (cleaned.size() < 2) {
    const Shape* hit = ShapeAtIndex(drawing, hitIndex);
    if (hit != nullptr && IsCuttableKind(hit->Kind)) {
      Shape kept = Normalized(*hit);
      // An outline without vertices returns before anything is deleted and before the refresh.
      if (kept.VertexCount < 1) return;
      cleaned.assign(kept.Vertices.begin() + 1, kept.Vertices.end());
      // Repeating the first vertex closes the outline, the form RestartOutside expects.
      cleaned.push_back(kept.Vertices[1]);
      // The cutter returns as a shape of its own: its old links end with the
      // shapes that are deleted with it.
      kept.Vertices[0].Name.clear();
      cutterShape = std::move(kept);
      // Deleted before the cut, so the cutter is not cut by its own outline.
      DeleteShapeLinked(drawing, hitIndex);
    }
  }
  if (cleaned.size() > 1) {
    drawing = CutDrawing(cleaned, drawing, cutterShape.has_value(), mapping);
    // Appended after the cut, behind every piece.
    if (cutterShape) AddShape(drawing, *cutterShape);
  }
  // Runs even when nothing was cut.
  if (refresh == LinkRefresh::kAll) RefreshAllLinks(drawing);
}

}  // namespace vz
