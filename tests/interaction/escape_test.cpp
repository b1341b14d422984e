// Esc on the canvas drops a figure still being drawn, adds nothing and marks
// nothing changed; while recording it does nothing, since the log could not
// replay it.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace vz::test {
namespace {

constexpr int kEscape = 27;

class EscapeTest : public CanvasTest {};

TEST_F(EscapeTest, DropsHalfDrawnPolygonPolylineAndRubberBand) {
  struct Case {
    const char* Name;
    int Button;
    bool MidDrag;  // Esc with the button still held during a drag
  };
  const Case cases[] = {{"polygon", kPolygonButton, false},
                        {"polyline", kPolylineButton, false},
                        {"rectangle", kRectangleButton, true},
                        {"circle", kCircleButton, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    session.Modified = false;  // the previous case's last click marked it
    const int historyBefore = session.UndoHistory.HistoryPos;
    SelectTool(session, c.Button);
    const int redrawsBefore = redraws;
    if (c.MidDrag) {
      Press(0, 0);
      Move(2, 2, 1);
      OnKey(session, kEscape);
      Move(3, 3, 1);
      Release(3, 3);
      EXPECT_FALSE(session.Modified);
      EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore);
    } else {
      Click(0, 0);
      Click(3, 0);
      Move(3, 3);
      OnKey(session, kEscape);
      EXPECT_FALSE(session.Modified);
      EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore);
      // A new press starts afresh with the default pointer: it moves the
      // empty group, which changes nothing although it counts as a change.
      Click(5, 5);
    }
    EXPECT_EQ(drawing().ShapeCount, 0);
    EXPECT_EQ(state().Tool, kToolNone);
    EXPECT_TRUE(state().WorkShape.Vertices.empty());
    EXPECT_GT(redraws, redrawsBefore);  // the rubber lines are wiped
  }
}

TEST_F(EscapeTest, DoesNothingWithoutAFigureOrWhileRecording) {
  const int redrawsBefore = redraws;
  OnKey(session, kEscape);
  EXPECT_EQ(redraws, redrawsBefore);

  session.AnimationState = kAnimationRecording;
  SelectTool(session, kPolygonButton);
  Click(0, 0);
  Click(3, 0);
  OnKey(session, kEscape);
  Click(3, 3);
  DoubleClick(0, 3);
  ASSERT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(lastShape().VertexCount, 4);
}

}  // namespace
}  // namespace vz::test
