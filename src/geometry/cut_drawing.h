// The free cut of the scissors tool: every cuttable shape that a path (or the
// outline of a cutter shape) crosses is replaced by its pieces.
#pragma once

#include "geometry/cut_points.h"
#include "model/drawing.h"

namespace vz {

// The drawing with every cuttable shape replaced by its pieces. The first
// piece of a cut shape keeps the shape's record (id, colours, styles, header)
// as a polygon; the other pieces get ids above every id of the drawing.
// `drawing` itself comes back when no shape is left.
Drawing CutDrawing(const CutPath& path, const Drawing& drawing, bool cutter,
                   const PixelMapping& mapping);

// Whether a cut ends by refreshing every link. The player never has, and
// recorded animations must look as they always did.
enum class LinkRefresh { kAll, kNone };

// The whole cut started by the scissors' double click. The path is cleaned
// first; when fewer than 2 points remain and `hitIndex` names a cuttable
// shape, that shape becomes the cutter: it and its linked shapes leave the
// drawing, its outline cuts the rest, and it comes back on top, unlinked,
// with a new id. All links are refreshed afterwards unless told otherwise.
void CutAlongPath(Drawing& drawing, const CutPath& path, int hitIndex, const PixelMapping& mapping,
                  LinkRefresh refresh = LinkRefresh::kAll);

}  // namespace vz
