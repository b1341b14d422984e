/*
 * Tests the drawing model. Arrays keep element 0 as a placeholder and their counts name the live
 * items, shapes and labels take ids from separate allocators, and group members refer to labels as
 * 10000 plus the label id, so 10002 names label 2. Each test starts from MakeBlankDrawing or a
 * default Drawing and works only through the free functions: adding, finding, removing, grouping,
 * pasting, and checking or fitting counts. Results are checked field by field or by comparing
 * whole drawings with ==.
 */
#include "model/drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace vz {
namespace {

// The id is narrowed to 16 bits, so callers pass small ids only.
Shape WithId(int id) {
  Shape s;
  s.Id = static_cast<std::int16_t>(id);
  return s;
}

// A leading 0 fills element 0, so member i sits at Members[i]. MemberCount counts only the real
// members.
ShapeGroup Group(std::vector<std::int16_t> members) {
  ShapeGroup g;
  g.MemberCount = static_cast<std::int16_t>(members.size());
  g.Members.push_back(0);
  g.Members.insert(g.Members.end(), members.begin(), members.end());
  return g;
}

TextLabel Label(const char* text) {
  TextLabel l;
  l.Text = text;
  return l;
}

TEST(BlankDrawing, HoldsOnlyElementZeroOfEveryArray) {
  const Drawing d = MakeBlankDrawing();
  EXPECT_EQ(d.ShapeCount, 0);
  EXPECT_EQ(d.Shapes.size(), 1u);
  EXPECT_TRUE(d.Shapes[0].Vertices.empty());
  EXPECT_EQ(d.Groups.size(), 1u);
  EXPECT_EQ(d.Labels.size(), 1u);
  EXPECT_EQ(d.BackColor, kWhite);
  EXPECT_EQ(d.MusicName, "None");
}

// Ids start at 2, and the next id is one above the largest live id. After 2, 7 and 3 it is 8, and
// AddShape puts that shape at index 4. Removing it makes 8 the largest free id again, so it is
// reused; only the shape after that gets 9.
TEST(ShapeIds, StartAtTwoFollowTheLargestAndReuseARemovedTopId) {
  Drawing d = MakeBlankDrawing();
  EXPECT_EQ(NextShapeId(d), 2);
  for (int id : {2, 7, 3}) AppendShape(d, WithId(id));
  EXPECT_EQ(NextShapeId(d), 8);
  EXPECT_EQ(AddShape(d, BlankShape()), 4);
  EXPECT_EQ(d.Shapes[4].Id, 8);
  RemoveShapeAt(d, 4);
  EXPECT_EQ(d.Shapes[AddShape(d, BlankShape())].Id, 8);
  EXPECT_EQ(d.Shapes[AddShape(d, BlankShape())].Id, 9);
}

// The stale id 50 lies above ShapeCount, so the next id is 3. AddShape writes into stored slot 2
// instead of pushing a new element. Label ids are counted apart and start at 2 of their own.
TEST(ShapeIds, IgnoreElementsAboveTheCountAndKeepLabelsSeparate) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, BlankShape());
  d.Shapes.push_back(WithId(50));  // stale element above ShapeCount
  EXPECT_EQ(NextShapeId(d), 3);
  EXPECT_EQ(AddShape(d, BlankShape()), 2);
  EXPECT_EQ(d.Shapes.size(), 3u) << "the stale element is reused, not appended after";
  EXPECT_EQ(NextLabelId(d), 2);
  AddLabel(d, Label("x"));
  EXPECT_EQ(d.Labels[1].Id, 2);
}

// A default Drawing has empty arrays, so AddShape first supplies element 0. The first shape then
// lands at index 1 with id 2.
TEST(AddShape, GrowsAnAbsentArrayWithElementZero) {
  Drawing d;  // every array absent
  EXPECT_EQ(AddShape(d, BlankShape()), 1);
  ASSERT_EQ(d.Shapes.size(), 2u);
  EXPECT_EQ(d.Shapes[1].Id, 2);
  EXPECT_EQ(AddLabel(d, Label("a")), 1);
  EXPECT_EQ(d.Labels.size(), 2u);
}

