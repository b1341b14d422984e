// Fraction labels of an equal division: made live when FracLabel is ticked,
// recorded as text lines, and made by the player from those lines alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"
#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "interaction/canvas_hit.h"
#include "interaction/figure_builders.h"
#include "interaction/parameter_lists.h"

namespace vz::test {
namespace {

constexpr int kScissors = 9;

class FractionLabelsTest : public AnimationTest {
 protected:
  void Divide(float x, float y, int parts) {
    SelectTool(session, kScissors);
    ScrollParameterList(session.Lists.Cuts, 36 - parts);
    Click(x, y);
  }
  std::vector<TextLabel> Labels() const {
    const Drawing& d = session.CurrentDrawing;
    return {d.Labels.begin() + 1, d.Labels.begin() + 1 + d.LabelCount};
  }
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(FractionLabelsTest, EachPartOfADivisionIsLabelledInsideIt) {
  const struct {
    const char* Name;
    Shape Target;
    int Parts;
    int Labels;
    const char* Text;
  } cases[] = {
      {"rectangle into 4", MakeRectangle(MakePoint(-8, -3), MakePoint(8, 3), 0xFF00), 4, 4, "1/4"},
      {"circle into 3", MakeRegularPolygon(MakePoint(0, 0), MakePoint(6, 0), 72, 0xFF00), 3, 3,
       "1/3"},
      // A regular polygon falls into its sides' triangles, whatever was asked.
      {"hexagon", MakeRegularPolygon(MakePoint(0, 0), MakePoint(6, 0), 6, 0xFF00), 2, 6, "1/6"},
  };
  session.FractionLabels = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    AddShape(session.CurrentDrawing, c.Target);
    Divide(0.5f, 0.5f, c.Parts);
    const Drawing& d = session.CurrentDrawing;
    ASSERT_EQ(d.ShapeCount, c.Labels);
    ASSERT_EQ(d.LabelCount, c.Labels);
    for (int i = 1; i <= c.Labels; ++i) {
      const TextLabel& label = d.Labels[i];
      EXPECT_EQ(label.Text, c.Text);
      EXPECT_EQ(label.Color, 0);
      // Its top-left corner lies inside the part it names.
      EXPECT_TRUE(InShape(d.Shapes[i], label.Left, label.Top, ViewMapping(session.View)))
          << "label " << i;
    }
  }
}

TEST_F(FractionLabelsTest, RecordedAsTextLinesAndReplayedFromThemOnce) {
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(-8, -3), MakePoint(8, 3), 0xFF00));
  StartRecording(session, animation);
  session.FractionLabels = true;
  Divide(1, 1, 4);
  const std::vector<TextLabel> live = Labels();
  ASSERT_EQ(live.size(), 4u);
  EXPECT_EQ(Count(session.ActionLog, "T,"), 4u);
  EXPECT_EQ(Count(session.ActionLog, "*1/4*"), 4u) << session.ActionLog;

  // The option still ticked while playing: the labels come from the lines.
  Replayed();
  EXPECT_EQ(Labels(), live);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 4);

  // Unticked, a player still makes them: they are part of the recording.
  session.FractionLabels = false;
  Replayed();
  EXPECT_EQ(Labels(), live);
}

TEST_F(FractionLabelsTest, UntickedADivisionAddsNoLabel) {
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(-8, -3), MakePoint(8, 3), 0xFF00));
  StartRecording(session, animation);
  Divide(1, 1, 4);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 4);
  EXPECT_EQ(session.CurrentDrawing.LabelCount, 0);
  EXPECT_EQ(session.ActionLog.find("T,"), std::string::npos);
}

}  // namespace
}  // namespace vz::test
