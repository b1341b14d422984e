/*
 * Converts a pattern's drawing record to and from ordered JSON, and prints that JSON as indented
 * text. The writer functions build one object per record type, with keys in record order, empty
 * vectors as null and floats as FloatJson values. JsonReader walks the same keys in the same order
 * and keeps a dotted path for its single error message. JsonText prints the tree itself, so a
 * number that carries a float comes out as that float's shortest text. After reading, CheckCounts
 * must accept the counts before a drawing or pattern is returned.
 */
#include "app/pattern_json.h"

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/shape_metrics_json.h"

namespace vz::app {
namespace {

using Json = nlohmann::ordered_json;

// The one NaN bit pattern written as the bare string "NaN"; FloatJson writes every other NaN with
// its bits.
constexpr std::uint32_t kCanonicalNaN = 0x7FC00000;


template <class T, class F>
Json ArrayJson(const std::vector<T>& items, F&& toJson) {
  // An empty vector becomes null, which the reader takes as an absent array; the reader rejects
  // [], so writing and reading stay exact inverses.
  if (items.empty()) return nullptr;
  Json array = Json::array();
  for (const T& item : items) array.push_back(toJson(item));
  return array;
}

Json VertexJson(const Vertex& v) {
  return Json{{"Name", v.Name},
              {"X", FloatJson(v.X)},
              {"Y", FloatJson(v.Y)},
              {"Mark", v.Mark},
              {"Aux", v.Aux}};
}

Json ShapeJson(const Shape& s) {
  return Json{{"Id", s.Id},
              {"VertexCount", s.VertexCount},
              {"Kind", s.Kind},
              {"Vertices", ArrayJson(s.Vertices, VertexJson)},
              {"FillColor", s.FillColor},
              {"FillStyle", s.FillStyle},
              {"LineStyle", s.LineStyle},
              {"LineColor", s.LineColor},
              {"LineWidth", s.LineWidth}};
}

Json LabelJson(const TextLabel& l) {
  return Json{{"FontSize", l.FontSize},
              {"Width", FloatJson(l.Width)},
              {"Color", l.Color},
              {"Top", FloatJson(l.Top)},
              {"Left", FloatJson(l.Left)},
              {"Text", l.Text},
              {"Id", l.Id}};
}

Json GroupJson(const ShapeGroup& g) {
  return Json{{"MemberCount", g.MemberCount},
              {"Reserved", g.Reserved},
              {"Members", ArrayJson(g.Members, [](std::int16_t m) { return Json(m); })}};
}

// Reads the JSON side, remembering where it is for the error message.
class JsonReader {
 public:
  // Reads FormatVersion first and then the drawing; the first failure ends the read and leaves its
  // message in error_.
  bool Read(const Json& root, std::int16_t& version, Drawing& d) {
    if (!root.is_object()) return Fail("", "expected a JSON object");
    if (!Int(root, "FormatVersion", version)) return false;
    const Json* drawing = Field(root, "Drawing");
    if (drawing == nullptr) return false;
    return ReadDrawing(*drawing, "Drawing", d);
  }

  // The object `j` found at `where` ("Pieces[2].Drawing").
  bool ReadDrawing(const Json& j, const std::string& where, Drawing& d) {
    // path_ is cleared first so that a non-object is reported under `where` alone; after that,
    // every field error carries it as a prefix, e.g. "Drawing.ShapeCount: missing".
    path_.clear();
    if (!j.is_object()) return Fail(where.c_str(), "expected an object");
    path_ = where;
    // The && chain reads fields in record order and stops at the first failure, so only one error
    // is reported and the later fields keep the values they already had.
    return Int(j, "PieceMark", d.PieceMark) && Int(j, "ShapeCount", d.ShapeCount) &&
           Array(j, "Shapes", d.Shapes,
                 [this](const Json& e, Shape& s) { return ReadShape(e, s); }) &&
           Int(j, "GroupCount", d.GroupCount) &&
           Array(j, "Groups", d.Groups,
                 [this](const Json& e, ShapeGroup& g) { return ReadGroup(e, g); }) &&
           Int(j, "LabelCount", d.LabelCount) &&
           Array(j, "Labels", d.Labels,
                 [this](const Json& e, TextLabel& l) { return ReadLabel(e, l); }) &&
           Int(j, "BackColor", d.BackColor) && String(j, "ActionLog", d.ActionLog) &&
           String(j, "NoteText", d.NoteText) && String(j, "MusicName", d.MusicName);
  }

