// A lesson's pieces, angle sum and share rows, recorded and replayed from the
// saved pattern: the player makes the same rows from the press lines alone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "animation_fixture.h"
#include "geometry/coordinate.h"
#include "geometry/divide.h"
#include "geometry/measure_table.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

std::array<std::string, kMeasureRows + 1> Rows(const MeasureTable& table) { return table.RowText; }

TEST_F(AnimationTest, LessonRowsReplayAsRecorded) {
  Drawing& d = session.CurrentDrawing;
  AddShape(d, MakeRectangle(MakePoint(10, 0), MakePoint(18, 4), 0xFF));
  const int whole = AddShape(d, MakeRectangle(MakePoint(0, 0), MakePoint(8, 4), 0xFF00));
  PropagationContext links;
  ASSERT_EQ(DivideShape(d, whole, 4, links), kDivisionDone);
  StartRecording(session, animation);

  SelectTool(session, kFrameButton);
  Drag(-1, 5, 9, -1);
  SelectMeasureTool(session, kToolMeasurePiecesArea);
  Click(1, 2);
  SelectMeasureTool(session, kToolMeasureAngleSum);
  Click(3, 2);
  // A whole dropped with Esc, which the log does not see; then the equal
  // rectangle as the whole and a strip as the part.
  SelectMeasureTool(session, kToolMeasureShare);
  Click(5, 2);
  OnKey(session, 27);
  SelectMeasureTool(session, kToolMeasureShare);
  Click(14, 2);
  Click(7, 2);
  Drag(1, 2, -5, 6);  // a strip carried away

  const auto live = Rows(session.Measurements);
  ASSERT_EQ(session.Measurements.RowCount, 3);
  EXPECT_EQ(live[1], "4块 S=32.0");
  EXPECT_EQ(live[2], "4边形 ∠和=360.0°");
  EXPECT_EQ(live[3], "部分占整体 1/4");
  EXPECT_NE(session.ActionLog.find("D,58,1,0,14,2,1,;"), std::string::npos);
  EXPECT_NE(session.ActionLog.find("D,58,1,0,7,2,2,;"), std::string::npos);

  ClearTable(session.Measurements);
  Replayed();
  EXPECT_EQ(session.Measurements.RowCount, 3);
  EXPECT_EQ(Rows(session.Measurements), live);
  EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
}  // namespace vz::test
