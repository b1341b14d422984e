// Shapes, groups and labels placed straight into the drawing, for the tests
// of the tools that change what is already there.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/figure_builders.h"

namespace vz::test {

class EditingTest : public CanvasTest {
 protected:
  // Axis-parallel box: vertex 1 at (x, y), then (x, y+h), (x+w, y+h), (x+w, y).
  int AddBox(float x = 0, float y = 0, float w = 4, float h = 3, Color fill = 0xFF) {
    return AddShape(session.CurrentDrawing,
                    MakeRectangle(MakePoint(x, y), MakePoint(x + w, y + h), fill));
  }
  int AddFigure(int kind, std::initializer_list<std::pair<float, float>> points) {
    Shape s;
    s.Kind = static_cast<std::int16_t>(kind);
    s.Vertices.push_back(Vertex{});
    for (const auto& [x, y] : points) s.Vertices.push_back(MakePoint(x, y));
    s.VertexCount = static_cast<std::int16_t>(points.size());
    s.FillColor = 0xFF;
    return AddShape(session.CurrentDrawing, s);
  }
  int AddGroupOf(std::initializer_list<int> members) {
    ShapeGroup g;
    g.Members.push_back(0);
    for (int m : members) g.Members.push_back(static_cast<std::int16_t>(m));
    g.MemberCount = static_cast<std::int16_t>(members.size());
    return AddGroup(session.CurrentDrawing, g);
  }
  int AddText(const std::string& text, float left, float top, int size = 14) {
    TextLabel l;
    l.Text = text;
    l.Left = left;
    l.Top = top;
    l.FontSize = static_cast<std::int16_t>(size);
    l.Width = 0.5f + 2.0f * size * 8 * static_cast<float>(text.size()) / (14 * 25);
    l.Color = 0x123456;
    return AddLabel(session.CurrentDrawing, l);
  }
  std::int16_t IdOf(int shape) const { return drawing().Shapes[shape].Id; }
  const Shape& shape(int i) const { return drawing().Shapes[i]; }

  // The press, one move on the way, another at the end, the release.
  void DragWith(int button, float x1, float y1, float x2, float y2, float viaX, float viaY) {
    Press(x1, y1, button);
    Move(viaX, viaY, button);
    Move(x2, y2, button);
    Release(x2, y2, button);
  }
  void DragWith(int button, float x1, float y1, float x2, float y2) {
    DragWith(button, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2);
  }
};

inline std::vector<std::pair<float, float>> PointsOf(const Shape& s) {
  std::vector<std::pair<float, float>> out;
  for (int i = 1; i <= s.VertexCount; ++i) {
    // Rounded to a thousandth: turns leave float dust.
    auto r = [](float v) { return std::round(v * 1000.0f) / 1000.0f + 0.0f; };
    out.emplace_back(r(s.Vertices[i].X), r(s.Vertices[i].Y));
  }
  return out;
}

using Points = std::vector<std::pair<float, float>>;

// Tool buttons of the editing tools.
inline constexpr int kDeleteButton = 3;
inline constexpr int kCopyButton = 7;
inline constexpr int kModifyButton = 11;
inline constexpr int kTextButton = 22;
inline constexpr int kFlipUpsideDownButton = 23;
inline constexpr int kFlipLeftRightButton = 24;
inline constexpr int kToTopButton = 25;
inline constexpr int kToBottomButton = 26;
inline constexpr int kLockButton = 32;

}  // namespace vz::test
