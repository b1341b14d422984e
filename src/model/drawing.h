// The in-memory pattern: plain value records copied deeply on assignment.
//
// Every array is indexed 0..count. Element 0 carries no item, except that
// Shape::Vertices[0] is the shape's header vertex (link descriptor, rotation
// centre, lock flag). An array may hold more elements than count + 1; only the
// counts say how many items there are. An empty vector stands for an array
// that is absent in the file (dimension count 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/result.h"
#include "model/style_codes.h"

namespace vz {

enum ShapeKind : std::int16_t {
  kPolygon = 0,
  kPolyline = 1,
  kCuboid = 2,
  kCylinder = 3,
  kRegular = 5,  // regular polygon, or a circle of 36 or 72 points
  kSector = 6,
  kPictureMarker = 8,  // only inside pattern files
  kVideoMarker = 9,    // only inside pattern files
  kMirrorOffset = 10,
  kRotationOffset = 20,
};

// A polyline and its mirror images and rotation copies: open figures, whose
// closing edge is neither drawn nor hit.
inline bool IsPolylineKind(int kind) {
  return kind == kPolyline || kind == kPolyline + kMirrorOffset ||
         kind == kPolyline + kRotationOffset;
}

struct Vertex {
  std::string Name;
  float X = 0;
  float Y = 0;
  std::int16_t Mark = 0;
  std::int16_t Aux = 0;

  bool operator==(const Vertex&) const = default;
};

// Vertex.Mark of a vertex drawn with its mark (a double click toggles them).
inline constexpr std::int16_t kVertexMarked = 3;

struct Shape {
  std::int16_t Id = 0;
  std::int16_t VertexCount = 0;
  std::int16_t Kind = 0;
  std::vector<Vertex> Vertices;  // [0] = header vertex, 1..VertexCount = points
  Color FillColor = 0;
  std::int16_t FillStyle = 0;
  std::int16_t LineStyle = 0;
  Color LineColor = 0;
  std::int16_t LineWidth = 0;

  bool operator==(const Shape&) const = default;
};

struct TextLabel {
  std::int16_t FontSize = 0;  // points; the label is FontSize / 20 units high
  float Width = 0;
  std::int32_t Color = 0;  // 0x00BBGGRR
  float Top = 0;
  float Left = 0;
  std::string Text;
  std::int16_t Id = 0;

  bool operator==(const TextLabel&) const = default;
};

// Group members name a shape by its id and a text label by its id + 10000;
// any value above 9999 is a label.
inline constexpr int kLabelIdOffset = 10000;
inline bool IsLabelMember(int member) { return member >= kLabelIdOffset; }
inline int LabelIdOf(int member) { return member - kLabelIdOffset; }
inline std::int16_t LabelMember(int labelId) {
  return static_cast<std::int16_t>(labelId + kLabelIdOffset);
}

struct ShapeGroup {
  std::int16_t MemberCount = 0;
  std::int16_t Reserved = 0;
  std::vector<std::int16_t> Members;  // shape ids, or label id + 10000

  bool operator==(const ShapeGroup&) const = default;
};

struct Segment {
  Vertex From;
  Vertex To;

  bool operator==(const Segment&) const = default;
};

struct Drawing {
  std::int16_t PieceMark = 0;
  std::int16_t ShapeCount = 0;
  std::vector<Shape> Shapes;
  std::int16_t GroupCount = 0;
  std::vector<ShapeGroup> Groups;
  std::int16_t LabelCount = 0;
  std::vector<TextLabel> Labels;
  Color BackColor = 0;
  std::string ActionLog;
  std::string NoteText;
  std::string MusicName;

