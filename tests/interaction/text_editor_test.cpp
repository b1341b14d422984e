// Labels and vertex names written in the canvas text box: opening it, typing
// with the Ctrl symbols, committing, and dragging labels and names.
#include "interaction/text_editor.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "interaction/canvas_hit.h"
#include "interaction/text_commit.h"

namespace vz::test {
namespace {

// Fixture for the canvas text box; every helper acts on the shared session, so box() always shows
// the editor's live state after the latest call.
class TextEditorTest : public EditingTest {
 protected:
  // Each byte of the string goes to EditorKey as its own key, so only single-byte characters can
  // be typed this way; multi-byte symbols come from Ctrl codes or paste.
  void Type(const std::string& ascii) {
    for (char c : ascii) EditorKey(session, c);
  }
  // W(text, size): the recording surface measures 8 pixels a byte.
  static float LabelWidthOf(int bytes, int size) {
    // Example: 2 bytes at size 14 give 0.5 + 2·14·8·2 / 350 = 0.5 + 1.28 = 1.78.
    return 0.5f + 2.0f * size * 8 * bytes / (14.0f * 25);
  }
  // The editor's width rule at the editor's size.
  static float BoxWidthOf(int bytes, float size) { return 8.0f * bytes / 25 * size / 9.5f; }
  // A reference into the session, not a copy, so a later read sees changes made since.
  const TextEditorBox& box() const { return session.Editor; }
};

TEST_F(TextEditorTest, TextToolWritesANewLabelInTheCurrentColour) {
  session.Palette.CurrentColor = 0x0000C0;
  SelectTool(session, kTextButton);
  Click(1, 2);
  ASSERT_TRUE(box().Visible);
  EXPECT_TRUE(box().Focused);
  EXPECT_EQ(state().Tool, kToolNone);
  // A fresh box opens at size 14 and height 1, with its top-left corner at the clicked point.
  EXPECT_FLOAT_EQ(box().FontSize, 14);
  EXPECT_FLOAT_EQ(box().Height, 1);
  EXPECT_FLOAT_EQ(box().Left, 1);
  EXPECT_FLOAT_EQ(box().Top, 2);

  Type("AB");
  // Two typed bytes plus two spare blanks count as 4 bytes: 8·4/25·14/9.5 ≈ 1.886.
  EXPECT_FLOAT_EQ(box().Width, BoxWidthOf(4, 14));  // two blanks to spare
  // Read just before Enter, so the check counts only the step the commit adds.
  const int historyBefore = session.UndoHistory.HistoryPos;
  EditorKey(session, kEditorEnter);
  ASSERT_EQ(drawing().LabelCount, 1);
  const TextLabel& l = drawing().Labels[1];
  EXPECT_EQ(l.Text, "AB");
  EXPECT_EQ(l.FontSize, 14);
  // The stored width uses the label rule, not the box rule: 1.78 for "AB" at 14.
  EXPECT_FLOAT_EQ(l.Width, LabelWidthOf(2, 14));
  EXPECT_FLOAT_EQ(l.Left, 1);
  EXPECT_FLOAT_EQ(l.Top, 2);
  EXPECT_EQ(l.Color, 0x0000C0);
  EXPECT_FALSE(box().Visible);
  EXPECT_FLOAT_EQ(box().Width, 0.63f);
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore + 1);
  EXPECT_TRUE(session.Modified);
}

TEST_F(TextEditorTest, CtrlSymbolGoesInAtTheCaret) {
  SelectTool(session, kTextButton);
  Click(1, 2);
  Type("AB");
  // Byte offset 1 sits between A and B.
  EditorCaretMoved(session, 1);
  EditorKey(session, 12);  // Ctrl+L
  EXPECT_EQ(box().Text, "A∠B");
  EXPECT_EQ(box().Caret, 1 + 3);                        // after the symbol's three bytes
  EXPECT_FLOAT_EQ(box().Width, BoxWidthOf(5 + 1, 14));  // one blank to spare
  EditorKey(session, 'C');
  EXPECT_EQ(box().Text, "A∠CB");
  EditorKey(session, 3);  // Ctrl+C is no symbol: nothing goes in
  EXPECT_EQ(box().Text, "A∠CB");
  EditorFocusLost(session);  // the commit also runs when the box loses the keys
  ASSERT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ(drawing().Labels[1].Text, "A∠CB");
}

TEST_F(TextEditorTest, PasteAndBackspaceWorkOnWholeCharacters) {
  // The hook stands in for the system clipboard; "π=3" is four bytes, since the pi takes two in
  // UTF-8.
  session.Hooks.ClipboardText = [] { return std::string("π=3"); };
  SelectTool(session, kTextButton);
  Click(1, 2);
  EditorKey(session, kEditorPaste);
  EXPECT_EQ(box().Text, "π=3");
  // Three blanks and the clipboard's text to spare.
  EXPECT_FLOAT_EQ(box().Width, BoxWidthOf(4 + 3 + 4, 14));
  EditorCaretMoved(session, 1);  // inside the two bytes of the pi: kept off it
  EXPECT_EQ(box().Caret, 0);
  // Offset 2 is just after the pi, so one backspace removes both of its bytes and leaves "=3".
  EditorCaretMoved(session, 2);
  EditorKey(session, kEditorBackspace);
  EXPECT_EQ(box().Text, "=3");
}

TEST_F(TextEditorTest, EmptyCommitsChangeNothing) {
  SelectTool(session, kTextButton);
  Click(1, 2);
  // Text of blanks alone counts as empty, so no label is made.
  Type("  ");
  EditorKey(session, kEditorEnter);
  EXPECT_EQ(drawing().LabelCount, 0);
  EXPECT_FALSE(box().Visible);

  AddText("AB", 1, 2);
  const Drawing before = drawing();
  const int historyBefore = session.UndoHistory.HistoryPos;
  Click(1.2f, 1.8f);  // the default pointer opens the label
  ASSERT_TRUE(box().Visible);
  EXPECT_EQ(box().Text, "AB");
  // Emptying an existing label and committing keeps the label as it was, with no undo step, rather
  // than deleting it.
  EditorKey(session, kEditorBackspace);
  EditorKey(session, kEditorBackspace);
  EditorKey(session, kEditorEnter);
  EXPECT_EQ(drawing(), before);
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore);
}

