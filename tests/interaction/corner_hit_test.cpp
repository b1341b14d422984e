// Every corner of a figure can be clicked: a press on a corner, or within
// four pixels of it, hits that corner and not an edge ending there, so the
// angle tool measures every corner.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

constexpr float kPixel = 1.0f / 25;

Shape Outline(std::int16_t kind, std::initializer_list<std::pair<float, float>> points) {
  Shape shape;
  shape.Kind = kind;
  shape.Vertices.resize(1);
  for (const auto& [x, y] : points) shape.Vertices.push_back(MakePoint(x, y));
  shape.VertexCount = static_cast<std::int16_t>(points.size());
  return shape;
}

struct Figure {
  const char* Name;
  Shape Outline;
  int FirstAngle, LastAngle;  // the corners that have an angle
};

std::vector<Figure> Figures() {
  return {
      {"rectangle", MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF), 1, 4},
      {"triangle", Outline(kPolygon, {{0, 0}, {5, 0}, {2, 4}}), 1, 3},
      // The ends of an open figure have no angle.
      {"polyline", Outline(kPolyline, {{0, 0}, {3, 1}, {5, -2}, {7, 0}}), 2, 3},
  };
}

// Offsets in pixels: on the corner, along and across both edges, diagonal.
constexpr std::pair<float, float> kOffsets[] = {{0, 0},  {4, 0},       {-4, 0},       {0, 4},
                                                {0, -4}, {2.8f, 2.8f}, {-2.8f, -2.8f}};

class CornerHitTest : public CanvasTest {};

TEST_F(CornerHitTest, EveryCornerPressedOnOrNearItIsTheVertex) {
  for (const Figure& figure : Figures()) {
    session.CurrentDrawing = MakeBlankDrawing();
    AddShape(session.CurrentDrawing, figure.Outline);
    for (int k = 1; k <= figure.Outline.VertexCount; ++k) {
      const Vertex& corner = figure.Outline.Vertices[k];
      for (const auto& [dx, dy] : kOffsets) {
        SCOPED_TRACE(testing::Message()
                     << figure.Name << " corner " << k << " offset " << dx << "," << dy);
        const HitResult hit =
            HitTest(session, MakePoint(corner.X + dx * kPixel, corner.Y + dy * kPixel));
        EXPECT_EQ(hit.VertexIndex, k);
        EXPECT_EQ(hit.EdgeIndex, 0);
        EXPECT_EQ(hit.ShapeIndex, 1);
      }
    }
  }
}

TEST_F(CornerHitTest, AngleToolMeasuresEveryCorner) {
  for (const Figure& figure : Figures()) {
    SCOPED_TRACE(figure.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    AddShape(session.CurrentDrawing, figure.Outline);
    ClearTable(session.Measurements);
    host.Messages.clear();
    for (int k = figure.FirstAngle; k <= figure.LastAngle; ++k) {
      const Vertex& corner = figure.Outline.Vertices[k];
      // The way a user clicks: the hover marks the corner first.
      Move(corner.X + 2 * kPixel, corner.Y - 2 * kPixel);
      SelectMeasureTool(session, kToolMeasureAngle);
      Click(corner.X + 2 * kPixel, corner.Y - 2 * kPixel);
    }
    EXPECT_TRUE(host.Messages.empty()) << host.Messages.front().Text;
    EXPECT_EQ(session.Measurements.RowCount, figure.LastAngle - figure.FirstAngle + 1);
  }
}

}  // namespace
}  // namespace vz::test
