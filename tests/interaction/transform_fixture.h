// Shapes, tool buttons and a temporary group for the tests of the
// transformation, rotation, symmetry and scissors tools.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "texts/text_tables.h"

namespace vz::test {

// Palette slots given to SelectTool. They match the slot order that EachButtonChoosesItsTool
// checks.
inline constexpr int kUniformScaleButton = 1;
inline constexpr int kVerticalScaleButton = 2;
inline constexpr int kHorizontalScaleButton = 5;
inline constexpr int kScissorsButton = 9;
inline constexpr int kVerticalShearButton = 18;
inline constexpr int kHorizontalShearButton = 19;
inline constexpr int kRotationCentreButton = 27;
inline constexpr int kRotateButton = 28;
inline constexpr int kObliqueScaleButton = 29;
inline constexpr int kEdgeHorizontalButton = 30;
inline constexpr int kEdgeVerticalButton = 31;

using Points = std::vector<std::pair<float, float>>;

// Vertices[0] is a placeholder, so the points are stored from index 1 and VertexCount counts only
// them. The line colour is set to the fill colour.
inline Shape ShapeOf(int kind, const Points& points, Color fill = 0x3080C0) {
  Shape shape = BlankShape();
  shape.Kind = static_cast<std::int16_t>(kind);
  shape.FillColor = fill;
  shape.LineColor = fill;
  shape.Vertices.assign(1, Vertex{});
  for (const auto& [x, y] : points) shape.Vertices.push_back(MakePoint(x, y));
  shape.VertexCount = static_cast<std::int16_t>(points.size());
  return shape;
}

// Reads vertices 1 through VertexCount, skipping the placeholder.
inline Points PointsOf(const Shape& shape) {
  Points out;
  for (int i = 1; i <= shape.VertexCount; ++i)
    out.emplace_back(shape.Vertices[i].X, shape.Vertices[i].Y);
  return out;
}

// Every point within `tolerance` of the expected one, in order.
inline ::testing::AssertionResult Near(const Points& actual, const Points& expected,
                                       float tolerance = 1e-4f) {
  // Point lists of different lengths fail before any point is compared.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure()
           << actual.size() << " points, expected " << expected.size();
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // Each coordinate is checked against an absolute tolerance, and the failure names the 1-based
    // point, as the vertex index is.
    if (std::fabs(actual[i].first - expected[i].first) > tolerance ||
        std::fabs(actual[i].second - expected[i].second) > tolerance)
      return ::testing::AssertionFailure()
             << "point " << i + 1 << " is (" << actual[i].first << ", " << actual[i].second
             << "), expected (" << expected[i].first << ", " << expected[i].second << ")";
  }
  return ::testing::AssertionSuccess();
}

class TransformTest : public CanvasTest {
 protected:
  // An axis-parallel rectangle from its lower-left corner, anticlockwise.
  int AddBox(float left, float bottom, float width, float height, Color fill = 0x3080C0) {
    // Returns what AddShape returns, which the tests then pass to ShapeAt as an index.
    return AddShape(session.CurrentDrawing,
                    ShapeOf(kPolygon,
                            {{left, bottom},
                             {left + width, bottom},
                             {left + width, bottom + height},
                             {left, bottom + height}},
                            fill));
  }
  int Add(const Shape& shape) { return AddShape(session.CurrentDrawing, shape); }
  Shape& ShapeAt(int index) { return session.CurrentDrawing.Shapes[index]; }
  // A shape's Id differs from its index, and group members are listed by Id.
  std::int16_t IdOf(int index) const { return drawing().Shapes[index].Id; }

  // Builds the same layout as other member lists: Members[0] holds 0, and MemberCount leaves that
  // slot out.
  int AddFixedGroup(std::initializer_list<int> members) {
    ShapeGroup group;
    group.Members.push_back(0);
    for (int m : members) group.Members.push_back(static_cast<std::int16_t>(m));
    group.MemberCount = static_cast<std::int16_t>(members.size());
    return AddGroup(session.CurrentDrawing, group);
  }

  // What the frame tool leaves behind: the members (shape ids, label ids +
  // 10000) as the temporary group, with copies of the member shapes at
  // their positions in the group.
  void MakeTemporaryGroup(std::initializer_list<int> members) {
    CanvasState& st = state();
    const Drawing& d = drawing();
    st.ActiveGroup = ShapeGroup{};
    st.ActiveGroup.Members.push_back(0);
    Drawing start = MakeBlankDrawing();
    // One slot more than the members, so the copy of member i sits at slot i, in step with
    // ActiveGroup.Members.
    start.Shapes.assign(members.size() + 1, Shape{});
    for (int m : members) {
      st.ActiveGroup.Members.push_back(static_cast<std::int16_t>(m));
      const int slot = static_cast<int>(st.ActiveGroup.Members.size()) - 1;
      // Label members get no copy, leaving a default Shape in their slot.
      if (!IsLabelMember(m)) start.Shapes[slot] = d.Shapes[FindShape(d, m)];
    }
    st.ActiveGroup.MemberCount = static_cast<std::int16_t>(members.size());
    start.ShapeCount = st.ActiveGroup.MemberCount;
    // Group 0 is left empty, so the temporary group is group 1 of the start drawing.
    start.Groups = {ShapeGroup{}, st.ActiveGroup};
    start.GroupCount = 1;
    // The drags recompute from this start drawing on every move.
    st.GroupAtStart = start;
    st.TempGroupActive = true;
  }

  // The numbers of the message boxes shown so far, read back from their texts.
  std::vector<int> MessageNumbers() const {
    std::vector<int> numbers;
    for (const auto& shown : host.Messages) {
      int number = 0;
      // Only the simplified texts numbered 1 to 99 are searched, and the first match wins. A
      // message with no match, or in the traditional script, reads as 0.
      for (int n = 1; n < 100 && number == 0; ++n)
        if (!MessageText(Script::Simplified, n).empty() &&
            shown.Text == MessageText(Script::Simplified, n))
          number = n;
      numbers.push_back(number);
    }
    return numbers;
  }
};

}  // namespace vz::test