TEST_F(TextEditorTest, EditedLabelKeepsItsIdAndColour) {
  const int label = AddText("AB", 1, 2);
  const TextLabel before = drawing().Labels[label];
  Click(1.2f, 1.8f);
  // The box takes the label's colour, not the palette's current one.
  EXPECT_EQ(box().TextColor, before.Color);
  EXPECT_FLOAT_EQ(box().Width, BoxWidthOf(6, 14));  // the text and "WWWW"
  EditorKey(session, 'C');
  EditorKey(session, kEditorEnter);
  ASSERT_EQ(drawing().LabelCount, 1);
  EXPECT_EQ(drawing().Labels[1].Text, "ABC");
  EXPECT_EQ(drawing().Labels[1].Id, before.Id);
  EXPECT_EQ(drawing().Labels[1].Color, before.Color);
}

TEST_F(TextEditorTest, TextToolOnALabelOnlyResizesIt) {
  const int label = AddText("AB", 1, 2);
  const TextLabel before = drawing().Labels[label];
  SelectTool(session, kTextButton);
  ScrollParameterList(session.Lists.Sizes, 10);  // 20 points
  Click(1.2f, 1.8f);
  // On an existing label the text tool opens no box; it only applies the chosen size.
  EXPECT_FALSE(box().Visible);
  const TextLabel& after = drawing().Labels[label];
  EXPECT_EQ(after.FontSize, 20);
  // The width is recomputed for the new size: 0.5 + 2·20·8·2 / 350 ≈ 2.329.
  EXPECT_FLOAT_EQ(after.Width, LabelWidthOf(2, 20));
  EXPECT_EQ(after.Text, before.Text);
  EXPECT_EQ(after.Color, before.Color);
  EXPECT_FLOAT_EQ(after.Left, before.Left);
}

TEST_F(TextEditorTest, LabelDraggedWithTheRightButtonIsCommittedWhereItIsDropped) {
  const int label = AddText("AB", 1, 2);
  // The drag moves by (3, −1), so Left goes 1 → 4 and Top 2 → 1; the drop commits directly without
  // leaving the box open.
  DragWith(kButtonRight, 1.2f, 1.8f, 4.2f, 0.8f);
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 4);
  EXPECT_FLOAT_EQ(drawing().Labels[label].Top, 1);
  EXPECT_EQ(drawing().Labels[label].Text, "AB");
  EXPECT_FALSE(box().Visible);
  EXPECT_TRUE(session.Modified);
}