// Two shapes share id 5, and the answer is the higher index, 3. A result of 0 means no match. Id 0
// never matches, even though element 0 and the appended blank shape both carry it.
TEST(FindShape, AnswersTheHighestMatchAndNeverMatchesIdZero) {
  Drawing d = MakeBlankDrawing();
  AppendShape(d, BlankShape());  // id 0
  AppendShape(d, WithId(5));
  AppendShape(d, WithId(5));
  EXPECT_EQ(FindShape(d, 0), 0);
  EXPECT_EQ(FindShape(d, 5), 3);
  EXPECT_EQ(FindShape(d, 6), 0);
  d.ShapeCount = 2;
  // Lowering ShapeCount to 2 leaves the copy at index 3 outside the items, so the match falls to
  // index 2.
  EXPECT_EQ(FindShape(d, 5), 2) << "elements above the count are not items";
}

TEST(RemoveAt, OutOfRangeIndicesChangeNothing) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, BlankShape());
  AddLabel(d, Label("keep"));
  const Drawing before = d;
  // The index -1 lies below the items, 0 is the placeholder, and 2 and 100 lie above the single
  // item. Each must leave the whole drawing unchanged.
  for (int index : {-1, 0, 2, 100}) {
    RemoveShapeAt(d, index);
    RemoveLabelAt(d, index);
    EXPECT_EQ(d, before) << "index " << index;
  }
  Drawing empty = MakeBlankDrawing();
  RemoveLabelAt(empty, 1);
  EXPECT_EQ(empty, MakeBlankDrawing());
}

TEST(RemoveLabelAt, ShiftsDownAndClearsTheOldLastText) {
  Drawing d = MakeBlankDrawing();
  for (const char* t : {"a", "b", "c"}) AddLabel(d, Label(t));
  // Removing index 1 of a, b, c shifts b and c down. The vacated last slot stays in the array, but
  // its text is emptied.
  RemoveLabelAt(d, 1);
  EXPECT_EQ(d.LabelCount, 2);
  EXPECT_EQ(d.Labels[1].Text, "b");
  EXPECT_EQ(d.Labels[2].Text, "c");
  EXPECT_EQ(d.Labels[3].Text, "");
}

TEST(Groups, TooSmallGroupIsNotAdded) {
  Drawing d = MakeBlankDrawing();
  // A group of one member is refused, and 0 means nothing was added. Two members is the smallest
  // group accepted, and it goes to index 1.
  EXPECT_EQ(AddGroup(d, Group({2})), 0);
  EXPECT_EQ(d.GroupCount, 0);
  EXPECT_EQ(AddGroup(d, Group({2, 3})), 1);
}

TEST(Groups, RemovingAMemberDissolvesEveryGroupLeftTooSmall) {
  Drawing d = MakeBlankDrawing();
  AddGroup(d, Group({4, 9}));
  AddGroup(d, Group({9, 5}));
  AddGroup(d, Group({2, 3, 9, 9, 6}));
  // {4,9} and {9,5} drop to one member each and are dissolved. {2,3,9,9,6} loses only its first 9,
  // which leaves one group of four.
  RemoveGroupMember(d, 9);
  ASSERT_EQ(d.GroupCount, 1);
  EXPECT_EQ(d.Groups[1].MemberCount, 4);
  const std::vector<std::int16_t> left(d.Groups[1].Members.begin() + 1,
                                       d.Groups[1].Members.begin() + 5);
  EXPECT_EQ(left, (std::vector<std::int16_t>{2, 3, 9, 6})) << "only the first 9 goes";
}

