// The link texts kept in a shape's header vertex: how the shape is derived
// ("in-" part) and which shapes are derived from it ("out-" part). Links have
// no record of their own, so files, undo and the piece library carry them
// for free; this file is the only place that reads or writes that text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing.h"
#include "model/lenient_number.h"

namespace vz {

inline constexpr std::string_view kMirrorLink = "symmetl";
inline constexpr std::string_view kRotationLink = "rotps";

// A number as the display conversion writes it: a blank before a non-negative
// value, a minus sign before a negative one, the shortest float form without
// trailing zeros (" 5", "-1", " 51.42857").
std::string LinkNumber(double value);

// The text after the first "out-" of the trimmed, lower-cased header name;
// empty when there is none.
std::string OutList(const Shape& shape);

// The text after the first "in-" of the header name cut before any "out-";
// empty when there is none.
std::string InDescriptor(const Shape& shape);

// The dependent ids of an out-list text, in list order. Reading stops at a
// field without its terminating comma or at a number that does not fit an id,
// so a damaged list yields its readable front.
std::vector<std::int16_t> OutListIds(std::string_view outList);

// An in-descriptor split into its link kind and numbers. The last number may
// lack its comma; it is then read to the end of the text.
struct InLink {
  std::string Kind;             // "symmetl", "rotps" or whatever was stored
  std::vector<double> Numbers;  // empty fields read as 0
};
InLink ParseInDescriptor(std::string_view inDescriptor);

// Nearest 16-bit integer, halves to even; nothing when out of range.
std::optional<std::int16_t> ToId(double value);

std::string MirrorInPart(int sourceId, int axisShapeId, int axisEdge);
std::string RotationInPart(int sourceId, float centreRef, float centrePoint, float degrees);

// Appends dependent `dependentId` to the out-list of `shape`, starting the
// out-part when the name holds none yet.
void AddDependent(Shape& shape, int dependentId);

// The same on a shape of a drawing, by 1-based index; an index outside the
// drawing changes nothing.
void AddDependent(Drawing& drawing, int shapeIndex, int dependentId);

}  // namespace vz
