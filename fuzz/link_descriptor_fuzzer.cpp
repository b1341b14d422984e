// Link descriptors as files carry them in header vertex names. Each line of
// the input (code-page bytes) replaces the header name of one shape of a small linked drawing
// (line 1 the first shape, and so on, round again after the last); then
// everything that reads those names runs: parsing, recomputing, propagation
// after a drag, the cascading delete, new links appended to damaged ones and
// the unlinked copy.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "check.h"
#include "geometry/link_descriptor.h"
#include "geometry/link_edit.h"
#include "geometry/link_update.h"
#include "headless.h"
#include "interaction/pointer_machine.h"
#include "model/pattern_file.h"
#include "render/xor_outline.h"

using namespace vz;

namespace {

// The names are code-page bytes, as a file holds them.
Drawing WithNames(std::string_view text) {
  static const TextCodec codec{CodePage{}};
  Drawing d = fuzz::SmallDrawing();
  int shape = 1;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    d.Shapes[shape].Vertices[0].Name = codec.Decode(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    shape = shape % d.ShapeCount + 1;
  }
  return d;
}

void RequireSaves(const Drawing& d, const char* after) {
  const Result<std::string> bytes = EncodePattern(kPatternVersion, d);
  fuzz::Require(bytes.Ok(), after, bytes.Error());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Drawing start = WithNames(std::string_view(reinterpret_cast<const char*>(data), size));

  for (int i = 1; i <= start.ShapeCount; ++i) {
    const Shape& shape = start.Shapes[i];
    OutListIds(OutList(shape));
    ParseInDescriptor(InDescriptor(shape));
    const Shape recomputed = RecomputeLinked(start, shape.Id);
    fuzz::Require(recomputed.Id == shape.Id, "recomputing keeps the id");
    const Shape copy = DetachedCopy(shape);
    fuzz::Require(copy.Vertices.empty() || copy.Vertices[0].Name.empty(),
                  "an unlinked copy has no link text");
  }

  fuzz::NullSurface surface(800, 600);
  Drawing refreshed = start;
  const LinkedShapeMoved drawOutlines = [&surface](const Shape& before, const Shape& after) {
    XorOutline(surface, before, kXorPenColor);
    XorOutline(surface, after, kXorPenColor);
  };
  RefreshAllLinks(refreshed, drawOutlines);
  RequireSaves(refreshed, "saves after the links are refreshed");

  for (int i = 1; i <= start.ShapeCount; ++i) {
    Drawing d = start;
    DeleteShapeLinked(d, i);
    fuzz::Require(d.ShapeCount < start.ShapeCount, "a delete removes at least the shape");
    RequireSaves(d, "saves after a linked delete");
  }

  Drawing linked = start;
  PropagationContext context;
  context.Moved = drawOutlines;
  MakeMirrorImage(linked, 2, 3, 1);
  RotateByAngle(linked, 1, 51.42857f, context);
  RotateByAngle(linked, 5, 90, context);
  RequireSaves(linked, "saves after new links join damaged ones");

  // A drag of the triangle and then of the rectangle carries the change
  // along the links with outlines drawn as the pointer moves.
  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  session.CurrentDrawing = start;
  for (const auto& [x, y] : {std::pair{-2.5f, 0.5f}, std::pair{2.0f, 2.0f}}) {
    OnPress(session, kButtonLeft, 0, x, y);
    OnMove(session, kButtonLeft, 0, x + 0.5f, y - 0.25f);
    OnMove(session, kButtonLeft, 0, x + 1, y - 0.5f);
    OnRelease(session, kButtonLeft, 0, x + 1, y - 0.5f);
  }
  RequireSaves(session.CurrentDrawing, "saves after dragging linked shapes");
  return 0;
}
