// What a lesson recorded live does, its replay does too: texts holding the
// log's own separators, and drags a damaged log never releases.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "geometry/coordinate.h"
#include "interaction/canvas_hit.h"
#include "interaction/figure_builders.h"
#include "interaction/text_editor.h"

namespace vz::test {
namespace {

class FaithfulReplayTest : public AnimationTest {
 protected:
  void Type(const std::string& text) {
    for (const char c : text) EditorKey(session, static_cast<unsigned char>(c));
  }
  // The window's line edit hands over its whole text after each key.
  void TypeInLineEdit(const std::string& text) {
    for (const char c : text)
      EditorTextChanged(session, session.Editor.Text + c, int(session.Editor.Text.size()) + 1, c);
  }
};

TEST_F(FaithfulReplayTest, TextsWithTheLogsSeparatorsReplayAsTyped) {
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
  StartRecording(session, animation);

  SelectTool(session, 22);
  Click(-8, 5);
  Type("Hello, *world*");
  EditorKey(session, kEditorEnter);
  SelectTool(session, 22);
  Click(-8, 2);
  TypeInLineEdit("x;y");
  EditorKey(session, kEditorEnter);
  Click(4, 3);  // a corner, named "A,B"
  OnDoubleClick(session);
  Release(4, 3);
  Type("A,B;");
  EditorKey(session, kEditorEnter);

  const Drawing live = drawing();
  ASSERT_EQ(live.LabelCount, 2);
  EXPECT_EQ(live.Labels[1].Text, "Hello, ＊world＊");
  EXPECT_EQ(live.Labels[2].Text, "x；y");
  const NameBox name = ParseVertexName(live.Shapes[1].Vertices[3].Name);
  EXPECT_EQ(name.Text, "A，B；");
  EXPECT_NEAR(name.Dx, 0.4f, 1e-5);

  const Drawing played = Replayed();
  ASSERT_EQ(played.LabelCount, live.LabelCount);
  for (int i = 1; i <= live.LabelCount; ++i) EXPECT_EQ(played.Labels[i], live.Labels[i]);
  EXPECT_EQ(played.Shapes[1].Vertices[3].Name, live.Shapes[1].Vertices[3].Name);
}

// A log edited by hand, or damaged, may hold a press or a double click
// between a press and its release. The drag ends first as its release
// would have ended it: the same drawing, an undo step, a change to save.
TEST_F(FaithfulReplayTest, APressOrDoubleClickBeforeTheReleaseEndsTheDragFirst) {
  AddShape(session.CurrentDrawing, MakeRectangle(MakePoint(0, 0), MakePoint(4, 3), 0xFF));
  const Drawing start = drawing();
  struct Outcome {
    Drawing Played;
    int HistoryPos;
    bool Modified;
  };
  const auto play = [&](const std::string& log) {
    session.CurrentDrawing = start;
    ResetHistory(session.UndoHistory, start);
    session.Modified = false;
    session.State = CanvasState{};
    Load(log);
    PlayHeadless(session, animation, -1);
    Drawing played = drawing();
    played.ActionLog.clear();  // the logs differ; what they drew must not
    return Outcome{played, session.UndoHistory.HistoryPos, session.Modified};
  };

  const std::string move = "D,0,1,0,1,1,;M,1,0,2,1.5,;M,1,0,3,2,;";
  const std::string band = "D,43,1,0,-8,-8,;M,1,0,-7,-7.5,;M,1,0,-6,-6,;";
  const std::string tapElsewhere = "D,0,1,0,10,-10,;U,0,1,0,10,-10,;";
  struct Case {
    const char* Name;
    std::string Faithful;
    std::string Damaged;
  };
  const Case cases[] = {
      {"a move, then a press", move + "U,0,1,0,3,2,;" + tapElsewhere, move + tapElsewhere},
      {"a move, then a double click", move + "U,0,1,0,3,2,;B,1;", move + "B,1;"},
      {"a rectangle, then a press", band + "U,43,1,0,-6,-6,;" + tapElsewhere, band + tapElsewhere},
      {"a rectangle, then a double click", band + "U,43,1,0,-6,-6,;B,1;", band + "B,1;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Outcome faithful = play(c.Faithful);
    const Outcome damaged = play(c.Damaged);
    EXPECT_NE(faithful.Played, start);
    EXPECT_EQ(damaged.Played, faithful.Played);
    EXPECT_EQ(damaged.HistoryPos, faithful.HistoryPos);
    EXPECT_TRUE(damaged.Modified);
    while (session.UndoHistory.UndoEnabled) UndoCommand(session);
    EXPECT_EQ(drawing(), start);
  }
}

}  // namespace
}  // namespace vz::test
