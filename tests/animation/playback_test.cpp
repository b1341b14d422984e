/*
 * Tests the animation player, both through its timer and one line at a time. PlaybackTest moves
 * the fake clock in 1 ms ticks and reads animation.StepIndex after each tick, so it sees which log
 * line just played and when. PlayLineTest bypasses the timer: it splits the session's log itself,
 * marks the session as playing and calls PlayLine on each line by index.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "animation/play_line.h"
#include "animation_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

// Two rectangles, each a press, one move and a release.
constexpr const char* kTwoRectangles =
    "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,1,1,;D,43,1,0,2,2,;M,1,0,3,3,;U,43,1,0,3,3,;";

class PlaybackTest : public AnimationTest {
 protected:
  // Ticks until the given line has been played; the time it was played.
  double RunToLine(int line, double limit = 10) {
    // The limit ends the wait when the line is never reached, so the test's checks fail instead of
    // the test hanging.
    const double end = clock.Time + limit;
    while (animation.StepIndex < line && clock.Time < end) RunFor(0.001);
    return clock.Time;
  }
  // The lines played, in order, with the time of each, for `seconds`.
  std::vector<std::pair<int, double>> Watch(double seconds) {
    std::vector<std::pair<int, double>> played;
    const double end = clock.Time + seconds;
    int last = animation.StepIndex;
    while (clock.Time < end) {
      RunFor(0.001);
      // Only changes into 1..PlaybackLineCount are kept, so the index dropping to 0 or running
      // past the end between loops is not taken for a played line. Times are only as fine as the 1
      // ms tick.
      if (animation.StepIndex != last && animation.StepIndex >= 1 &&
          animation.StepIndex <= PlaybackLineCount(animation))
        played.emplace_back(animation.StepIndex, clock.Time);
      last = animation.StepIndex;
    }
    return played;
  }
};

TEST_F(PlaybackTest, SpeedBarSetsTheDelayBetweenSteps) {
  // The delay is not a straight line: speed 25 gives 0.084375, where a line from 0.125 at 0 to
  // 0.05 at 50 would give 0.0875.
  const std::pair<int, float> rows[] = {{0, 0.125f}, {50, 0.05f}, {100, 0.0f}, {25, 0.084375f}};
  for (auto [speed, delay] : rows) EXPECT_NEAR(SpeedStepDelay(speed), delay, 1e-6) << speed;
  EXPECT_FLOAT_EQ(animation.StepDelay, 0.1f);  // before the bar is first moved
}

TEST_F(PlaybackTest, AtSpeed50StepsAreSpacedAndTheAnimationLoopsAfterAHold) {
  SpeedChanged(animation, 50);
  Load("D,0,1,0,9,9,;U,0,1,0,9,9,;");
  StartPlayback(session, animation);
  EXPECT_EQ(session.AnimationState, kAnimationPlaying);
  EXPECT_TRUE(clock.TimerOn);
  EXPECT_FALSE(animation.Buttons.PlayVisible);
  EXPECT_TRUE(animation.Buttons.PauseEnabled);

  const auto played = Watch(7);
  ASSERT_GE(played.size(), 4u);
  EXPECT_EQ(played[0].first, 1);
  EXPECT_EQ(played[1].first, 2);
  // At speed 50 the lines come 0.05 s apart. The tolerance allows about two 1 ms ticks of slack.
  EXPECT_NEAR(played[1].second - played[0].second, 0.05, 0.0021);
  // Then the final picture holds for three seconds and the lines come again.
  EXPECT_EQ(played[2].first, 1);
  EXPECT_NEAR(played[2].second - played[1].second, 3, 0.0021);
  EXPECT_EQ(played[3].first, 2);
}

TEST_F(PlaybackTest, AtFullSpeedEveryOtherMoveOfARunIsSkipped) {
  SpeedChanged(animation, 100);
  Load("D,43,1,0,0,0,;M,1,0,1,1,;M,1,0,2,2,;M,1,0,3,3,;M,1,0,4,4,;U,43,1,0,4,4,;");
  StartPlayback(session, animation);
  std::vector<int> lines;
  for (const auto& [line, time] : Watch(0.01)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<int>{1, 3, 5, 6}));
  ASSERT_EQ(drawing().ShapeCount, 1);
  EXPECT_FLOAT_EQ(lastShape().Vertices[3].X, 4);
}

struct PauseCase {
  double Wait;
  int ExpectedShapes;  // the live circle survives only a short pause
};

class PauseTest : public PlaybackTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTest, ResumeContinuesOrRestarts) {
  SpeedChanged(animation, 50);
  Load(kTwoRectangles);
  StartPlayback(session, animation);
  RunToLine(3);
  PausePlayback(session, animation);
  EXPECT_EQ(session.AnimationState, kAnimationPaused);
  EXPECT_FALSE(clock.TimerOn);
  EXPECT_TRUE(animation.Buttons.PlayVisible && animation.Buttons.PlayEnabled);
  ASSERT_EQ(drawing().ShapeCount, 1);

  // A paused canvas takes live input, unrecorded.
  DragFigure(kCircleButton, -5, -5, -4, -5);
  ASSERT_EQ(drawing().ShapeCount, 2);
  EXPECT_EQ(session.ActionLog, kTwoRectangles);

  clock.Time += GetParam().Wait;
  StartPlayback(session, animation);
  RunFor(1);
  EXPECT_EQ(drawing().ShapeCount, GetParam().ExpectedShapes);
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, PauseTest,
                         ::testing::Values(PauseCase{1, 3}, PauseCase{5, 2}));

TEST_F(PlaybackTest, StopDuringPlaybackRestoresTheStartDrawing) {
  AddShape(session.CurrentDrawing,
           MakeRectangle(MakePoint(-8, -8), MakePoint(-7, -7), 0xFF));
  Load(kTwoRectangles);
  StartPlayback(session, animation);
  RunToLine(4);
  ASSERT_EQ(drawing().ShapeCount, 2);
  StopAnimation(session, animation);
  // Stop puts back the drawing that was current when playback began: the rectangle added before
  // Load, without the one already played.
  EXPECT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_FALSE(clock.TimerOn);
  EXPECT_TRUE(animation.Buttons.PlayVisible && animation.Buttons.PlayEnabled);
  EXPECT_EQ(animation.StepIndex, 0);
}

TEST_F(PlaybackTest, RecordedCircleReplaysWith36Vertices) {
  StartRecording(session, animation);
  DragFigure(kCircleButton, 0, 0, 3, 0);
  ASSERT_EQ(lastShape().VertexCount, 72);
  StopAnimation(session, animation);
  StartPlayback(session, animation);
  RunFor(1);
  ASSERT_EQ(drawing().ShapeCount, 1);
  // Drawn live the circle has 72 vertices; the player rebuilds it with 36, and vertex 1 sits at
  // the dragged X of 3.
  EXPECT_EQ(lastShape().VertexCount, 36);
  EXPECT_FLOAT_EQ(lastShape().Vertices[1].X, 3);
}

TEST_F(PlaybackTest, LiveInputIsIgnoredWhilePlaying) {
  Load(kTwoRectangles);
  StartPlayback(session, animation);
  DragFigure(kCircleButton, -5, -5, -4, -5);
  OnDoubleClick(session);
  // No timer tick has run, so no line has played yet, and the live drag and double click add
  // nothing.
  EXPECT_EQ(drawing().ShapeCount, 0);
  EXPECT_EQ(session.ActionLog, kTwoRectangles);
}

TEST_F(PlaybackTest, NothingToPlay) {
  StartPlayback(session, animation);
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_FALSE(clock.TimerOn);
  EXPECT_EQ(animation.Buttons, (AnimationButtons{true, false, true, false, false, false}));

  // Text without a line separator is dropped and nothing starts.
  session.ActionLog = "D,0,1,0,0,0,";
  StartPlayback(session, animation);
  // A log with no ';' holds no complete line, so StartPlayback clears it.
  EXPECT_EQ(session.ActionLog, "");
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_FALSE(clock.TimerOn);
  EXPECT_TRUE(animation.Buttons.PlayVisible);
}

TEST_F(PlaybackTest, ABrokenLineAbortsOnlyItsOwnStep) {
  // A press without its point, a text whose ";" split it into two lines, and
  // a letter nobody records, then a whole rectangle.
  Load(std::string("D,43,1,0;T, 14* 1* 2* 255*a;b* 0*;Q,1;") + kTwoRectangles);
  StartPlayback(session, animation);
  const auto played = Watch(2);
  ASSERT_GE(played.size(), 10u);
  // There are ten lines: the press without its point, the text cut in two at its ';', the unknown
  // Q line and the six rectangle lines. Each plays in turn, and the broken lines leave no label
  // and no shape.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(played[i].first, i + 1);
  EXPECT_EQ(drawing().LabelCount, 0);
  EXPECT_EQ(drawing().ShapeCount, 2);
}

TEST_F(PlaybackTest, LogLongerThanTheLineCountPlaysToItsEnd) {
  std::string log;
  for (int i = 0; i < 40000; ++i) log += "M,1,0,1,1,;";
  log += "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,1,1,;";
  Load(log);
  // All 40003 lines are counted. The 40000 leading moves have no press before them and draw
  // nothing, so only the final rectangle remains.
  PlayHeadless(session, animation, -1);
  EXPECT_EQ(PlaybackLineCount(animation), 40003);
  EXPECT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
}

// One line played on its own, while playing.
class PlayLineTest : public AnimationTest {
 protected:
  void Play(const std::string& log) {
    session.ActionLog = log;
    animation.PlaybackLines = {"0"};
    SplitPlaybackLines(session, animation);
    // PlayLine is called directly here, so the playing state the timer path would set is set by
    // hand.
    session.AnimationState = kAnimationPlaying;
    for (int n = 1; n <= PlaybackLineCount(animation); ++n) PlayLine(session, animation, n);
  }
};

struct SidesCase {
  const char* Log;
  int Vertices;
};

class ReplayedSidesTest : public PlayLineTest, public ::testing::WithParamInterface<SidesCase> {};

// The side count comes from the press line: 6 gives 6, 5.6 gives 6, 99 is held to 36 and -4 is
// raised to 3. Only the first case repeats the count on its release.
TEST_P(ReplayedSidesTest, RegularPolygonTakesItsSidesFromTheLog) {
  Play(GetParam().Log);
  ASSERT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(lastShape().VertexCount, GetParam().Vertices);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReplayedSidesTest,
    ::testing::Values(SidesCase{"D,45,1,0,0,0,6,;M,1,0,2,0,;U,45,1,0,2,0,6,;", 6},
                      SidesCase{"D,45,1,0,0,0,5.6,;M,1,0,2,0,;U,45,1,0,2,0,;", 6},
                      SidesCase{"D,45,1,0,0,0,99,;M,1,0,2,0,;U,45,1,0,2,0,;", 36},
                      SidesCase{"D,45,1,0,0,0,-4,;M,1,0,2,0,;U,45,1,0,2,0,;", 3}));

TEST_F(PlayLineTest, ReplayedDoubleClickClosesWithinAFixedDistance) {
  // (.1, .1) is 0.14 units from the start: beyond the live 3 pixels.
  Play("D,381,1,0,0,0,;U,381,1,0,0,0,;D,381,1,0,4,0,;U,381,1,0,4,0,;"
       "D,381,1,0,4,4,;U,381,1,0,4,4,;D,381,1,0,.1,.1,;U,381,1,0,.1,.1,;B,1;");
  ASSERT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(lastShape().Kind, kPolygon);
  // The click at (.1, .1) closes the outline instead of adding a fourth vertex, so three vertices
  // remain and the polygon is unfilled.
  EXPECT_EQ(lastShape().VertexCount, 3);
  EXPECT_EQ(lastShape().FillStyle, 0);
  EXPECT_EQ(lastShape().Vertices[0].Mark, 0);  // the live one marks it -1
}

TEST_F(PlayLineTest, ReplayedPolylineKeepsTheFillOfItsConstruction) {
  Play("D,381,1,0,0,0,;U,381,1,0,0,0,;D,381,1,0,4,0,;U,381,1,0,4,0,;B,1;");
  ASSERT_EQ(drawing().ShapeCount, 1);
  // Two points and a double click end an open polyline, which keeps fill style 0.
  EXPECT_EQ(lastShape().Kind, kPolyline);
  EXPECT_EQ(lastShape().FillStyle, 0);
}

TEST_F(PlayLineTest, ReplayedPerimeterMeasuresOnlyPlainPolygons) {
  AddShape(session.CurrentDrawing, MakeRegularPolygon(MakePoint(0, 0), MakePoint(2, 0), 6, 0xFF));
  Play("D,51,1,0,0,0,;U,51,1,0,0,0,;");
  // The hexagon built as a regular polygon is refused with one message and no row. The rectangle
  // then gets a row and adds no further message.
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(session.Measurements.RowCount, 0);

  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(5, 5), MakePoint(7, 7), 0xFF));
  Play("D,51,1,0,6,6,;U,51,1,0,6,6,;");
  EXPECT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(session.Measurements.RowCount, 1);
}

TEST_F(PlayLineTest, PaletteAndTextLines) {
  Play("C,1,1,0,5,5,255,;");
  EXPECT_EQ(session.Palette.CurrentColor, 255u);
  EXPECT_EQ(state().Tool, kToolPaint);

  Play("C,0,1,0,5,5,65280,;");  // no palette image: the recorded colour
  EXPECT_EQ(session.Palette.CurrentColor, 65280u);

  Play("S,3,1,0,1,1,;");
  // The S line's index 3 sets fill style 2 and selects the fill style tool.
  EXPECT_EQ(session.Palette.CurrentFillStyle, 2);
  EXPECT_EQ(state().Tool, kToolFillStyle);

  // Text lines are split at '*' into size, left, top, colour, text and a last field, as label 1's
  // values show.
  Play("T, 14* 1* 2* 255*Hi* 0*;T, 9* 1* 2* 255*x*y* 0*;");
  ASSERT_EQ(drawing().LabelCount, 2);
  EXPECT_EQ(drawing().Labels[1].Text, "Hi");
  EXPECT_EQ(drawing().Labels[1].FontSize, 14);
  EXPECT_EQ(drawing().Labels[1].Color, 255);
  EXPECT_FLOAT_EQ(drawing().Labels[1].Left, 1);
  EXPECT_FLOAT_EQ(drawing().Labels[1].Top, 2);
  EXPECT_EQ(drawing().Labels[2].Text, "x");  // a "*" in the text cut it short
}

TEST_F(PlayLineTest, HostileValuesPlayWithoutHarm) {
  Play("D,44,1,0,0,0,;M,1,0,1E+38,-1E+38,;U,44,1,0,0,0,;"
       "D,45,1,0,0,0,30000,;M,1,0,1E+30,0,;U,45,1,0,1,1,;"
       "D,43,1,0,-1E+30,1E+30,;M,1,0,1E+30,-1E+30,;U,43,1,0,0,0,;"
       "D,381,1,0,1E+30,1,;U,381,1,0,0,0,;D,381,1,0,-1E+30,5,;B,1;"
       "T, 99999* 1E+30*-1E+30* 9E+99*x* 32000*;T, 9* 0* 0* 0*y*-5*;"
       "C,7,1,0,1,1,1,;S,99,1,0,1,1,;G,1;D,51,1,0,nan,inf,;D,99999,9,9,1,1,;");
  // Coordinates near the float range, NaN, infinity, an unknown tool and out-of-range sides, sizes
  // and colours must not stop the later lines; four shapes and one label result.
  EXPECT_EQ(drawing().ShapeCount, 4);
  // The first text edits a label that does not exist; the second is new.
  ASSERT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ(drawing().Labels[1].Text, "y");
}

TEST_F(PlayLineTest, LinesWithoutTheirFieldsChangeNothing) {
  for (const char* log : {"D;", "D,43,1,0,0;", "M,1,0;", "U,43;", "C,1,1;", "S,;", "T, 14* 1;", ";",
                          "DX,1,1,1,1,1,;", "Z,1,2,3,;"}) {
    // Each line lacks fields its letter needs or starts with an unknown letter, and must add
    // neither a shape nor a label.
    Play(log);
    EXPECT_EQ(drawing().ShapeCount, 0) << log;
    EXPECT_EQ(drawing().LabelCount, 0) << log;
  }
  // Indexes outside 1..PlaybackLineCount return false.
  EXPECT_FALSE(PlayLine(session, animation, 0));
  EXPECT_FALSE(PlayLine(session, animation, 99));
}

}  // namespace
}  // namespace vz::test
