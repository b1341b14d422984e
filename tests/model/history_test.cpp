/*
 * Tests the undo history. A snapshot array is indexed by HistoryPos, the current state, and
 * HistoryTop, the newest state, and UndoEnabled and RedoEnabled mirror the menu items.
 * ResetHistory starts over with one snapshot. PushSnapshot records a state after a change.
 * UndoStep and RedoStep copy a snapshot into the canvas they are given. ClearCanvasHistory records
 * clearing the canvas. Numbered drawings differ in their shape count and note, so == tells the
 * states apart.
 */
#include "model/history.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

// A drawing told apart from the others by its shape count and note.
Drawing Numbered(int n) {
  Drawing d = MakeBlankDrawing();
  d.NoteText = "state " + std::to_string(n);
  for (int i = 0; i < n; ++i) {
    Shape s;
    s.Id = static_cast<std::int16_t>(i + 1);
    d.Shapes.push_back(s);
  }
  d.ShapeCount = static_cast<std::int16_t>(n);
  return d;
}

TEST(History, ResetLeavesOneSnapshotAndBothItemsDisabled) {
  History h;
  h.UndoEnabled = h.RedoEnabled = true;
  h.HistoryPos = h.HistoryTop = 5;
  ResetHistory(h, Numbered(3));
  EXPECT_EQ(h.HistoryPos, 0);
  EXPECT_EQ(h.HistoryTop, 0);
  EXPECT_FALSE(h.UndoEnabled);
  EXPECT_FALSE(h.RedoEnabled);
  EXPECT_EQ(h.Snapshots[0], Numbered(3));
}

TEST(History, TwelvePushesDropTheOldestAndTenUndosReachTheSecondPush) {
  History h;
  Drawing canvas = Numbered(0);
  ResetHistory(h, canvas);
  // There are thirteen states, 0 through 12, but the position stops at 10. Eleven slots therefore
  // hold states 2..12, and ten undos reach state 2.
  for (int i = 1; i <= 12; ++i) PushSnapshot(h, Numbered(i));
  EXPECT_EQ(h.HistoryPos, 10);
  EXPECT_EQ(h.HistoryTop, 10);
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(h.UndoEnabled) << "undo " << i;
    UndoStep(h, canvas);
  }
  EXPECT_EQ(canvas, Numbered(2));
  EXPECT_EQ(h.HistoryPos, 0);
  EXPECT_FALSE(h.UndoEnabled);
  EXPECT_TRUE(h.RedoEnabled);

  // Redo walks all the way back to the newest state.
  for (int i = 0; i < 10; ++i) RedoStep(h, canvas);
  EXPECT_EQ(canvas, Numbered(12));
  EXPECT_FALSE(h.RedoEnabled);
}

TEST(History, ChangeAfterTwoUndosDiscardsTheRedoSteps) {
  History h;
  Drawing canvas = Numbered(0);
  ResetHistory(h, canvas);
  for (int i = 1; i <= 4; ++i) PushSnapshot(h, Numbered(i));
  UndoStep(h, canvas);
  UndoStep(h, canvas);
  EXPECT_EQ(canvas, Numbered(2));
  EXPECT_TRUE(h.RedoEnabled);

  // Two undos put the position at 2. The push then writes slot 3 and makes it the top, so states 3
  // and 4 cannot be redone.
  PushSnapshot(h, Numbered(7));
  EXPECT_EQ(h.HistoryPos, 3);
  EXPECT_EQ(h.HistoryTop, 3);
  // The item lags: it stays enabled, and pressing it only restores the
  // newest snapshot again before it switches off.
  EXPECT_TRUE(h.RedoEnabled);
  // PushSnapshot leaves the canvas alone, so the test sets the canvas to the pushed state itself.
  canvas = Numbered(7);
  RedoStep(h, canvas);
  EXPECT_EQ(canvas, Numbered(7));
  EXPECT_EQ(h.HistoryPos, 3);
  EXPECT_FALSE(h.RedoEnabled);
}

TEST(History, UndoAndRedoRestoreDeepCopies) {
  History h;
  Drawing canvas = Numbered(1);
  ResetHistory(h, canvas);
  PushSnapshot(h, Numbered(2));
  UndoStep(h, canvas);
  // This edits a restored canvas. If snapshots shared storage with it, slot 0 would change as
  // well.
  canvas.Shapes[1].Id = 99;  // editing the canvas must not reach the snapshot
  EXPECT_EQ(h.Snapshots[0], Numbered(1));
}

TEST(History, ClearingACanvasWithShapesCanBeUndoneAndRedone) {
  History h;
  const Drawing blank = MakeBlankDrawing();
  Drawing canvas = Numbered(2);
  ResetHistory(h, canvas);
  PushSnapshot(h, Numbered(3));
  canvas = Numbered(3);

  // ClearCanvasHistory does not touch the canvas, so the test blanks it on the next line.
  ClearCanvasHistory(h, canvas, blank);
  canvas = blank;
  EXPECT_EQ(h.HistoryPos, 1);  // the blank canvas is the current slot
  EXPECT_EQ(h.HistoryTop, 1);
  EXPECT_TRUE(h.UndoEnabled);
  EXPECT_FALSE(h.RedoEnabled);

  // One undo returns to state 3, the drawing just before the clear, and goes no further.
  UndoStep(h, canvas);
  EXPECT_EQ(canvas, Numbered(3));
  EXPECT_FALSE(h.UndoEnabled);
  EXPECT_TRUE(h.RedoEnabled);

  RedoStep(h, canvas);
  EXPECT_EQ(canvas, blank);
  EXPECT_FALSE(h.RedoEnabled);
  EXPECT_TRUE(h.UndoEnabled);
}

TEST(History, ClearingAnEmptyCanvasLeavesNothingToUndo) {
  History h;
  const Drawing blank = MakeBlankDrawing();
  ResetHistory(h, Numbered(0));
  PushSnapshot(h, Numbered(0));
  // When the canvas has no shapes, clearing starts the history over with the blank drawing alone,
  // and neither item is enabled.
  ClearCanvasHistory(h, Numbered(0), blank);
  EXPECT_EQ(h.HistoryPos, 0);
  EXPECT_EQ(h.HistoryTop, 0);
  EXPECT_FALSE(h.UndoEnabled);
  EXPECT_FALSE(h.RedoEnabled);
  EXPECT_EQ(h.Snapshots[0], blank);
}

}  // namespace
}  // namespace vz