TEST(Groups, PurgeDropsMembersThatNameNothing) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, BlankShape());  // id 2
  AddShape(d, BlankShape());  // id 3
  AddLabel(d, Label("l"));    // id 2
  // Members 2 and 3 name shapes and 10002 names the label. 10003, 0 and 7 name nothing and are
  // dropped, which leaves three members. {3,8} loses 8, falls below two members and goes.
  AddGroup(d, Group({2, 3, 10002, 10003, 0, 7}));
  AddGroup(d, Group({3, 8}));
  PurgeGroups(d);
  ASSERT_EQ(d.GroupCount, 1);
  EXPECT_EQ(d.Groups[1].MemberCount, 3);
  EXPECT_EQ(d.Groups[1].Members[3], 10002);
}

TEST(Groups, DeleteGroupMembersRemovesShapesAndLabelsThroughTheRemover) {
  Drawing d = MakeBlankDrawing();
  for (int i = 0; i < 3; ++i) AddShape(d, BlankShape());  // ids 2, 3, 4
  AddLabel(d, Label("gone"));
  AddLabel(d, Label("stays"));
  AddGroup(d, Group({2, 4, 10002, 77}));
  std::vector<int> removedIds;
  // The remover is called for each shape member and must read the id before removing, because
  // RemoveShapeAt shifts later shapes down. Label member 10002 is removed without the callback. 77
  // names nothing, and the emptied group is dissolved.
  DeleteGroupMembers(d, d.Groups[1], [&](Drawing& drawing, int index) {
    removedIds.push_back(drawing.Shapes[index].Id);
    RemoveShapeAt(drawing, index);
  });
  EXPECT_EQ(removedIds, (std::vector<int>{2, 4}));
  ASSERT_EQ(d.ShapeCount, 1);
  EXPECT_EQ(d.Shapes[1].Id, 3);
  ASSERT_EQ(d.LabelCount, 1);
  EXPECT_EQ(d.Labels[1].Text, "stays");
  EXPECT_EQ(d.GroupCount, 0);
}

TEST(PasteDrawing, GivesFreshIdsAndGroupsThePastedItems) {
  Drawing piece = MakeBlankDrawing();
  AddShape(piece, BlankShape());
  AddShape(piece, BlankShape());
  AddLabel(piece, Label("p"));
  AddGroup(piece, Group({2, 3, 10002}));
  piece.Shapes[1].Vertices = {Vertex{}, Vertex{"A", 1.5f, 2.5f, 0, 0}};

  Drawing d = MakeBlankDrawing();
  AppendShape(d, WithId(6));
  AddLabel(d, Label("own"));
  // The target already holds shape id 6 and label id 2. The pasted shapes therefore become 7 and
  // 8, and the pasted label becomes 3. Group members are remapped to match: 2 to 7, 3 to 8, and
  // 10002 to 10003.
  PasteDrawing(d, piece);
  ASSERT_EQ(d.ShapeCount, 3);
  EXPECT_EQ(d.Shapes[2].Id, 7);
  EXPECT_EQ(d.Shapes[3].Id, 8);
  EXPECT_EQ(d.Shapes[2].Vertices, piece.Shapes[1].Vertices);
  ASSERT_EQ(d.LabelCount, 2);
  EXPECT_EQ(d.Labels[2].Id, 3);
  ASSERT_EQ(d.GroupCount, 1);
  EXPECT_EQ(d.Groups[1].Members, (std::vector<std::int16_t>{0, 7, 8, 10003}));

  Drawing ungrouped = piece;
  ungrouped.GroupCount = 0;
  Drawing e = MakeBlankDrawing();
  PasteDrawing(e, ungrouped);
  EXPECT_EQ(e.GroupCount, 0);
}