TEST_F(TextEditorTest, LabelDraggedOutOfAGroupTakesTheGroupAlong) {
  const int box1 = AddBox(-6, -6, 2, 2);
  const int label = AddText("AB", 1, 2);
  const int other = AddText("C", 1, 5);
  AddGroupOf({IdOf(box1), LabelMember(drawing().Labels[label].Id),
              LabelMember(drawing().Labels[other].Id)});
  // The group moves by the same (2, −1): the other label goes to (3, 4) and the box's first corner
  // from (−6, −6) to (−4, −7).
  DragWith(kButtonRight, 1.2f, 1.8f, 3.2f, 0.8f);
  EXPECT_FLOAT_EQ(drawing().Labels[label].Left, 3);
  EXPECT_FLOAT_EQ(drawing().Labels[other].Left, 3);
  EXPECT_FLOAT_EQ(drawing().Labels[other].Top, 4);
  EXPECT_EQ(PointsOf(shape(box1))[0], (std::pair{-4.0f, -7.0f}));
}

TEST_F(TextEditorTest, VertexNames) {
  const int box1 = AddBox();
  // The box opens at the vertex plus an offset of (0.4, 0.7), here (4.4, 3.7), at size 10.
  DoubleClick(4, 3);  // vertex 3
  ASSERT_TRUE(box().Visible);
  EXPECT_TRUE(box().Focused);
  EXPECT_FALSE(box().Bold);
  EXPECT_FLOAT_EQ(box().FontSize, 10);
  EXPECT_FLOAT_EQ(box().Left, 4.4f);
  EXPECT_FLOAT_EQ(box().Top, 3.7f);
  EXPECT_EQ(state().Text.NamingVertex, 3);
  EditorKey(session, kEditorEnter);
  // Even an empty name stores its offsets, and so has a box to grab.
  const Vertex& v = shape(box1).Vertices[3];
  const NameBox empty = ParseVertexName(v.Name);
  EXPECT_EQ(empty.Text, "");
  EXPECT_NEAR(empty.Dx, 0.4f, 1e-5);
  EXPECT_NEAR(empty.Dy, 0.7f, 1e-5);
  // The vertex's Aux matches the box's size of 10.
  EXPECT_EQ(v.Aux, 10);

  DoubleClick(4, 3);
  EXPECT_TRUE(shape(box1).Vertices[3].Name.empty());  // off the canvas while written
  Type("P");
  EditorKey(session, kEditorEnter);
  EXPECT_EQ(ParseVertexName(shape(box1).Vertices[3].Name).Text, "P");

  // Pressing on the name drags it; the release stores the new offset.
  Press(4.6f, 3.5f);
  // A press on a drawn name starts a name drag and takes the keys away from the box.
  ASSERT_EQ(state().DragMode, kDragVertexName);
  EXPECT_FALSE(box().Focused);
  Move(5.6f, 4.5f, kButtonLeft);
  Release(5.6f, 4.5f);
  const NameBox moved = ParseVertexName(shape(box1).Vertices[3].Name);
  EXPECT_EQ(moved.Text, "P");
  // The move of (1, 1) is added to the stored offset: 0.4 → 1.4 and 0.7 → 1.7.
  EXPECT_NEAR(moved.Dx, 1.4f, 1e-5);
  EXPECT_NEAR(moved.Dy, 1.7f, 1e-5);
  EXPECT_FALSE(box().Visible);
  // Naming and dragging a vertex name never creates a label.
  EXPECT_EQ(drawing().LabelCount, 0);
}

TEST_F(TextEditorTest, SymbolsFollowTheTable) {
  struct Case {
    int Code;
    const char* Symbol;
  };
  // Codes 3 and 22 have no symbol and give an empty string.
  const Case cases[] = {{1, "α"}, {4, "°"}, {12, "∠"}, {16, "π"}, {25, "△"}, {3, ""}, {22, ""}};
  for (const Case& c : cases) {
    // Both scripts are checked, and each listed code gives the same result in both.
    EXPECT_EQ(EditorSymbol(Script::Simplified, c.Code), c.Symbol) << c.Code;
    EXPECT_EQ(EditorSymbol(Script::Traditional, c.Code), c.Symbol) << c.Code;
  }
}

}  // namespace
}  // namespace vz::test
