// The editing tools and the text box recorded live and played back from the
// saved log must rebuild the same drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "animation_fixture.h"
#include "interaction/palettes.h"
#include "interaction/text_commit.h"
#include "interaction/text_editor.h"
#include "model/pattern_file.h"

namespace vz::test {
namespace {

class EditingReplayTest : public AnimationTest {
 protected:
  // A drag as the window delivers it: the pointer arrives, presses, moves,
  // releases, and the hover step runs after the release.
  void Gesture(float x1, float y1, float x2, float y2, int button = kButtonLeft) {
    Move(x1, y1);
    Press(x1, y1, button);
    Move((x1 + 2 * x2) / 3, (y1 + 2 * y2) / 3, button);
    Move(x2, y2, button);
    Release(x2, y2, button);
    HoverAfterRelease(session, x2, y2);
  }
  void Tap(float x, float y, int button = kButtonLeft) { Gesture(x, y, x, y, button); }
  void Apply(const PaletteEffect& effect) {
    if (effect.SetsTool) state().Tool = effect.Tool;
    if (!effect.LogLine.empty()) AppendLogLine(session, effect.LogLine);
  }
  void ChooseColour(Color colour) {
    session.Palette.CurrentColor = colour;
    session.Palette.SwatchColor = colour;
    Apply(PalettePress(session.Palette, 1, 1, 0, 5, 5, 0, true));
  }

  // The player skips every other move of a run at full speed, so a drag
  // that adds up its steps (group moves and turns, the text box) may end a
  // few float steps away from the live one.
  static float Rounded(float v) { return std::round(v * 1e4f) / 1e4f + 0.0f; }
  static Shape Comparable(Shape s) {
    for (Vertex& v : s.Vertices) {
      v.X = Rounded(v.X);
      v.Y = Rounded(v.Y);
    }
    // The player builds no polyline marked as just drawn.
    if (!s.Vertices.empty() && s.Vertices[0].Mark == -1) s.Vertices[0].Mark = 0;
    return s;
  }
  static TextLabel Comparable(TextLabel l) {
    l.Left = Rounded(l.Left);
    l.Top = Rounded(l.Top);
    return l;
  }

