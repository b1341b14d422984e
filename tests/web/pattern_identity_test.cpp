// Whole patterns drawn by the renderer, with the background grid of each
// mode, through the desktop's surface and the browser's: the fixtures of
// the pattern tests (every kind of figure, every style, figures far past the
// canvas) must come out the same pixel for pixel. Texts are taken out first:
// the browser draws them with its own fonts.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/pattern_file.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "render/renderer.h"
#include "surface_pair.h"

namespace vz {
namespace {

Drawing WithoutTexts(Drawing drawing) {
  for (TextLabel& label : drawing.Labels) label.Text.clear();
  for (Shape& shape : drawing.Shapes)
    for (Vertex& vertex : shape.Vertices) vertex.Name.clear();
  return drawing;
}

TEST(PatternIdentity, FixturesRenderAsOnTheDesktop) {
  testing::EnsureApplication();
  const std::filesystem::path corpus = std::filesystem::path(VZKIT_TEST_DATA).parent_path().parent_path() / "fuzz" / "corpus";
  int patterns = 0;
  for (const char* folder : {"pattern_play", "pattern_file"}) {
    for (const auto& entry : std::filesystem::directory_iterator(corpus / folder)) {
      if (entry.path().extension() != ".vzl") continue;
      const Result<PatternBytes> file = ReadPatternFile(entry.path().string());
      if (!file.Ok()) continue;
      const Drawing drawing = WithoutTexts(file->Record);
      ++patterns;
      // The square grid, and the rings of the polar grid on whole pixels and
      // (for a screen of another shape) off them.
      const std::pair<float, std::int16_t> views[] = {{1.0f, 1}, {1.0f, 2}, {1.3333f, 2}};
      for (const auto& [aspect, mode] : views) {
        {
          testing::SurfacePair pair(876, 700);
          const CanvasView view = StartView(aspect, 876, 700);
          BackgroundGrid grid;
          grid.GridMode = mode;
          pair.Draw([&](DrawingSurface& s) {
            ApplyView(view, s);
            PointerReadout readout;
            RedrawCanvas(s, drawing, view, grid, readout);
          });
          std::string where;
          EXPECT_EQ(pair.Differences(&where), 0)
              << entry.path().filename() << " grid " << mode << " aspect " << aspect << " at" << where;
        }
      }
    }
  }
  EXPECT_GT(patterns, 20);
}

}  // namespace
}  // namespace vz