  const std::string& Error() const { return error_; }

 private:
  bool ReadShape(const Json& j, Shape& s) {
    return Object(j) && Int(j, "Id", s.Id) && Int(j, "VertexCount", s.VertexCount) &&
           Int(j, "Kind", s.Kind) &&
           Array(j, "Vertices", s.Vertices,
                 [this](const Json& e, Vertex& v) { return ReadVertex(e, v); }) &&
           Int(j, "FillColor", s.FillColor) && Int(j, "FillStyle", s.FillStyle) &&
           Int(j, "LineStyle", s.LineStyle) && Int(j, "LineColor", s.LineColor) &&
           Int(j, "LineWidth", s.LineWidth);
  }

  bool ReadVertex(const Json& j, Vertex& v) {
    return Object(j) && String(j, "Name", v.Name) && Float(j, "X", v.X) && Float(j, "Y", v.Y) &&
           Int(j, "Mark", v.Mark) && Int(j, "Aux", v.Aux);
  }

  bool ReadLabel(const Json& j, TextLabel& l) {
    return Object(j) && Int(j, "FontSize", l.FontSize) && Float(j, "Width", l.Width) &&
           Int(j, "Color", l.Color) && Float(j, "Top", l.Top) && Float(j, "Left", l.Left) &&
           String(j, "Text", l.Text) && Int(j, "Id", l.Id);
  }

  bool ReadGroup(const Json& j, ShapeGroup& g) {
    return Object(j) && Int(j, "MemberCount", g.MemberCount) && Int(j, "Reserved", g.Reserved) &&
           Array(j, "Members", g.Members,
                 [this](const Json& e, std::int16_t& m) { return IntValue(e, "", m); });
  }

  // Fail returns false, so the || turns a non-object into a failed read.
  bool Object(const Json& j) { return j.is_object() || Fail("", "expected an object"); }

  const Json* Field(const Json& j, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) {
      Fail(name, "missing");
      return nullptr;
    }
    return &*it;
  }

  template <class T>
  bool Int(const Json& j, const char* name, T& out) {
    const Json* value = Field(j, name);
    return value != nullptr && IntValue(*value, name, out);
  }

  template <class T>
  bool IntValue(const Json& value, const char* name, T& out) {
    const auto lowest = std::numeric_limits<T>::min();
    const auto highest = std::numeric_limits<T>::max();
    const std::string range =
        "expected an integer from " + std::to_string(lowest) + " to " + std::to_string(highest);
    // Unsigned values are compared without passing through int64, so values above the int64
    // maximum cannot wrap into range; for an int16 field, 40000 fails here.
    if (value.is_number_unsigned()) {
      const auto v = value.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(highest)) return Fail(name, range);
      out = static_cast<T>(v);
      return true;
    }
    // Floating-point numbers such as 2.0 fail here even when whole, as do strings and booleans.
    if (!value.is_number_integer()) return Fail(name, range);
    const auto v = value.get<std::int64_t>();
    if (v < lowest || v > highest) return Fail(name, range);
    out = static_cast<T>(v);
    return true;
  }

  bool Float(const Json& j, const char* name, float& out) {
    const Json* value = Field(j, name);
    if (value == nullptr) return false;
    if (value->is_number()) {
      // The shortest decimal of the largest float reads back as a double
      // slightly above it; only a value that rounds to infinity is too large.
      const double v = value->get<double>();
      const float narrowed = static_cast<float>(v);
      // A finite double such as 1e39 rounds to infinity and fails, while 3.4028235e38 rounds to
      // the largest float and is kept.
      if (std::isinf(narrowed) && std::isfinite(v)) {
        return Fail(name, "number too large for a 32-bit float");
      }
      out = narrowed;
      return true;
    }
    // Strings carry the values a JSON number cannot: the two infinities, "NaN", or "NaN:0x"
    // followed by hex bits as FloatJson writes them.
    if (value->is_string()) {
      const std::string& text = value->get_ref<const std::string&>();
      std::uint32_t bits = 0;
      if (text == "Infinity")
        bits = 0x7F800000;
      else if (text == "-Infinity")
        bits = 0xFF800000;
      else if (text == "NaN")
        bits = kCanonicalNaN;
      else if (std::sscanf(text.c_str(), "NaN:0x%8" SCNx32, &bits) != 1 ||
               !std::isnan(std::bit_cast<float>(bits))) {
        return Fail(name, "expected a number, \"Infinity\", \"-Infinity\" or \"NaN\"");
      }
      out = std::bit_cast<float>(bits);
      return true;
    }
    return Fail(name, "expected a number");
  }