  static void ExpectSameDrawing(const Drawing& played, const Drawing& live) {
    ASSERT_EQ(played.ShapeCount, live.ShapeCount);
    for (int i = 1; i <= live.ShapeCount; ++i)
      EXPECT_EQ(Comparable(played.Shapes[i]), Comparable(live.Shapes[i])) << "shape " << i;
    ASSERT_EQ(played.LabelCount, live.LabelCount);
    for (int i = 1; i <= live.LabelCount; ++i)
      EXPECT_EQ(Comparable(played.Labels[i]), Comparable(live.Labels[i])) << "label " << i;
    ASSERT_EQ(played.GroupCount, live.GroupCount);
    for (int i = 1; i <= live.GroupCount; ++i)
      EXPECT_EQ(played.Groups[i], live.Groups[i]) << "group " << i;
    EXPECT_EQ(played.BackColor, live.BackColor);
  }
};

TEST_F(EditingReplayTest, ShapeToolsPlayBackAsTheyWereDone) {
  DragFigure(kRectangleButton, -10, -8, -6, -5);
  DragFigure(kRectangleButton, 0, 0, 4, 3);
  DragFigure(kRectangleButton, 8, 6, 10, 8);
  StartRecording(session, animation);

  Gesture(1, 1, 2, 2);                    // move the box
  Gesture(5, 4, 4, 6);                    // turn it by its corner
  Gesture(-8, -8, -8, -9, kButtonRight);  // drag an edge of the other
  Gesture(10, 6, 11, 5, kButtonRight);    // and a corner of the small one
  SelectTool(session, 11);                // modify: a vertex on an edge
  Gesture(-10, -6, -11, -6);
  SelectTool(session, 4);  // frame two of them and move them together
  Gesture(-12, 5.5f, 7, -10);
  Gesture(-7, -6, -6, -5);
  SelectTool(session, 4);  // frame all, fix the group, dissolve it again
  Gesture(-13, 9.5f, 12, -11);
  SelectTool(session, 14);
  SelectTool(session, 14);
  Tap(9, 7);
  SelectTool(session, 7);  // copy the small one
  Gesture(9, 7, 12, 9);
  SelectTool(session, 23);  // flip the copy, push it under, lock it
  Tap(12, 8.5f);
  SelectTool(session, 26);
  Tap(12, 8.5f);
  SelectTool(session, 32);
  Tap(12, 8.5f);
  ChooseColour(0x3366CC);  // paint it, and then the background
  Tap(12, 8.5f);
  ChooseColour(0x00FFFF);
  Tap(-14, 10);
  SelectTool(session, 3);  // delete the small one
  Tap(9, 7);

  const Drawing live = drawing();
  ASSERT_EQ(live.ShapeCount, 3);
  ExpectSameDrawing(Replayed(), live);
}

TEST_F(EditingReplayTest, AttributesMarksAndGroupTurnsPlayBack) {
  DragFigure(kRectangleButton, 0, 0, 4, 3);
  DragFigure(kRectangleButton, 6, 0, 8, 2);
  SelectTool(session, kPolylineButton);
  Click(-8, -6);
  Click(-4, -6);
  DoubleClick(-4, -2);
  TextLabel hi;
  hi.Text = "Hi";
  hi.Left = -8;
  hi.Top = 6;
  hi.FontSize = 14;
  hi.Width = LabelWidth(session, hi.Text, 14);
  hi.Color = 0x123456;
  AddLabel(session.CurrentDrawing, hi);
  StartRecording(session, animation);

  SelectTool(session, 6);  // designate the small box, then paint it from afar
  Tap(7, 1);
  ChooseColour(0x2040F0);
  Tap(12, -9);
  Apply(FillStylePress(session.Palette, 4, 1, 0, 1, 1, true));
  Tap(1, 1);
  Apply(LineStyleClick(session.Palette, 2));
  session.Palette.CurrentLineWidth = 3;
  Tap(1, 1);
  DoubleClick(2, 2);        // marks on the box
  SelectTool(session, 11);  // a corner of the polyline goes
  Tap(-8, -6, kButtonRight);
  SelectTool(session, 4);  // both boxes, turned together by a corner
  Gesture(-1, 4, 9, -1);
  Gesture(8, 2, 5, 7);
  SelectTool(session, 7);  // a copy of the label
  Gesture(-7.8f, 5.8f, -7.8f, 9.8f);

  const Drawing live = drawing();
  ASSERT_EQ(live.ShapeCount, 3);
  ASSERT_EQ(live.LabelCount, 2);
  EXPECT_EQ(live.Shapes[2].FillColor, 0x2040F0);
  EXPECT_EQ(live.Shapes[1].Vertices[1].Mark, kVertexMarked);
  EXPECT_EQ(live.Shapes[1].LineWidth, 3);
  ExpectSameDrawing(Replayed(), live);
}

TEST_F(EditingReplayTest, LabelsAndNamesPlayBackThroughTheTextLines) {
  DragFigure(kRectangleButton, 0, 0, 4, 3);
  StartRecording(session, animation);

  SelectTool(session, 22);
  ScrollParameterList(session.Lists.Sizes, 10);  // 20 points
  Tap(-8, 5);
  for (char c : std::string("AB")) EditorKey(session, c);
  EditorCaretMoved(session, 1);
  EditorKey(session, 12);  // Ctrl+L
  EditorKey(session, kEditorEnter);
  Gesture(-7.8f, 4.8f, -5.8f, 6.8f, kButtonRight);  // move the label
  Tap(4, 3);                                        // name the corner
  OnDoubleClick(session);
  Release(4, 3);
  EditorKey(session, 'C');
  EditorKey(session, kEditorEnter);
  Gesture(4.5f, 3.6f, 5.5f, 4.6f);  // and drag the name away
  SelectTool(session, 22);          // the text tool resizes the label
  Tap(-5.6f, 6.6f);

  const Drawing live = drawing();
  ASSERT_EQ(live.LabelCount, 1);
  EXPECT_EQ(live.Labels[1].Text, "A∠B");
  EXPECT_EQ(live.Labels[1].FontSize, 14);
  EXPECT_EQ(live.Shapes[1].Vertices[3].Name.substr(0, 2), "C,");
  ExpectSameDrawing(Replayed(), live);
}

}  // namespace
}  // namespace vz::test
