// The engine where it is built: reads a pattern file, says what `vzkit dump`
// says of its shapes and labels, and renders it on the pixel surface. Run
// natively by the desktop's tests and under node in the browser build, it
// must print the same.
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/pattern_file.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "render/renderer.h"
#include "web/pixel_surface.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.vzl\n", argv[0]);
    return 2;
  }
  const vz::Result<vz::PatternBytes> file = vz::ReadPatternFile(argv[1]);
  if (!file.Ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], file.Error().c_str());
    return 1;
  }
  const vz::Drawing& drawing = file->Record;
  std::printf("\"ShapeCount\": %d\n", int(drawing.ShapeCount));
  for (int i = 1; i <= vz::ItemCount(drawing.LabelCount, drawing.Labels); ++i)
    std::printf("\"Text\": \"%s\"\n", drawing.Labels[i].Text.c_str());

  // FNV-1a of the pixels, so the two builds can be compared by their output.
  vz::PixelSurface surface(876, 700);
  const vz::CanvasView view = vz::StartView(1, 876, 700);
  vz::ApplyView(view, surface);
  vz::BackgroundGrid grid;
  grid.GridMode = 1;
  vz::PointerReadout readout;
  vz::RedrawCanvas(surface, drawing, view, grid, readout);
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::uint32_t p : surface.Pixels()) {
    for (int k = 0; k < 4; ++k) hash = (hash ^ ((p >> (8 * k)) & 0xFF)) * 1099511628211ull;
  }
  std::printf("pixels %016llx\n", static_cast<unsigned long long>(hash));
  return 0;
}