  bool String(const Json& j, const char* name, std::string& out) {
    const Json* value = Field(j, name);
    if (value == nullptr) return false;
    if (!value->is_string()) return Fail(name, "expected a string");
    out = value->get<std::string>();
    return true;
  }

  template <class T, class F>
  bool Array(const Json& j, const char* name, std::vector<T>& items, F&& readElement) {
    const Json* value = Field(j, name);
    if (value == nullptr) return false;
    // Cleared before the null check, so null leaves the vector empty.
    items.clear();
    if (value->is_null()) return true;
    if (!value->is_array()) return Fail(name, "expected an array or null");
    // The writer never produces [], because it writes empty vectors as null, so [] is refused to
    // keep the round trip exact.
    if (value->empty()) {
      return Fail(name, "an array lists element 0 as well; an absent array is null");
    }
    // The outer path is saved so that each element's fields report as, e.g., "Shapes[2].Kind", and
    // later sibling fields report without the index once the loop ends.
    const std::string outer = path_;
    // Elements are default-constructed first, then filled in place by readElement.
    items.resize(value->size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      path_ = Join(outer, name) + "[" + std::to_string(i) + "]";
      if (!readElement((*value)[i], items[i])) return false;
    }
    path_ = outer;
    return true;
  }

  static std::string Join(const std::string& path, const char* name) {
    // An empty name adds nothing, which keeps the path unchanged for array elements and root-level
    // errors.
    if (*name == '\0') return path;
    return path.empty() ? name : path + "." + name;
  }

  bool Fail(const char* name, const std::string& why) {
    const std::string where = Join(path_, name);
    // With no path and no name, the message is the reason alone, e.g. "expected a JSON object" for
    // a root that is not an object.
    error_ = where.empty() ? why : where + ": " + why;
    return false;
  }

  // Dotted location of the object being read; Array rewrites it for each element.
  std::string path_;
  // Set by Fail; since every read stops on false, it holds the first failure.
  std::string error_;
};

// A double that is exactly the carrier of a float prints as that float's
// shortest text, which reads back as the same double: nothing is lost even
// for numbers that did not come from a float.
std::string NumberText(double value) {
  // Tries the float's shortest text first: FloatJson(0.1f) carries the double 0.1, which narrows
  // to 0.1f, prints as "0.1" and parses back to that same double, so "0.1" is kept.
  char text[64];
  char* end = nullptr;
  const auto narrow = static_cast<float>(value);
  double carrier = 0;
  if (std::isfinite(narrow)) {
    end = std::to_chars(text, text + sizeof text, narrow).ptr;
    std::from_chars(text, end, carrier);
  }
  // Any other double, such as 0.1000000001, prints with its own shortest double text. The sign
  // test also requires the carrier and the value to agree in sign, even where they compare equal
  // as -0.0 and 0.0 do.
  if (!std::isfinite(narrow) || carrier != value || std::signbit(carrier) != std::signbit(value)) {
    end = std::to_chars(text, text + sizeof text, value).ptr;
  }
  // A whole value such as 3 prints as "3" here and gains ".0" below.
  std::string result(text, end);
  // Keep it a float token so it reads back as one.
  if (result.find_first_of(".eE") == std::string::npos) result += ".0";
  return result;
}

