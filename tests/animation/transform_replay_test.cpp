// The transformation, rotation, symmetry and scissors tools recorded live
// and played back: the player must end on the live drawing, reading the
// angle and the part count from the recorded lines rather than from the
// lists as they stand when it plays. Cuts and divisions, live and played,
// leave pieces that tile what was cut.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "../geometry/tiling_check.h"
#include "../interaction/transform_fixture.h"
#include "animation_fixture.h"
#include "geometry/shape_metrics.h"
#include "interaction/figure_builders.h"
#include "interaction/parameter_lists.h"

namespace vz::test {
namespace {

// Starts every test from the same three shapes and adds helpers that pick a tool, set a list row
// and click, so each case can be recorded and replayed from that start.
class TransformReplayTest : public AnimationTest {
 protected:
  TransformReplayTest() {
    AddShape(session.CurrentDrawing,
             ShapeOf(kPolygon, {{-6, -2}, {-2, -2}, {-2, 0}, {-6, 0}}));  // 1: a 4 x 2 box
    AddShape(session.CurrentDrawing, ShapeOf(kPolygon, {{2, 1}, {5, 1}, {3, 4}}));  // 2
    // Shape 3 is built by MakeRegularPolygon with 72 vertices; it is the circle that later cases
    // divide and cut.
    AddShape(session.CurrentDrawing,
             MakeRegularPolygon(MakePoint(5, -5), MakePoint(7, -5), 72, 0x3080C0));  // 3
  }

  // Groups are filled with shape ids, so cases look ids up by index.
  std::int16_t IdOf(int index) const { return drawing().Shapes[index].Id; }
  void AddFixedGroup(std::initializer_list<int> members) {
    ShapeGroup group;
    // Slot 0 is a placeholder, so members start at 1 and MemberCount leaves it out: {a, b} gives
    // Members {0, a, b} and a count of 2.
    group.Members.push_back(0);
    for (int m : members) group.Members.push_back(static_cast<std::int16_t>(m));
    group.MemberCount = static_cast<std::int16_t>(members.size());
    AddGroup(session.CurrentDrawing, group);
  }

  // Records `actions` from the current drawing, then plays the saved log from
  // the same start with the lists moved elsewhere. Answers the live drawing.
  Drawing RecordAndPlay(const std::function<void()>& actions) {
    StartRecording(session, animation);
    actions();
    const Drawing live = session.CurrentDrawing;
    // Taken while a log exists, so it holds the start drawing together with the log.
    Drawing saved = DrawingToSave(session, animation);
    StopAnimation(session, animation);
    // Row 0 differs from every row the cases use (angle rows 2 to 12, cut rows 24 to 34). A replay
    // that read the lists instead of the recorded lines would therefore end on another drawing.
    ScrollParameterList(session.Lists.Angles, 0);
    ScrollParameterList(session.Lists.Cuts, 0);
    AdoptLoadedLog(session, animation, saved, LogOrigin::OpenDialog);
    // Replay starts from the saved start drawing, not from what stop left on the canvas.
    session.CurrentDrawing = saved;
    PlayHeadless(session, animation, -1);
    return live;
  }