// Each case damages one count of a valid drawing. CheckCounts must name that field in its error,
// and FitCounts must then cut the counts back until the check passes again.
TEST(Counts, CheckNamesTheFirstCountBeyondItsArrayAndFitCutsItDown) {
  const struct {
    const char* what;
    void (*damage)(Drawing&);
    const char* field;
  } cases[] = {
      {"shape count", [](Drawing& d) { d.ShapeCount = 3; }, "ShapeCount: count 3"},
      {"negative", [](Drawing& d) { d.LabelCount = -1; }, "LabelCount: negative count -1"},
      {"vertex count", [](Drawing& d) { d.Shapes[1].VertexCount = 4; },
       "Shapes[1].VertexCount: count 4 but only 3 elements stored"},
      {"member count", [](Drawing& d) { d.Groups[1].MemberCount = 9; },
       "Groups[1].MemberCount: count 9"},
      {"absent array", [](Drawing& d) { d.Groups.clear(); }, "GroupCount: count 1 but only 0"},
  };
  for (const auto& c : cases) {
    Drawing d = MakeBlankDrawing();
    // Three stored vertices are element 0 plus two, so VertexCount 2 fits and 4 does not.
    Shape line;
    line.Vertices.resize(3);
    line.VertexCount = 2;
    AddShape(d, line);
    AddShape(d, line);
    AddGroup(d, Group({2, 3}));
    // Asserting a clean start ensures that each error comes from the damage alone.
    ASSERT_TRUE(CheckCounts(d).Ok());
    c.damage(d);
    const Status check = CheckCounts(d);
    EXPECT_NE(check.Error().find(c.field), std::string::npos) << c.what << ": " << check.Error();
    FitCounts(d);
    EXPECT_TRUE(CheckCounts(d).Ok()) << c.what << ": " << CheckCounts(d).Error();
  }
}

// A shape claiming 40 vertices with only 3 stored enters with 2, whether it is pasted or appended.
// A group claiming 7 members with 2 stored enters with 2. A group storing a single member is
// refused.
TEST(Counts, ShapesAndGroupsEnterWithFittingCounts) {
  Drawing piece = MakeBlankDrawing();
  Shape overclaimed;
  overclaimed.Vertices.resize(3);
  overclaimed.VertexCount = 40;
  piece.Shapes.push_back(overclaimed);
  piece.ShapeCount = 1;

  Drawing d = MakeBlankDrawing();
  PasteDrawing(d, piece);
  ASSERT_EQ(d.ShapeCount, 1);
  EXPECT_EQ(d.Shapes[1].VertexCount, 2);
  EXPECT_EQ(d.Shapes[AppendShape(d, overclaimed)].VertexCount, 2);

  ShapeGroup group = Group({2, 3});
  group.MemberCount = 7;
  ASSERT_EQ(AddGroup(d, group), 1);
  EXPECT_EQ(d.Groups[1].MemberCount, 2);
  group.Members.resize(2);  // one member left, however many are claimed
  EXPECT_EQ(AddGroup(d, group), 0);
  EXPECT_TRUE(CheckCounts(d).Ok());
  // ShapeAtIndex gives a pointer only for live items 1..ShapeCount. It gives nullptr for element 0
  // and for anything above the count.
  EXPECT_EQ(ShapeAtIndex(d, 1), &d.Shapes[1]);
  EXPECT_EQ(ShapeAtIndex(d, 3), nullptr);
  EXPECT_EQ(ShapeAtIndex(d, 0), nullptr);
}

// Editing a copy's vertex must leave the original untouched, so vertex arrays are not shared
// between copies.
TEST(Drawing, CopiesShareNothing) {
  Drawing a = MakeBlankDrawing();
  Shape s;
  s.Vertices = {Vertex{}, Vertex{"P", 1, 1, 0, 0}};
  AddShape(a, s);
  Drawing b = a;
  b.Shapes[1].Vertices[1].X = 5;
  b.Shapes[1].Vertices[1].Name = "Q";
  EXPECT_EQ(a.Shapes[1].Vertices[1].X, 1);
  EXPECT_EQ(a.Shapes[1].Vertices[1].Name, "P");
}

}  // namespace
}  // namespace vz