void AppendJson(const Json& j, int depth, std::string& out) {
  // Indents two spaces per level; keys and non-float scalars are printed by the library's own
  // dump, so strings are escaped as usual.
  const auto indent = [&out](int level) { out.append(2 * static_cast<std::size_t>(level), ' '); };
  switch (j.type()) {
    case Json::value_t::object: {
      // Empty objects and arrays print on one line as {} and [].
      if (j.empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      bool first = true;
      for (const auto& [key, value] : j.items()) {
        if (!first) out += ",\n";
        first = false;
        indent(depth + 1);
        // The key is dumped as a JSON string, so quotes and control characters in it are escaped.
        out += Json(key).dump();
        out += ": ";
        AppendJson(value, depth + 1, out);
      }
      out += "\n";
      indent(depth);
      out += "}";
      return;
    }
    case Json::value_t::array: {
      if (j.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      for (std::size_t i = 0; i < j.size(); ++i) {
        if (i > 0) out += ",\n";
        indent(depth + 1);
        AppendJson(j[i], depth + 1, out);
      }
      out += "\n";
      indent(depth);
      out += "]";
      return;
    }
    // Only float numbers take this path; integers fall through to the default and print as the
    // library writes them.
    case Json::value_t::number_float: {
      const double value = j.get<double>();
      // JSON has no token for these; they only come from metrics.
      out += std::isfinite(value) ? NumberText(value) : "null";
      return;
    }
    default:
      out += j.dump();
  }
}

}  // namespace

// Finite values become JSON numbers; infinities and NaNs become strings that the reader's Float
// turns back into the same bits.
Json FloatJson(float value) {
  if (std::isfinite(value)) {
    // The shortest text that reads back as this float, carried as the double
    // nearest to it, which the JSON writer prints as that same short text.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double nearest = 0;
    // Parsing the float's shortest text as a double gives the carrier that NumberText recognises
    // and prints back as the same text: 0.1f yields the double 0.1, not the widened float.
    std::from_chars(text, end, nearest);
    return nearest;
  }
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  if (bits == kCanonicalNaN) return "NaN";
  char text[32];
  // Any other NaN keeps its exact bits as eight uppercase hex digits; the reader accepts either
  // letter case.
  std::snprintf(text, sizeof text, "NaN:0x%08" PRIX32, bits);
  return text;
}

std::string JsonText(const Json& json) {
  std::string out;
  AppendJson(json, 0, out);
  return out;
}

Json PatternToJson(std::int16_t version, const Drawing& d, bool withMetrics) {
  return Json{{"FormatVersion", version}, {"Drawing", DrawingToJson(d, withMetrics)}};
}

Result<Drawing> DrawingFromJson(const Json& json, const std::string& where) {
  JsonReader reader;
  Drawing drawing;
  // The reader builds its error path starting from `where`; a counts failure gets that prefix
  // added here instead.
  if (!reader.ReadDrawing(json, where, drawing)) return Status::Failure(reader.Error());
  if (const Status counts = CheckCounts(drawing); !counts.Ok())
    return Status::Failure(where + "." + counts.Error());
  return drawing;
}

Json DrawingToJson(const Drawing& d, bool withMetrics) {
  Json shapes = ArrayJson(d.Shapes, ShapeJson);
  if (withMetrics) {
    // Shapes are indexed from 1, so element 0 never gets Metrics; the upper bound comes from
    // ItemCount of the count and the stored array.
    for (int i = 1; i <= ItemCount(d.ShapeCount, d.Shapes); ++i) {
      shapes[i]["Metrics"] = ShapeMetricsJson(d.Shapes[i]);
    }
  }
  Json drawing{{"PieceMark", d.PieceMark},
               {"ShapeCount", d.ShapeCount},
               {"Shapes", std::move(shapes)},
               {"GroupCount", d.GroupCount},
               {"Groups", ArrayJson(d.Groups, GroupJson)},
               {"LabelCount", d.LabelCount},
               {"Labels", ArrayJson(d.Labels, LabelJson)},
               {"BackColor", d.BackColor},
               {"ActionLog", d.ActionLog},
               {"NoteText", d.NoteText},
               {"MusicName", d.MusicName}};
  return drawing;
}

Result<PatternBytes> PatternFromJson(const Json& json) {
  JsonReader reader;
  PatternBytes pattern;
  if (!reader.Read(json, pattern.Version, pattern.Record)) return Status::Failure(reader.Error());
  // A count must name stored items, as in a file, or nothing could rely on it.
  if (const Status counts = CheckCounts(pattern.Record); !counts.Ok())
    return Status::Failure("Drawing." + counts.Error());
  return pattern;
}

}  // namespace vz::app
