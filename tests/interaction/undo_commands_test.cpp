#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"

namespace vz::test {
namespace {

using UndoCommandTest = CanvasTest;

TEST_F(UndoCommandTest, TenUndosOverTwelveDrawnFiguresKeepTheSecond) {
  int menuChanges = 0;
  session.Hooks.MenusChanged = [&] { ++menuChanges; };
  for (int i = 0; i < 12; ++i) DragFigure(kRectangleButton, i - 6.0f, 0, i - 5.5f, 1);
  for (int i = 0; i < 10; ++i) UndoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 2);
  EXPECT_FALSE(session.UndoHistory.UndoEnabled);
  EXPECT_TRUE(session.UndoHistory.RedoEnabled);
  EXPECT_EQ(menuChanges, 22);

  RedoCommand(session);
  EXPECT_EQ(drawing().ShapeCount, 3);
  // A new figure after undo steps discards what redo could reach.
  DragFigure(kCircleButton, 0, 0, 1, 0);
  EXPECT_EQ(session.UndoHistory.HistoryTop, session.UndoHistory.HistoryPos);
  EXPECT_EQ(drawing().ShapeCount, 4);
}

// After a save the canvas matches the file; an undo or redo that moves
// through the history no longer does, and the exit must ask.
TEST_F(UndoCommandTest, StepsThroughTheHistoryAreChangesToSave) {
  DragFigure(kRectangleButton, 0, 0, 1, 1);
  DragFigure(kRectangleButton, 2, 0, 3, 1);
  struct Step {
    const char* Name;
    void (*Command)(CanvasSession&);
    bool Modified;
  };
  const Step steps[] = {
      {"undo", UndoCommand, true},
      {"redo", RedoCommand, true},
      // Redo with nothing beyond restores the newest snapshot again: no change.
      {"redo at the top", RedoCommand, false},
  };
  for (const Step& step : steps) {
    session.Modified = false;  // as a save leaves it
    step.Command(session);
    EXPECT_EQ(session.Modified, step.Modified) << step.Name;
  }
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

// Every state the canvas showed, recorded as it was shown, comes back in
// reverse order: the blank canvas after a clear is one of them, and so is a
// canvas of labels alone.
TEST_F(UndoCommandTest, UndoWalksBackThroughEveryStateTheCanvasShowed) {
  struct Case {
    const char* Name;
    bool LabelsOnly;
  };
  for (const Case c : {Case{"figures", false}, Case{"labels alone", true}}) {
    SCOPED_TRACE(c.Name);
    session.CurrentDrawing = MakeBlankDrawing();
    ResetHistory(session.UndoHistory, session.CurrentDrawing);
    std::vector<Drawing> shown{drawing()};
    if (c.LabelsOnly) {
      TextLabel label;
      label.Text = "3 cm";
      AddLabel(session.CurrentDrawing, label);
      TakeSnapshot(session);
    } else {
      DragFigure(kRectangleButton, -4, -4, -2, -2);
    }
    shown.push_back(drawing());
    SelectTool(session, 10);  // clear
    shown.push_back(drawing());
    DragFigure(kRectangleButton, 0, 0, 1, 1);
    shown.push_back(drawing());

    for (std::size_t i = shown.size() - 1; i-- > 0;) {
      ASSERT_TRUE(session.UndoHistory.UndoEnabled) << "before undo to state " << i;
      UndoCommand(session);
      EXPECT_EQ(drawing(), shown[i]) << "state " << i;
      // The drawing before the clear is as far back as the clear keeps.
      if (i == 1) break;
    }
    EXPECT_FALSE(session.UndoHistory.UndoEnabled);
    for (std::size_t i = 2; i < shown.size(); ++i) {
      RedoCommand(session);
      EXPECT_EQ(drawing(), shown[i]) << "redo to state " << i;
    }
  }
}

}  // namespace
}  // namespace vz::test
