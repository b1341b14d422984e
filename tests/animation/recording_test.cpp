/*
 * Checks how recording turns canvas events into the session's action log, and how stopping,
 * deleting, saving and loading treat that log. Each test calls Record, drives presses, drags, tool
 * choices and text commits, then compares the exact log text and the animation buttons. Loading is
 * table-driven over where a log came from. The drawing held before Record is the start drawing
 * that stop restores and save writes, so tests that need one draw before recording.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "interaction/figure_builders.h"
#include "interaction/parameter_lists.h"
#include "interaction/text_commit.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

class RecordingTest : public AnimationTest {
 protected:
  // Every recording test calls this first; the test of drawing outside recording shows that
  // nothing is logged without it.
  void Record() { StartRecording(session, animation); }
};

TEST_F(RecordingTest, ClickWithTheDefaultPointerRecordsPressAndRelease) {
  Record();
  // With no tool selected, the press and release entries carry the point as given, 1.5 and -2, and
  // close with an empty field before the ';'.
  Press(1.5f, -2);
  Release(1.5f, -2);
  EXPECT_EQ(session.ActionLog, "D,0,1,0,1.5,-2,;U,0,1,0,1.5,-2,;");
}

TEST_F(RecordingTest, RegularPolygonCarriesItsSidesOnPressAndRelease) {
  Record();
  SelectTool(session, kRegularPolygonButton);
  ScrollParameterList(session.Lists.Sides, 30);  // 36 - 30 = 6 sides
  Drag(0, 0, 2, 0);
  const std::string& log = session.ActionLog;
  // rfind at position 0 checks that the log starts with the press entry. Only the two ends are
  // pinned, and each ends with the side count 6.
  EXPECT_EQ(log.rfind("D,45,1,0,0,0,6,;", 0), 0u) << log;
  EXPECT_TRUE(log.ends_with("U,45,1,0,2,0,6,;")) << log;
}

TEST_F(RecordingTest, MovesAreRecordedOnlyWhileADragModeIsSet) {
  Record();
  // No drag mode is set yet, so these moves leave the log empty.
  Move(1, 1);
  Move(2, 2);
  EXPECT_EQ(session.ActionLog, "");
  DragFigure(kRectangleButton, 0, 0, -2.25f, 3);
  // DragFigure logs one move at the midpoint and one at the end: for an end of (-2.25, 3) the
  // midpoint is (-1.125, 1.5).
  EXPECT_EQ(session.ActionLog, "D,43,1,0,0,0,;M,1,0,-1.125,1.5,;M,1,0,-2.25,3,;U,43,1,0,-2.25,3,;");
  session.ActionLog.clear();
  // After the release no drag mode remains, so this move is not logged.
  Move(4, 4);
  EXPECT_EQ(session.ActionLog, "");
}

TEST_F(RecordingTest, NothingIsRecordedOutsideRecording) {
  DragFigure(kRectangleButton, 0, 0, 2, 2);
  OnDoubleClick(session);
  EXPECT_EQ(session.ActionLog, "");
}

TEST_F(RecordingTest, TextCommitKeepsTheBlanksOfItsLine) {
  Record();
  // Number fields are logged with a leading blank when unsigned and a '*' after each. The colour
  // 0x0000FF appears as its value 255, and the last field is 0 for a new label.
  session.Editor = TextEditorBox{true, "Hi", 14, 1, 2, 1, 1, 0x0000FF, true};
  CommitText(session);
  EXPECT_EQ(session.ActionLog, "T, 14* 1* 2* 255*Hi* 0*;");
  ASSERT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ(drawing().Labels[1].Text, "Hi");
  EXPECT_EQ(drawing().Labels[1].Color, 255);
  // Committing hides the editor box.
  EXPECT_FALSE(session.Editor.Visible);

  // Negative places and an edited label's own colour and index.
  session.Editor = TextEditorBox{true, "a,b", 9.6f, -1.25f, .5f, 1, 1, 0x00FF00, true};
  // Pointing the commit at label 1 edits it in place, so the label count stays 1.
  session.State.Text.EditLabelIndex = 1;
  CommitText(session);
  // 9.6 is logged rounded to 10, while -1.25 and .5 keep their digits. The colour is 255, label
  // 1's own, not the editor's 0x00FF00, and the comma inside the text is kept.
  EXPECT_TRUE(session.ActionLog.ends_with("T, 10*-1.25* .5* 255*a,b* 1*;")) << session.ActionLog;
  EXPECT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ(drawing().Labels[1].Text, "a,b");
}

TEST_F(RecordingTest, BlankTextCreatesNoLabelButIsRecorded) {
  Record();
  session.Editor = TextEditorBox{true, "  ", 14, 0, 0, 1, 1, 0xFF, true};
  CommitText(session);
  EXPECT_EQ(drawing().LabelCount, 0);
  // The blank text still gets an entry, with colour 0 rather than the editor's 0xFF.
  EXPECT_EQ(session.ActionLog, "T, 14* 0* 0* 0*  * 0*;");
}

TEST_F(RecordingTest, StopReturnsToTheDrawingBeforeRecording) {
  // Drawn before Record, so this rectangle belongs to the start drawing.
  DragFigure(kRectangleButton, 0, 0, 2, 2);
  Record();
  // The whole button set while recording, compared field by field.
  EXPECT_EQ(animation.Buttons, (AnimationButtons{false, true, true, false, false, false}));
  DragFigure(kCircleButton, 5, 5, 6, 5);
  ASSERT_EQ(drawing().ShapeCount, 2);
  std::vector<int> helpShown;
  // Captures the help keys so the test can check which help box stop shows.
  session.Hooks.ShowHelp = [&](int key) { helpShown.push_back(key); };

  StopAnimation(session, animation);
  // The help box says the recording is kept and the play button shows it.
  EXPECT_EQ(helpShown, std::vector<int>{48});
  EXPECT_NE(HelpText(Script::Traditional, 48).find("播放動畫"), std::string::npos);
  // Stop drops the circle drawn while recording, leaving only the start rectangle.
  EXPECT_EQ(drawing().ShapeCount, 1);
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_FALSE(animation.Buttons.RecordEnabled);
  EXPECT_TRUE(animation.Buttons.DeleteEnabled);
  EXPECT_TRUE(animation.Buttons.PlayEnabled);
  EXPECT_TRUE(animation.Buttons.PlayVisible);
  // The log survives stop, so it can be played.
  EXPECT_FALSE(session.ActionLog.empty());

  // Delete forgets the log but keeps the canvas; recording is possible again.
  DeleteLog(session, animation);
  EXPECT_EQ(session.ActionLog, "");
  // After deleting, playback holds the single line "0".
  EXPECT_EQ(animation.PlaybackLines, std::vector<std::string>{"0"});
  EXPECT_EQ(animation.Buttons, (AnimationButtons{true, false, true, false, false, false}));
  EXPECT_EQ(drawing().ShapeCount, 1);
}

TEST_F(RecordingTest, SaveWritesTheStartDrawingWhenThereIsALog) {
  DragFigure(kRectangleButton, 0, 0, 2, 2);
  Record();
  DragFigure(kCircleButton, 5, 5, 6, 5);
  Drawing saved = DrawingToSave(session, animation);
  // With a log present, save writes the start drawing (one shape), not the current two.
  EXPECT_EQ(saved.ShapeCount, 1);
  EXPECT_EQ(saved.ActionLog, session.ActionLog);

  DeleteLog(session, animation);
  // A blank log counts as no log: the whole current drawing, both shapes, is saved, and the blanks
  // are kept as the log.
  session.ActionLog = "  ";
  saved = DrawingToSave(session, animation);
  EXPECT_EQ(saved.ShapeCount, 2);
  EXPECT_EQ(saved.ActionLog, "  ");
}

// One row of the load table. The inputs are where the log came from, the file's own log and the
// name stored on element zero's first vertex. The outputs are the log expected after adoption, the
// text appended to the note, and whether play ends enabled.
struct LoadCase {
  const char* Name;
  LogOrigin Origin;
  const char* Log;
  const char* ElementZeroName;
  const char* ExpectedLog;
  const char* ExpectedNoteTail;
  bool PlayEnabled;
};

class LoadRulesTest : public AnimationTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRulesTest, OpenedLogAndButtons) {
  const LoadCase& c = GetParam();
  Drawing loaded = MakeBlankDrawing();
  loaded.NoteText = "note";
  loaded.ActionLog = c.Log;
  loaded.Shapes[0].Vertices.resize(1);
  loaded.Shapes[0].Vertices[0].Name = c.ElementZeroName;
  // Set to playing so the test shows that adoption always returns to idle.
  session.AnimationState = kAnimationPlaying;
  AdoptLoadedLog(session, animation, loaded, c.Origin);
  EXPECT_EQ(session.ActionLog, c.ExpectedLog);
  // A log that doesn't fit, such as "hello" with no ';', is cleared and appended to the note
  // instead.
  EXPECT_EQ(loaded.NoteText, std::string("note") + c.ExpectedNoteTail);
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_EQ(animation.Buttons.PlayEnabled, c.PlayEnabled);
  // Delete follows play, and recording is possible only when there is nothing to play.
  EXPECT_EQ(animation.Buttons.DeleteEnabled, c.PlayEnabled);
  EXPECT_EQ(animation.Buttons.RecordEnabled, !c.PlayEnabled);
  EXPECT_TRUE(animation.Buttons.PlayVisible);
  EXPECT_FALSE(clock.TimerOn);
}

// Dialog rows ignore the name on element zero. Page rows take it when the file's own log is empty
// and prefer the file's log otherwise. A blank page log is kept but not playable.
INSTANTIATE_TEST_SUITE_P(
    Origins, LoadRulesTest,
    ::testing::Values(
        LoadCase{"DialogWithLog", LogOrigin::OpenDialog, "B,1;", "", "B,1;", "", true},
        LoadCase{"DialogTextWithoutEnd", LogOrigin::OpenDialog, "hello", "", "", "hello", false},
        LoadCase{"DialogEmpty", LogOrigin::OpenDialog, "", "old;", "", "", false},
        LoadCase{"PageLogInElementZero", LogOrigin::CoursewarePage, "", "D,0,1,0,0,0,;", "D,0,1,0,0,0,;",
                 "", true},
        LoadCase{"PageOwnLogWins", LogOrigin::CoursewarePage, "B,1;", "old;", "B,1;", "", true},
        LoadCase{"PageBlankLog", LogOrigin::CoursewarePage, "  ", "", "  ", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vz::test
