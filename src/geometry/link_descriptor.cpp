// Reading and writing the link texts of header vertices.
#include "geometry/link_descriptor.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vz {
namespace {

// Gives HeaderName a string to refer to for a shape with no vertices, so the reference it returns
// outlives the call.
const std::string kNoName;

const std::string& HeaderName(const Shape& shape) {
  return shape.Vertices.empty() ? kNoName : shape.Vertices[0].Name;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Trims only spaces and tabs from both ends. The view points into the caller's text, so that text
// must outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// Zero, minus zero and NaN all give " 0". %.7g keeps at most seven significant digits and switches
// to exponent form for large or tiny values, e.g. 1e8 gives " 1e+08".
std::string LinkNumber(double value) {
  if (value == 0 || std::isnan(value)) return " 0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  std::string text = buffer;
  return value < 0 ? text : " " + text;
}

std::optional<std::int16_t> ToId(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // default mode: halves to even
  // The range is checked after rounding: 32767.4 becomes 32767 and is kept, while 32767.6 becomes
  // 32768 and is rejected.
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

// Lower-casing lets "OUT-" be found as well, and the list comes back lower-cased and trimmed.
std::string OutList(const Shape& shape) {
  std::string name(Trim(HeaderName(shape)));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto at = name.find("out-");
  return at == std::string::npos ? std::string() : name.substr(at + 4);
}

std::string InDescriptor(const Shape& shape) {
  std::string_view name = HeaderName(shape);
  // Cutting at "out-" first means an "in-" is searched for only in the part before the out-list.
  if (const auto out = name.find("out-"); out != std::string_view::npos) name = name.substr(0, out);
  const auto at = name.find("in-");
  return at == std::string_view::npos ? std::string() : std::string(name.substr(at + 3));
}

// Each id needs its trailing comma: " 5, 7," gives {5, 7}, while " 5, 7" gives only {5}.
std::vector<std::int16_t> OutListIds(std::string_view outList) {
  std::vector<std::int16_t> ids;
  while (!outList.empty()) {
    const auto comma = outList.find(',');
    if (comma == std::string_view::npos) break;
    const auto id = ToId(ReadLenientNumber(outList.substr(0, comma)));
    if (!id) break;
    ids.push_back(*id);
    outList.remove_prefix(comma + 1);
  }
  return ids;
}

// The kind is the trimmed text before the first comma, and with no comma the whole text is the
// kind. Example: "symmetl, 3, 2, 1," gives kind "symmetl" and numbers {3, 2, 1}; the loop stops
// once only blanks remain.
InLink ParseInDescriptor(std::string_view inDescriptor) {
  InLink link;
  const auto comma = inDescriptor.find(',');
  link.Kind = std::string(Trim(inDescriptor.substr(0, comma)));
  if (comma == std::string_view::npos) return link;
  std::string_view rest = inDescriptor.substr(comma + 1);
  while (!Trim(rest).empty()) {
    const auto next = rest.find(',');
    link.Numbers.push_back(ReadLenientNumber(rest.substr(0, next)));
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  return link;
}

// Every field ends in a comma, in the order source, axis shape, axis edge, which ParseInDescriptor
// reads back.
std::string MirrorInPart(int sourceId, int axisShapeId, int axisEdge) {
  return "in-" + std::string(kMirrorLink) + "," + LinkNumber(sourceId) + "," +
         LinkNumber(axisShapeId) + "," + LinkNumber(axisEdge) + ",";
}

std::string RotationInPart(int sourceId, float centreRef, float centrePoint, float degrees) {
  return "in-" + std::string(kRotationLink) + "," + LinkNumber(sourceId) + "," +
         LinkNumber(centreRef) + "," + LinkNumber(centrePoint) + "," + LinkNumber(degrees) + ",";
}

// A shape without vertices gets a header first. "out-" is appended after any in-part, which keeps
// InDescriptor's cut working. Ids are not checked for duplicates, so adding the same id twice
// lists it twice.
void AddDependent(Shape& shape, int dependentId) {
  if (shape.Vertices.empty()) shape.Vertices.resize(1);
  std::string& name = shape.Vertices[0].Name;
  if (name.find("out-") == std::string::npos) name += "out-";
  name += LinkNumber(dependentId) + ",";
}

void AddDependent(Drawing& drawing, int shapeIndex, int dependentId) {
  // Both the stored count and the vector size are checked before indexing.
  if (shapeIndex < 1 || shapeIndex > drawing.ShapeCount ||
      shapeIndex >= static_cast<int>(drawing.Shapes.size()))
    return;
  AddDependent(drawing.Shapes[shapeIndex], dependentId);
}

}  // namespace vz
