/*
 * Checks what each palette button does when chosen through SelectTool and ShowToolHelp. It covers
 * the tool code each slot sets, the parameter lists that open at a start row and the values read
 * back from them, and the inert tool that polyline gives during symmetry. It also covers the grid
 * cycle, help numbers, copying or fixing the temporary group, the measurement menu and tooltips in
 * both scripts. Every test runs on the CanvasTest session, reading the pointer state through
 * state() and the drawing through drawing().
 */
#include "interaction/tool_buttons.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/figure_builders.h"

namespace vz::test {
namespace {

using ToolButtonTest = CanvasTest;

// Slots 0 and 10 are expected to leave kToolNone, so they choose no tool of their own.
TEST_F(ToolButtonTest, EachButtonChoosesItsTool) {
  const ToolCode expected[kToolButtonCount] = {
      kToolNone,          kToolUniformScale,    kToolVerticalScale,  kToolDelete,
      kToolFrame,         kToolHorizontalScale, kToolDesignate,      kToolCopy,
      kToolPolygon,       kToolScissors,        kToolNone,           kToolModify,
      kToolSymmetry,      kToolPolyline,        kToolUngroup,        kToolRectangle,
      kToolCircle,        kToolRegularPolygon,  kToolVerticalShear,  kToolHorizontalShear,
      kToolCuboid,        kToolCylinder,        kToolText,           kToolFlipUpsideDown,
      kToolFlipLeftRight, kToolToTop,           kToolToBottom,       kToolRotationCentre,
      kToolRotate,        kToolObliqueScale,    kToolEdgeHorizontal, kToolEdgeVertical,
      kToolLock};
  for (int button = 0; button < kToolButtonCount; ++button) {
    SCOPED_TRACE(button);
    // The reset makes a button that sets no tool read as kToolNone, instead of inheriting the tool
    // that the previous slot chose.
    state().Tool = kToolNone;
    SelectTool(session, button);
    EXPECT_EQ(state().Tool, expected[button]);
  }
}

TEST_F(ToolButtonTest, ParameterListsOpenOnTheirStartRows) {
  struct Case {
    int Button;
    // A pointer to member lets one loop check all four lists of ParameterLists.
    ParameterList ParameterLists::*List;
    int Row;
  };
  // Buttons 9, 17, 22 and 28 are the scissors, regular polygon, text and rotate slots in the table
  // above, each paired with the row its list opens on.
  const Case cases[] = {{9, &ParameterLists::Cuts, 35},
                        {17, &ParameterLists::Sides, 33},
                        {22, &ParameterLists::Sizes, 13},
                        {28, &ParameterLists::Angles, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    // Scrolling to row 0 first proves that the button moved the list, and that TopIndex is not
    // left over from an earlier case.
    ScrollParameterList(session.Lists.*c.List, 0);
    SelectTool(session, c.Button);
    EXPECT_TRUE((session.Lists.*c.List).Visible);
    EXPECT_EQ((session.Lists.*c.List).TopIndex, c.Row);
    SelectTool(session, kRectangleButton);  // any other button hides them all
    EXPECT_FALSE((session.Lists.*c.List).Visible);
  }
  // Hiding a list keeps its row, so these are the values at the start rows: sides row 33 gives 3,
  // sizes row 13 gives 14, angles row 4 gives 90, and the last cuts row gives 0 parts.
  EXPECT_EQ(RegularPolygonSides(session.Lists), 3);
  EXPECT_EQ(TextFontSize(session.Lists), 14);
  EXPECT_EQ(RotationAngleDegrees(session.Lists), 90);
  EXPECT_EQ(CutParts(session.Lists), 0);
}

TEST_F(ToolButtonTest, ListRowsAndTheValuesReadFromThem) {
  const ParameterLists& l = session.Lists;
  // The sides list has 34 rows, 0 through 33, and its last row reads 3, which is also where the
  // clamped scroll below ends.
  ASSERT_EQ(l.Sides.Rows.size(), 34u);
  EXPECT_EQ(l.Sides.Rows[0], " 36");
  EXPECT_EQ(l.Sizes.Rows[16], " 8");
  EXPECT_EQ(l.Angles.Rows[4], " 90度");
  EXPECT_EQ(l.Angles.Rows[9], "1/7周");
  EXPECT_EQ(l.Cuts.Rows[34], " 2等分");
  EXPECT_EQ(l.Cuts.Rows[35], "自由剪");
  ScrollParameterList(session.Lists.Angles, 9);
  EXPECT_DOUBLE_EQ(RotationAngleDegrees(session.Lists), 51.42857);
  ScrollParameterList(session.Lists.Cuts, 34);
  EXPECT_EQ(CutParts(session.Lists), 2);
  // Row 99 is past the end, so it is clamped to row 33, which reads 3 sides.
  ScrollParameterList(session.Lists.Sides, 99);  // clamped to the last row
  EXPECT_EQ(RegularPolygonSides(session.Lists), 3);
}

TEST_F(ToolButtonTest, PolylineButtonDuringSymmetryGivesAToolTheCanvasIgnores) {
  // The rectangle spans (0,0) to (4,3), so the press at (2,1) lands inside a shape that an active
  // tool could act on.
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
  SelectTool(session, kSymmetryButton);
  SelectTool(session, kPolylineButton);
  EXPECT_EQ(state().Tool, kToolInert);
  Press(2, 1);
  Release(2, 1);
  EXPECT_EQ(state().Tool, kToolInert);
  // A click count and drag mode that are both unchanged show the press was not taken as the start
  // of a figure or a drag.
  EXPECT_EQ(state().ClickCount, 0);
  EXPECT_EQ(state().DragMode, kDragNone);
  // A second press of the polyline button, now outside symmetry, gives the real polyline tool.
  SelectTool(session, kPolylineButton);
  EXPECT_EQ(state().Tool, kToolPolyline);
}

// The grid mode cycles 0, 1, 2, 0, and only the step into mode 1 resets the colour to 0x88FF88.
// Each press asks for one redraw.
TEST_F(ToolButtonTest, GridButtonCyclesAndResetsTheColourOnlyIntoCartesian) {
  session.Grid.GridColour = 0x123456;
  SelectTool(session, kGridButton);
  EXPECT_EQ(session.Grid.GridMode, 1);
  EXPECT_EQ(session.Grid.GridColour, 0x88FF88);
  // The colour is set again so the steps into modes 2 and 0 can be seen to keep it.
  session.Grid.GridColour = 0x123456;
  SelectTool(session, kGridButton);
  EXPECT_EQ(session.Grid.GridMode, 2);
  SelectTool(session, kGridButton);
  EXPECT_EQ(session.Grid.GridMode, 0);
  EXPECT_EQ(session.Grid.GridColour, 0x123456);
  EXPECT_EQ(redraws, 3);
}

TEST_F(ToolButtonTest, RightPressShowsHelpAndKeepsTheTool) {
  std::vector<int> shown;
  session.Hooks.ShowHelp = [&](int n) { shown.push_back(n); };
  SelectTool(session, kCircleButton);
  for (int button : {0, 16, 18, 22, 27, 32}) ShowToolHelp(session, button);
  // Help numbers follow the slot up to 16, then jump: 18 gives 30, 22 gives 34, 27 gives 42, 32
  // gives 47.
  EXPECT_EQ(shown, (std::vector<int>{0, 16, 30, 34, 42, 47}));
  EXPECT_EQ(state().Tool, kToolCircle);
}

// With no temporary group, slots 6 and 14 set kToolDesignate and kToolUngroup, as in the full
// table.
TEST_F(ToolButtonTest, DesignateAndGroupButtonsWithoutATemporaryGroupArePlainTools) {
  SelectTool(session, kDesignateButton);
  EXPECT_EQ(state().Tool, kToolDesignate);
  SelectTool(session, kGroupButton);
  EXPECT_EQ(state().Tool, kToolUngroup);
}

TEST_F(ToolButtonTest, TemporaryGroupIsCopiedOrFixedByButtonsSixAndFourteen) {
  int copies = 0;
  session.Hooks.CopyGroupToClipboard = [&] { ++copies; };
  state().TempGroupActive = true;
  // Members[0] is a placeholder, so {0, 2, 3} holds members 2 and 3 with a MemberCount of 2.
  state().ActiveGroup = ShapeGroup{2, 0, {0, 2, 3}};
  state().Tool = kToolFrame;
  state().SnapMarkerShown = true;
  SelectTool(session, kDesignateButton);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(state().Tool, kToolFrame);
  EXPECT_TRUE(state().SnapMarkerShown);  // the copy stops before the flag is cleared

  // While recording, fixing the group appends "G,1;" to the action log, where 1 is the new group's
  // number.
  session.AnimationState = kAnimationRecording;
  SelectTool(session, kGroupButton);
  ASSERT_EQ(drawing().GroupCount, 1);
  // Groups are numbered from 1, so the first fixed group sits at Groups[1].
  EXPECT_EQ(drawing().Groups[1], (ShapeGroup{2, 0, {0, 2, 3}}));
  EXPECT_EQ(session.ActionLog, "G,1;");
  EXPECT_FALSE(state().TempGroupActive);
  EXPECT_EQ(state().Tool, kToolNone);

  // A group of one member is not kept.
  state().TempGroupActive = true;
  // Only member 2 is listed, so the fix keeps no group and the count stays at 1.
  state().ActiveGroup = ShapeGroup{1, 0, {0, 2}};
  SelectTool(session, kGroupButton);
  EXPECT_EQ(drawing().GroupCount, 1);
}

TEST_F(ToolButtonTest, MeasurementMenuShowsTheTable) {
  state().ClickCount = 4;
  // Choosing a measurement tool also shows the table and drops any clicks already made, here 4.
  SelectMeasureTool(session, kToolMeasureAngle);
  EXPECT_TRUE(session.MeasureTableShown);
  EXPECT_EQ(state().Tool, kToolMeasureAngle);
  EXPECT_EQ(state().ClickCount, 0);
  SelectMeasureTool(session, kToolEraseMeasurement);
  EXPECT_EQ(state().Tool, kToolEraseMeasurement);
}

TEST_F(ToolButtonTest, TooltipsFollowTheScript) {
  // Tooltips are looked up by slot, with the text depending on the script.
  EXPECT_EQ(ToolTooltip(Script::Traditional, 16), "作圓");
  EXPECT_EQ(ToolTooltip(Script::Simplified, 16), "作圆");
  EXPECT_EQ(ToolTooltip(Script::Simplified, 31), "垂直放置");
  EXPECT_EQ(ToolTooltip(Script::Traditional, 32), "鎖定");
}

}  // namespace
}  // namespace vz::test