  void Tool(int button) { SelectTool(session, button); }
  void Rotate(float x, float y, int row) {
    Tool(kRotateButton);
    ScrollParameterList(session.Lists.Angles, row);
    Click(x, y);
  }
  void Divide(float x, float y, int parts) {
    Tool(kScissorsButton);
    // Rows count down from 36, so 2 parts is row 34 and 7 parts is row 29.
    ScrollParameterList(session.Lists.Cuts, 36 - parts);
    Click(x, y);
  }
};

TEST_F(TransformReplayTest, PlayedDrawingMatchesTheLiveOne) {
  struct Case {
    const char* Name;
    std::function<void()> Actions;
    // Runs on the start drawing before recording begins; it does nothing by default.
    std::function<void()> Before = [] {};
  };
  const Case cases[] = {
      {"scalings and shears, with Shift and Ctrl",
       [this] {
         Tool(kUniformScaleButton);
         Drag(-3, -1, -1, -0.5f);
         Tool(kVerticalScaleButton);
         Drag(3, 3, 3, 5, kShiftKey);
         Tool(kHorizontalScaleButton);
         Drag(3.5f, 2, 4.5f, 2, kCtrlKey);
         Tool(kObliqueScaleButton);
         Drag(4, 2, 6, 3);
         Tool(kVerticalShearButton);
         Drag(-3, -1, -3, 0, kShiftKey);
         Tool(kHorizontalShearButton);
         Drag(3, 2, 4, 2);
       }},
      {"a fixed group scaled and sheared",
       [this] {
         Tool(kUniformScaleButton);
         Drag(3, 2, 4, 3);
         Tool(kHorizontalShearButton);
         Drag(-4, -1, -3, -1);
       },
       [this] {
         AddFixedGroup({IdOf(1), IdOf(2)});
       }},
      {"rotations by the recorded angles, in place and about a centre",
       [this] {
         // Row 4 of the angle list, clicking on the triangle with no centre chosen, so it turns in
         // place.
         Rotate(3, 2, 4);
         Tool(kRotationCentreButton);
         Click(-4, -1);
         Click(-2, -2);  // its own vertex 2
         Rotate(-4, -1, 7);
         Rotate(-4, -1, 12);
         Tool(kRotationCentreButton);
         Click(3, 2);
         Click(0, 0);  // the origin
         Rotate(3, 2, 2);
       }},
      {"edges laid flat and upright",
       [this] {
         Tool(kEdgeHorizontalButton);
         Click(4, 2.5f);  // the triangle's sloping edge 2
         Tool(kEdgeVerticalButton);
         Click(-6, -1);
       }},
      {"a mirror image that follows its source",
       [this] {
         Tool(kSymmetryButton);
         Click(-4, -1);
         Click(3.5f, 1);  // the triangle's bottom edge
         Tool(kUniformScaleButton);
         Drag(-3, -1, -2, -0.5f);
       }},
      {"divisions by the recorded counts",
       [this] {
         Divide(-4, -1, 2);
         Divide(5, -5, 7);
         Divide(3, 2, 3);  // the triangle: message 39
       }},
      {"a free cut and a cut along a polygon",
       [this] {
         Tool(kScissorsButton);
         // Single clicks followed by a double click end a free path; a double click alone on a
         // shape cuts along it.
         Click(-7, -1);
         Click(1, -0.5f);
         DoubleClick(8, -5);
         Tool(kScissorsButton);
         DoubleClick(3, 2);
       }},
  };
  // Taken after the constructor and restored before each case, so cases never build on each other.
  const Drawing start = session.CurrentDrawing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = start;
    c.Before();
    const Drawing live = RecordAndPlay(c.Actions);
    // A case that changed nothing would let the replay comparison pass without proving anything.
    ASSERT_NE(live, start);
    const Drawing& played = session.CurrentDrawing;
    ASSERT_EQ(played.ShapeCount, live.ShapeCount);
    for (int i = 1; i <= live.ShapeCount; ++i)
      EXPECT_TRUE(Near(PointsOf(played.Shapes[i]), PointsOf(live.Shapes[i]))) << "shape " << i;
    EXPECT_EQ(played.GroupCount, live.GroupCount);
  }
}

TEST_F(TransformReplayTest, RandomCutsTileWhatWasCutLiveAndPlayed) {
  // A fixed seed makes every run draw the same paths and part counts.
  std::mt19937 random(20261213);
  std::uniform_real_distribution<float> coordinate(-9, 9);
  std::uniform_int_distribution<int> clicks(2, 5);
  std::uniform_int_distribution<int> parts(2, 12);
  const Drawing start = session.CurrentDrawing;
  const testing::SampleGrid grid{-9.05, -9.05, 9.1, 9.1, 0.3};
  const auto pieces = [](const Drawing& d) {
    // Copies shapes 1 to ShapeCount, skipping slot 0.
    return std::vector<Shape>(d.Shapes.begin() + 1, d.Shapes.begin() + 1 + d.ShapeCount);
  };
  const std::vector<Shape> originals = pieces(start);
  int cuts = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    session.CurrentDrawing = start;
    const Drawing live = RecordAndPlay([&] {
      // Rounds 2, 5, 8 and so on divide. round / 3 % 3 picks shape 1 for round 2, shape 2 for
      // round 5, shape 3 for round 8, and shape 1 again for round 11.
      if (round % 3 == 2) {
        // The box, the triangle (refused) and the circle in turn.
        const Vertex centre = ShapeCentre(start.Shapes[1 + round / 3 % 3]);
        Divide(centre.X + 0.1f, centre.Y + 0.1f, parts(random));
        return;
      }
      Tool(kScissorsButton);
      // n runs from 2 to 5 points: n - 1 clicks, then the closing double click.
      const int n = clicks(random);
      for (int i = 1; i < n; ++i) Click(coordinate(random), coordinate(random));
      DoubleClick(coordinate(random), coordinate(random));
    });
    // Counts the rounds whose live drawing gained shapes, that is, rounds with a real cut.
    if (live.ShapeCount > start.ShapeCount) ++cuts;
    // Both the live pieces and the replayed pieces must tile the original shapes on the sample
    // grid.
    ASSERT_TRUE(testing::PiecesTile(originals, pieces(live), grid));
    ASSERT_TRUE(testing::PiecesTile(originals, pieces(session.CurrentDrawing), grid));
  }
  // The random paths must really cut, or the property says nothing.
  EXPECT_GT(cuts, 10);
}

}  // namespace
}  // namespace vz::test
