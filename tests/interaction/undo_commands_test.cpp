#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace vz::test {
namespace {

using UndoCommandTest = CanvasTest;

TEST_F(UndoCommandTest, TenUndosOverTwelveDrawnFiguresKeepTheSecond) {
  int menuChanges = 0;
  session.Hooks.MenusChanged = [&] { ++menuChanges; };
  for (int i = 0; i < 12; ++i) DragFigure(kRectangleButton, i - 6.0f, 0, i - 5.5f, 1);
  session.Modified = false;
  for (int i = 0; i < 10; ++i) UndoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 2);
  EXPECT_FALSE(session.UndoHistory.UndoEnabled);
  EXPECT_TRUE(session.UndoHistory.RedoEnabled);
  EXPECT_FALSE(session.Modified);  // undo does not mark the pattern
  EXPECT_EQ(menuChanges, 22);

  RedoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 3);
  // A new figure after undo steps discards what redo could reach.
  DragFigure(kCircleButton, 0, 0, 1, 0);
  EXPECT_EQ(session.UndoHistory.HistoryTop, session.UndoHistory.HistoryPos);
  EXPECT_EQ(drawing().ShapeCount, 4);
}

TEST_F(UndoCommandTest, ClearButtonCanBeUndone) {
  DragFigure(kRectangleButton, 0, 0, 1, 1);
  SelectTool(session, kCircleButton);
  SelectTool(session, 10);
  EXPECT_EQ(drawing().ShapeCount, 0);
  EXPECT_EQ(state().Tool, kToolCircle);  // the clear button keeps the tool
  UndoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 1);
  RedoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 0);
}

}  // namespace
}  // namespace vz::test