  bool operator==(const Drawing&) const = default;
};

// Nothing of it is drawn: no outline and no fill.
inline bool IsInvisible(const Shape& shape) {
  return shape.LineStyle == kLineInvisible && shape.FillStyle == kFillNone;
}

// The all-zero shape: no vertices, every number 0.
Shape BlankShape();

// The empty template: counts 0, each array holding only element 0, white
// background, MusicName "None".
Drawing MakeBlankDrawing();

// Counts. Every count names the items 1..count of its array, and the array
// stores them. That is made to hold once, where a record enters the program:
// the file and JSON readers refuse a record that breaks it (CheckCounts), and
// adding or pasting a shape or group fits its counts (FitCounts); the
// operations below keep it. Callers reach the items through ItemCount,
// PointCount and ShapeAtIndex, which stay inside the arrays even should a
// record in memory disagree.

// The number of items of an array with the given count.
template <class T>
int ItemCount(int count, const std::vector<T>& items) {
  const int stored = static_cast<int>(items.size()) - 1;
  return count < 0 ? 0 : (count < stored ? count : (stored < 0 ? 0 : stored));
}

// The points 1..PointCount of a shape.
inline int PointCount(const Shape& shape) { return ItemCount(shape.VertexCount, shape.Vertices); }

// The shape at a 1-based index; null outside 1..ShapeCount.
Shape* ShapeAtIndex(Drawing& drawing, int index);
const Shape* ShapeAtIndex(const Drawing& drawing, int index);

// Cuts every count down to what its array stores (a negative count becomes 0).
void FitCounts(Shape& shape);
void FitCounts(ShapeGroup& group);
void FitCounts(Drawing& drawing);

// The first count that names items its array does not store, as
// "Shapes[3].VertexCount: count 9 but only 5 elements stored (element 0
// included)"; success when every count fits.
Status CheckCounts(const Drawing& drawing);

// Operations on a drawing. Indices are 1-based positions in the arrays, ids
// the Id fields; 0 answers "none". Nothing here reports an error: an index out
// of range leaves the drawing unchanged.

// The largest id (at least 1) plus 1, so a removed top id is handed out again.
std::int16_t NextShapeId(const Drawing& drawing);
std::int16_t NextLabelId(const Drawing& drawing);

// Give the item a fresh id and append it; answers the new index, or 0 when
// the count is already at its 16-bit limit. A shape's counts are fitted.
int AddShape(Drawing& drawing, Shape shape);
int AddLabel(Drawing& drawing, TextLabel label);
// Appends the group with its count fitted, members unchecked; a group of
// fewer than 2 members is not added (0).
int AddGroup(Drawing& drawing, ShapeGroup group);
// Appends the shape keeping its id (cut pieces, file markers).
int AppendShape(Drawing& drawing, Shape shape);

// The highest index whose id matches; 0 when none, and always 0 for id 0.
int FindShape(const Drawing& drawing, int id);
int FindLabel(const Drawing& drawing, int id);

// Group members are left alone; index outside 1..ShapeCount changes nothing.
void RemoveShapeAt(Drawing& drawing, int index);
void RemoveLabelAt(Drawing& drawing, int index);

// Removes the first occurrence of the value from every group, then dissolves
// the groups left with fewer than 2 members.
void RemoveGroupMember(Drawing& drawing, int member);
// Drops every member whose shape or label no longer exists.
void PurgeGroups(Drawing& drawing);

// How DeleteGroupMembers takes a shape away. Shapes linked to the removed one
// (mirror images, rotation copies) should go with it; until the linked-shape
// removal is plugged in, RemoveShapeAt is used.
using ShapeRemover = std::function<void(Drawing& drawing, int index)>;

// Deletes every shape and label the group names, then purges the groups.
// The group is taken by value: it usually lives in drawing.Groups itself.
void DeleteGroupMembers(Drawing& drawing, ShapeGroup group,
                        const ShapeRemover& removeShape = RemoveShapeAt);

// Adds the piece's shapes and labels with fresh ids, keeping their places;
// when the piece holds a group, the pasted items form one new group.
void PasteDrawing(Drawing& drawing, const Drawing& piece);

}  // namespace vz
