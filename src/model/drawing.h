// The in-memory pattern: plain value records copied deeply on assignment.
//
// Every array is indexed 0..count. Element 0 carries no item, except that
// Shape::Vertices[0] is the shape's header vertex (link descriptor, rotation
// centre, lock flag). An array may hold more elements than count + 1; only the
// counts say how many items there are. An empty vector stands for an array
// that is absent in the file (dimension count 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vz {

// 0x00BBGGRR, red in the lowest byte.
using Color = std::int32_t;

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr int kLabelIdOffset = 10000;  // label ids inside group members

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

struct Vertex {
  std::string Name;
  float X = 0;
  float Y = 0;
  std::int16_t Mark = 0;
  std::int16_t Aux = 0;

  bool operator==(const Vertex&) const = default;
};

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

// The all-zero shape: no vertices, every number 0.
Shape BlankShape();

// The empty template: counts 0, each array holding only element 0, white
// background, MusicName "None".
Drawing MakeBlankDrawing();

}  // namespace vz
