/*
 * Edits a Drawing while keeping each count naming items 1..count of its array. Adding stores the
 * item at count + 1 and raises the count; removing slides later items down and lowers the count.
 * Groups refer to items by id rather than index: RemoveGroupMember drops one value and dissolves
 * groups left under two members, PurgeGroups repeats that for every member naming nothing, and
 * DeleteGroupMembers and PasteDrawing are built on these. Every loop bound goes through ItemCount,
 * so a record whose count disagrees with its array is never read past its end.
 */
#include "model/drawing.h"

#include <limits>
#include <utility>

namespace vz {
namespace {

// Counts are stored as int16, so 32767 items is the most an array can hold.
constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();

// Stores the value as element `index`, growing the array when it is shorter.
// Element 0 is created on the way, so an absent array becomes a proper one.
template <class T>
void StoreAt(std::vector<T>& items, int index, T value) {
  // New elements are value-initialised: an empty vector stored at index 1 grows to size 2 with a
  // blank element 0.
  if (static_cast<int>(items.size()) <= index) items.resize(index + 1);
  items[index] = std::move(value);
}

// Moves elements index+1..count one place down, as removal does. The old
// last element keeps a copy of the last item, as files written by earlier
// versions show, rather than some moved-from state.
template <class T>
void CloseGap(std::vector<T>& items, int index, int count) {
  // With items [0, a, b, c], index 1 and count 3, the result is [0, b, c, c]. When index equals
  // count nothing moves and the last item stays in place.
  for (int i = index; i < count; ++i) items[i] = std::move(items[i + 1]);
  if (index < count) items[count] = items[count - 1];
}

template <class Item>
std::int16_t NextId(const std::vector<Item>& items, int count) {
  // Starting at 1 makes the first id of an empty array 2; ids 4 and 7 give 8.
  int m = 1;
  for (int i = 1; i <= ItemCount(count, items); ++i) {
    if (items[i].Id > m) m = items[i].Id;
  }
  return static_cast<std::int16_t>(m + 1);
}

template <class Item>
int FindById(const std::vector<Item>& items, int count, int id) {
  // Later matches overwrite earlier ones, so the highest index with that id wins.
  int found = 0;
  for (int i = 1; i <= ItemCount(count, items); ++i) {
    if (items[i].Id == id) found = i;
  }
  return found;
}

}  // namespace

Shape BlankShape() { return Shape{}; }

Drawing MakeBlankDrawing() {
  Drawing d;
  d.Shapes.assign(1, BlankShape());
  d.Groups.assign(1, ShapeGroup{});
  d.Labels.assign(1, TextLabel{});
  d.BackColor = kWhite;
  d.MusicName = "None";
  return d;
}

std::int16_t NextShapeId(const Drawing& drawing) {
  return NextId(drawing.Shapes, drawing.ShapeCount);
}

std::int16_t NextLabelId(const Drawing& drawing) {
  return NextId(drawing.Labels, drawing.LabelCount);
}

Shape* ShapeAtIndex(Drawing& drawing, int index) {
  // ItemCount bounds the index by both the count and the vector, so an index past either gives
  // null.
  if (index < 1 || index > ItemCount(drawing.ShapeCount, drawing.Shapes)) return nullptr;
  return &drawing.Shapes[index];
}

const Shape* ShapeAtIndex(const Drawing& drawing, int index) {
  // Reuses the mutable overload; the caller only receives a const pointer.
  return ShapeAtIndex(const_cast<Drawing&>(drawing), index);
}

void FitCounts(Shape& shape) {
  shape.VertexCount = static_cast<std::int16_t>(PointCount(shape));
}

void FitCounts(ShapeGroup& group) {
  group.MemberCount = static_cast<std::int16_t>(ItemCount(group.MemberCount, group.Members));
}

void FitCounts(Drawing& drawing) {
  drawing.ShapeCount = static_cast<std::int16_t>(ItemCount(drawing.ShapeCount, drawing.Shapes));
  drawing.GroupCount = static_cast<std::int16_t>(ItemCount(drawing.GroupCount, drawing.Groups));
  drawing.LabelCount = static_cast<std::int16_t>(ItemCount(drawing.LabelCount, drawing.Labels));
  // Every stored element is fitted, including element 0 and any beyond the count.
  for (Shape& shape : drawing.Shapes) FitCounts(shape);
  for (ShapeGroup& group : drawing.Groups) FitCounts(group);
}

namespace {

// Empty when the count fits, else why not, naming the field.
template <class T>
std::string CountMismatch(int count, const std::vector<T>& items, const std::string& field) {
  // A count of 0 always fits, even against an empty array.
  if (count < 0) return field + ": negative count " + std::to_string(count);
  if (count > 0 && static_cast<std::size_t>(count) >= items.size()) {
    return field + ": count " + std::to_string(count) + " but only " +
           std::to_string(items.size()) + " elements stored (element 0 included)";
  }
  return {};
}

}  // namespace

Status CheckCounts(const Drawing& d) {
  std::string why = CountMismatch(d.ShapeCount, d.Shapes, "ShapeCount");
  // Every stored shape is checked, not only those within ShapeCount.
  for (std::size_t i = 0; why.empty() && i < d.Shapes.size(); ++i) {
    why = CountMismatch(d.Shapes[i].VertexCount, d.Shapes[i].Vertices,
                        "Shapes[" + std::to_string(i) + "].VertexCount");
  }
  if (why.empty()) why = CountMismatch(d.GroupCount, d.Groups, "GroupCount");
  for (std::size_t i = 0; why.empty() && i < d.Groups.size(); ++i) {
    why = CountMismatch(d.Groups[i].MemberCount, d.Groups[i].Members,
                        "Groups[" + std::to_string(i) + "].MemberCount");
  }
  if (why.empty()) why = CountMismatch(d.LabelCount, d.Labels, "LabelCount");
  return why.empty() ? Status() : Status::Failure(why);
}

int AppendShape(Drawing& drawing, Shape shape) {
  const int count = ItemCount(drawing.ShapeCount, drawing.Shapes);
  // The limit is tested before anything is stored, so a refused shape leaves the drawing
  // unchanged.
  if (count >= kMaxCount) return 0;
  FitCounts(shape);
  StoreAt(drawing.Shapes, count + 1, std::move(shape));
  drawing.ShapeCount = static_cast<std::int16_t>(count + 1);
  return count + 1;
}

int AddShape(Drawing& drawing, Shape shape) {
  // The id is drawn before AppendShape may refuse; on refusal it simply goes unused.
  shape.Id = NextShapeId(drawing);
  return AppendShape(drawing, std::move(shape));
}

int AddLabel(Drawing& drawing, TextLabel label) {
  const int count = ItemCount(drawing.LabelCount, drawing.Labels);
  if (count >= kMaxCount) return 0;
  label.Id = NextLabelId(drawing);
  StoreAt(drawing.Labels, count + 1, std::move(label));
  drawing.LabelCount = static_cast<std::int16_t>(count + 1);
  return count + 1;
}

int AddGroup(Drawing& drawing, ShapeGroup group) {
  FitCounts(group);
  // Fitting comes first: a group claiming 3 members but storing only 1 is refused.
  if (group.MemberCount < 2) return 0;
  const int count = ItemCount(drawing.GroupCount, drawing.Groups);
  if (count >= kMaxCount) return 0;
  StoreAt(drawing.Groups, count + 1, std::move(group));
  drawing.GroupCount = static_cast<std::int16_t>(count + 1);
  return count + 1;
}

int FindShape(const Drawing& drawing, int id) {
  if (id == 0) return 0;
  return FindById(drawing.Shapes, drawing.ShapeCount, id);
}

int FindLabel(const Drawing& drawing, int id) {
  return FindById(drawing.Labels, drawing.LabelCount, id);
}

void RemoveShapeAt(Drawing& drawing, int index) {
  const int count = ItemCount(drawing.ShapeCount, drawing.Shapes);
  if (index < 1 || index > count) return;
  CloseGap(drawing.Shapes, index, count);
  drawing.ShapeCount = static_cast<std::int16_t>(count - 1);
}

void RemoveLabelAt(Drawing& drawing, int index) {
  const int count = ItemCount(drawing.LabelCount, drawing.Labels);
  // An index beyond the labels would otherwise still drop the last one.
  if (index < 1 || index > count) return;
  CloseGap(drawing.Labels, index, count);
  // The copy CloseGap left in the old last slot loses its text.
  drawing.Labels[count].Text.clear();
  drawing.LabelCount = static_cast<std::int16_t>(count - 1);
}

void RemoveGroupMember(Drawing& drawing, int member) {
  int groups = ItemCount(drawing.GroupCount, drawing.Groups);
  // Only the first occurrence of the value is removed from each group.
  for (int g = 1; g <= groups; ++g) {
    ShapeGroup& group = drawing.Groups[g];
    const int members = ItemCount(group.MemberCount, group.Members);
    for (int m = 1; m <= members; ++m) {
      if (group.Members[m] != member) continue;
      CloseGap(group.Members, m, members);
      group.MemberCount = static_cast<std::int16_t>(members - 1);
      break;
    }
  }
  // g is not advanced after a removal, because the next group has slid into place g.
  for (int g = 1; g <= groups;) {
    if (ItemCount(drawing.Groups[g].MemberCount, drawing.Groups[g].Members) >= 2) {
      ++g;
      continue;
    }
    CloseGap(drawing.Groups, g, groups);
    --groups;
  }
  drawing.GroupCount = static_cast<std::int16_t>(groups);
}

namespace {

bool MemberExists(const Drawing& drawing, int member) {
  // Member 0 is not a label and FindShape never finds id 0, so a 0 member always counts as stale.
  return IsLabelMember(member) ? FindLabel(drawing, LabelIdOf(member)) != 0
                       : FindShape(drawing, member) != 0;
}

// The first member of any group that names nothing, or 0 when all are sound.
// A stale member can itself be 0 (FindShape never finds id 0), hence the flag.
bool FindStaleMember(const Drawing& drawing, int& stale) {
  for (int g = 1; g <= ItemCount(drawing.GroupCount, drawing.Groups); ++g) {
    const ShapeGroup& group = drawing.Groups[g];
    for (int m = 1; m <= ItemCount(group.MemberCount, group.Members); ++m) {
      if (!MemberExists(drawing, group.Members[m])) {
        stale = group.Members[m];
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void PurgeGroups(Drawing& drawing) {
  // Each removal shrinks some group by one member, so this ends.
  int stale = 0;
  while (FindStaleMember(drawing, stale)) RemoveGroupMember(drawing, stale);
}

void DeleteGroupMembers(Drawing& drawing, ShapeGroup group, const ShapeRemover& removeShape) {
  // The group is a copy, so removals that shift or dissolve drawing.Groups do not disturb this
  // loop; the groups are purged once at the end.
  for (int m = 1; m <= ItemCount(group.MemberCount, group.Members); ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member)) {
      const int index = FindLabel(drawing, LabelIdOf(member));
      if (index != 0) RemoveLabelAt(drawing, index);
    } else {
      const int index = FindShape(drawing, member);
      if (index != 0) removeShape(drawing, index);
    }
  }
  PurgeGroups(drawing);
}

void PasteDrawing(Drawing& drawing, const Drawing& piece) {
  ShapeGroup pasted;
  // Element 0 of the new member array carries no member.
  pasted.Members.push_back(0);
  for (int i = 1; i <= ItemCount(piece.ShapeCount, piece.Shapes); ++i) {
    // AddShape gives the shape a fresh id, and that new id is what the pasted group records;
    // shapes refused at the count limit are left out.
    const int index = AddShape(drawing, piece.Shapes[i]);
    if (index != 0) pasted.Members.push_back(drawing.Shapes[index].Id);
  }
  for (int i = 1; i <= ItemCount(piece.LabelCount, piece.Labels); ++i) {
    const int index = AddLabel(drawing, piece.Labels[i]);
    if (index != 0) {
      pasted.Members.push_back(LabelMember(drawing.Labels[index].Id));
    }
  }
  // AddGroup refuses fewer than 2 members, so a piece with a group that pastes only one item forms
  // no group.
  if (piece.GroupCount > 0) {
    // The member count leaves out element 0.
    pasted.MemberCount = static_cast<std::int16_t>(pasted.Members.size() - 1);
    AddGroup(drawing, std::move(pasted));
  }
}

}  // namespace vz
