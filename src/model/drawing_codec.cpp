/*
 * Converts a Drawing to its record bytes and back. RecordWriter walks the fields in a fixed order.
 * It frames every vector as a dimension/count/lower-bound block and every text as a 16-bit length
 * plus bytes, and it queues the tail of any text too long for that length for a continuation block
 * after the record. RecordReader walks the same order, checks counts against arrays and element
 * counts against the bytes left, then appends the tails to their strings by ordinal. Texts are
 * kept raw while reading and decoded only once the tails are joined.
 */
#include "model/drawing_codec.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace vz {
namespace {

// The reader looks for these eight bytes right after the last string. If they are absent, the
// record has no long texts.
constexpr std::string_view kContinuationMagic = "VZLNGTXT";

// Smallest encoded size of each element, so an element count can be checked
// against the bytes left before anything is allocated for it.
constexpr std::size_t kMinShapeBytes = 22;   // numbers and an absent vertex block
constexpr std::size_t kMinVertexBytes = 14;  // empty name and four numbers
constexpr std::size_t kMinLabelBytes = 22;   // numbers and an empty text
constexpr std::size_t kMinGroupBytes = 6;    // two numbers and an absent member block
constexpr std::size_t kMemberBytes = 2;

// Where in the record we are, for error messages: "Shapes[3].Vertices[0]".
class FieldPath {
 public:
  // Enter, Index and Leave must nest like the arrays being walked. Index sets the index of the
  // innermost step only, replacing the -1 that Enter gave it.
  void Enter(const char* name) { steps_.push_back({name, -1}); }
  void Index(int index) { steps_.back().second = index; }
  void Leave() { steps_.pop_back(); }
  // Steps Shapes/3 and Vertices/0 with field "Name" give "Shapes[3].Vertices[0].Name". With no
  // steps and no field the result is empty.
  std::string Text(const char* field) const {
    std::string text;
    for (const auto& [name, index] : steps_) {
      if (!text.empty()) text += '.';
      text += name;
      if (index >= 0) text += "[" + std::to_string(index) + "]";
    }
    if (field != nullptr) text += (text.empty() ? "" : ".") + std::string(field);
    return text;
  }

 private:
  std::vector<std::pair<const char*, int>> steps_;
};

// Visits every string of the record in the order they are written.
template <class D, class F>
void ForEachString(D& drawing, F&& visit) {
  // This order must match the order in which RecordWriter::String hands out ordinals, because a
  // continuation entry names its string by that position. Groups hold no strings.
  for (auto& shape : drawing.Shapes) {
    for (auto& vertex : shape.Vertices) visit(vertex.Name);
  }
  for (auto& label : drawing.Labels) visit(label.Text);
  visit(drawing.ActionLog);
  visit(drawing.NoteText);
  visit(drawing.MusicName);
}

// Where an over-long text is cut for its 16-bit field (see the header).
std::size_t PrefixLength(std::string_view bytes) {
  // Only the first 65535 bytes can stay in the field. A ';' anywhere in them wins over every other
  // cut point.
  const std::string_view head = bytes.substr(0, kMaxShortString);
  const std::size_t semicolon = head.rfind(';');
  if (semicolon != std::string_view::npos) return semicolon + 1;
  // For a 70000-byte text with no ';' whose last byte below 0x30 is at offset 65530, the prefix is
  // 65531 bytes.
  for (std::size_t i = head.size(); i-- > 0;) {
    if (static_cast<unsigned char>(head[i]) < 0x30) return i + 1;
  }
  return head.size();
}

// After Write returns false, Error() names the failing field, and the output holds a partial
// record that the caller cuts off.
class RecordWriter {
 public:
  RecordWriter(const TextCodec& codec, ByteWriter& out) : codec_(codec), out_(out) {}

  // Each stored count is written before its array and checked right after. A bad count therefore
  // stops the write before the array is written.
  bool Write(const Drawing& d) {
    out_.I16(d.PieceMark);
    out_.I16(d.ShapeCount);
    if (!Count(d.ShapeCount, d.Shapes.size(), "ShapeCount") ||
        !Array(d.Shapes, "Shapes", [this](const Shape& s) { return WriteShape(s); })) {
      return false;
    }
    out_.I16(d.GroupCount);
    if (!Count(d.GroupCount, d.Groups.size(), "GroupCount") ||
        !Array(d.Groups, "Groups", [this](const ShapeGroup& g) { return WriteGroup(g); })) {
      return false;
    }
    out_.I16(d.LabelCount);
    if (!Count(d.LabelCount, d.Labels.size(), "LabelCount") ||
        !Array(d.Labels, "Labels", [this](const TextLabel& l) { return WriteLabel(l); })) {
      return false;
    }
    out_.I32(d.BackColor);
    if (!String(d.ActionLog, "ActionLog") || !String(d.NoteText, "NoteText") ||
        !String(d.MusicName, "MusicName")) {
      return false;
    }
    // The ordinals and tails are known only after every string has been written, so the block goes
    // last.
    WriteContinuations();
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool WriteShape(const Shape& s) {
    out_.I16(s.Id);
    out_.I16(s.VertexCount);
    out_.I16(s.Kind);
    if (!Count(s.VertexCount, s.Vertices.size(), "VertexCount") ||
        !Array(s.Vertices, "Vertices", [this](const Vertex& v) { return WriteVertex(v); })) {
      return false;
    }
    out_.I32(s.FillColor);
    out_.I16(s.FillStyle);
    out_.I16(s.LineStyle);
    out_.I32(s.LineColor);
    out_.I16(s.LineWidth);
    return true;
  }

  bool WriteVertex(const Vertex& v) {
    if (!String(v.Name, "Name")) return false;
    out_.F32(v.X);
    out_.F32(v.Y);
    out_.I16(v.Mark);
    out_.I16(v.Aux);
    return true;
  }

  bool WriteLabel(const TextLabel& l) {
    out_.I16(l.FontSize);
    out_.F32(l.Width);
    out_.I32(l.Color);
    out_.F32(l.Top);
    out_.F32(l.Left);
    if (!String(l.Text, "Text")) return false;
    out_.I16(l.Id);
    return true;
  }

  bool WriteGroup(const ShapeGroup& g) {
    out_.I16(g.MemberCount);
    out_.I16(g.Reserved);
    if (!Count(g.MemberCount, g.Members.size(), "MemberCount")) return false;
    return Array(g.Members, "Members", [this](std::int16_t m) {
      out_.I16(m);
      return true;
    });
  }

  // An empty vector is written as dimension count 0, the same as an absent one, so both read back
  // empty. Otherwise the block is 1, the element count, lower bound 0, then the elements.
  template <class T, class F>
  bool Array(const std::vector<T>& items, const char* name, F&& writeElement) {
    if (items.empty()) {
      out_.I16(0);
      return true;
    }
    // The element count field is int32, so a larger vector cannot be described.
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      return Fail(std::string("too many elements in ") + name, nullptr);
    }
    out_.I16(1);
    out_.I32(static_cast<std::int32_t>(items.size()));
    out_.I32(0);
    // The path is left entered when an element fails, so the error names that element's index.
    path_.Enter(name);
    for (std::size_t i = 0; i < items.size(); ++i) {
      path_.Index(static_cast<int>(i));
      if (!writeElement(items[i])) return false;
    }
    path_.Leave();
    return true;
  }

  // A count must name stored elements only, or the file would not read back.
  bool Count(int count, std::size_t stored, const char* field) {
    // A count must be 0 or smaller than the number stored, matching the reader: ShapeCount 3 needs
    // at least 4 shapes. Negative counts fail.
    if (count >= 0 && (count == 0 || static_cast<std::size_t>(count) < stored)) return true;
    return Fail(
        std::to_string(count) + " does not fit the " + std::to_string(stored) + " stored elements",
        field);
  }

  // The text is encoded straight into the output behind room for its
  // length, which is filled in once the length is known.
  bool String(const std::string& text, const char* field) {
    std::string& buffer = out_.Buffer();
    const std::size_t lengthAt = buffer.size();
    out_.U16(0);
    const std::size_t start = buffer.size();
    if (const Status encoded = codec_.EncodeAppend(text, buffer); !encoded.Ok()) {
      return Fail(encoded.Error(), field);
    }
    // Every string takes an ordinal whether or not it is long, so ordinals count all strings in
    // writing order.
    const int ordinal = ordinal_++;
    std::size_t size = buffer.size() - start;
    // A 70000-byte encoding whose last ';' is at offset 64999 keeps a 65000-byte prefix. Its
    // 5000-byte rest is queued under this string's ordinal.
    if (size > kMaxShortString) {
      const std::size_t prefix = PrefixLength(std::string_view(buffer).substr(start, size));
      continuations_.emplace_back(ordinal, buffer.substr(start + prefix));
      buffer.resize(start + prefix);
      size = prefix;
    }
    // Patches the placeholder low byte first. After the cut the size is at most 65535, so it fits
    // the two bytes.
    buffer[lengthAt] = static_cast<char>(size & 0xFF);
    buffer[lengthAt + 1] = static_cast<char>(size >> 8);
    return true;
  }

  void WriteContinuations() {
    if (continuations_.empty()) return;
    out_.Bytes(kContinuationMagic);
    out_.I32(static_cast<std::int32_t>(continuations_.size()));
    // Entries come out in rising ordinal order because tails are queued in writing order, and the
    // reader rejects any other order.
    for (const auto& [ordinal, rest] : continuations_) {
      out_.I32(ordinal);
      out_.I32(static_cast<std::int32_t>(rest.size()));
      out_.Bytes(rest);
    }
  }

  bool Fail(const std::string& why, const char* field) {
    error_ = path_.Text(field) + ": " + why;
    return false;
  }

  const TextCodec& codec_;
  ByteWriter& out_;
  FieldPath path_;
  std::string error_;
  int ordinal_ = 0;
  std::vector<std::pair<int, std::string>> continuations_;
};

// Every helper sets error_ through Fail before returning false, and the && and || chains stop at
// the first failure.
class RecordReader {
 public:
  explicit RecordReader(ByteReader& in) : in_(in) {}

  // Each count is checked after its array is read, because the check needs the stored size.
  bool Read(Drawing& d) {
    if (!I16(d.PieceMark, "PieceMark") || !I16(d.ShapeCount, "ShapeCount") ||
        !Array(d.Shapes, "Shapes", kMinShapeBytes, [this](Shape& s) { return ReadShape(s); }) ||
        !Count(d.ShapeCount, d.Shapes.size(), "ShapeCount") || !I16(d.GroupCount, "GroupCount") ||
        !Array(d.Groups, "Groups", kMinGroupBytes,
               [this](ShapeGroup& g) { return ReadGroup(g); }) ||
        !Count(d.GroupCount, d.Groups.size(), "GroupCount") || !I16(d.LabelCount, "LabelCount") ||
        !Array(d.Labels, "Labels", kMinLabelBytes, [this](TextLabel& l) { return ReadLabel(l); }) ||
        !Count(d.LabelCount, d.Labels.size(), "LabelCount") || !I32(d.BackColor, "BackColor") ||
        !String(d.ActionLog, "ActionLog") || !String(d.NoteText, "NoteText") ||
        !String(d.MusicName, "MusicName")) {
      return false;
    }
    // Strings still hold raw code-page bytes here, so continuation tails can be appended before
    // any decoding.
    return ReadContinuations(d);
  }

  const std::string& Error() const { return error_; }
  // True only when the failure was a negative top-level LabelCount. DecodeDrawing turns this into
  // kOldLayout.
  bool OldLayout() const { return oldLayout_; }

 private:
  bool ReadShape(Shape& s) {
    return I16(s.Id, "Id") && I16(s.VertexCount, "VertexCount") && I16(s.Kind, "Kind") &&
           Array(s.Vertices, "Vertices", kMinVertexBytes,
                 [this](Vertex& v) { return ReadVertex(v); }) &&
           Count(s.VertexCount, s.Vertices.size(), "VertexCount") &&
           I32(s.FillColor, "FillColor") && I16(s.FillStyle, "FillStyle") &&
           I16(s.LineStyle, "LineStyle") && I32(s.LineColor, "LineColor") &&
           I16(s.LineWidth, "LineWidth");
  }

  bool ReadVertex(Vertex& v) {
    return String(v.Name, "Name") && F32(v.X, "X") && F32(v.Y, "Y") && I16(v.Mark, "Mark") &&
           I16(v.Aux, "Aux");
  }

  bool ReadLabel(TextLabel& l) {
    return I16(l.FontSize, "FontSize") && F32(l.Width, "Width") && I32(l.Color, "Color") &&
           F32(l.Top, "Top") && F32(l.Left, "Left") && String(l.Text, "Text") && I16(l.Id, "Id");
  }

  bool ReadGroup(ShapeGroup& g) {
    return I16(g.MemberCount, "MemberCount") && I16(g.Reserved, "Reserved") &&
           Array(g.Members, "Members", kMemberBytes,
                 [this](std::int16_t& m) { return I16(m, nullptr); }) &&
           Count(g.MemberCount, g.Members.size(), "MemberCount");
  }

  // Clears the vector, then reads the block. Dimension count 0 leaves the vector empty. Any value
  // other than 1, a negative count, or a lower bound other than 0 fails.
  template <class T, class F>
  bool Array(std::vector<T>& items, const char* name, std::size_t minBytes, F&& readElement) {
    std::int16_t dimensions = 0;
    if (!I16(dimensions, name)) return false;
    items.clear();
    if (dimensions == 0) return true;
    if (dimensions != 1) {
      return Fail("array has " + std::to_string(dimensions) + " dimensions, expected 0 or 1", name);
    }
    std::int32_t count = 0;
    std::int32_t lowerBound = 0;
    if (!I32(count, name) || !I32(lowerBound, name)) return false;
    if (count < 0) return Fail("negative element count " + std::to_string(count), name);
    // Element i is item i; any other lower bound would shift every index.
    if (lowerBound != 0) {
      return Fail("array lower bound " + std::to_string(lowerBound) + ", expected 0", name);
    }
    // Bounds the count by the bytes left before reserving. With 100 bytes left and shapes of at
    // least 22 bytes, at most 4 shapes pass, so a corrupt count cannot force a huge allocation.
    if (static_cast<std::size_t>(count) > in_.Remaining() / minBytes) {
      return Fail("element count " + std::to_string(count) + " is more than the " +
                      std::to_string(in_.Remaining()) + " bytes left can hold",
                  name);
    }
    // The elements are built in place after an exact reserve, so a string's
    // address stays put once it is read.
    items.reserve(static_cast<std::size_t>(count));
    path_.Enter(name);
    for (std::int32_t i = 0; i < count; ++i) {
      path_.Index(i);
      items.emplace_back();
      if (!readElement(items.back())) return false;
    }
    path_.Leave();
    return true;
  }

  bool Count(std::int16_t count, std::size_t stored, const char* field) {
    if (count < 0) {
      // Libraries of an older layout show themselves by a label count below
      // 0 where the current layout has it.
      oldLayout_ = path_.Text(nullptr).empty() && std::string_view(field) == "LabelCount";
      return Fail("negative count " + std::to_string(count), field);
    }
    // Same rule as the writer: ShapeCount 3 with 3 shapes stored fails and with 4 passes. A count
    // of 0 passes even for an empty array.
    if (count > 0 && static_cast<std::size_t>(count) >= stored) {
      return Fail("count " + std::to_string(count) + " but only " + std::to_string(stored) +
                      " elements stored (element 0 included)",
                  field);
    }
    return true;
  }

  // Runs after the whole record is read, so the pointers gathered below refer to strings that no
  // longer move.
  bool ReadContinuations(Drawing& d) {
    if (!in_.LooksAt(kContinuationMagic)) return true;
    in_.Skip(kContinuationMagic.size());
    std::vector<std::string*> strings;
    // strings[k] is the string with ordinal k.
    ForEachString(d, [&](std::string& s) { strings.push_back(&s); });
    std::int32_t entries = 0;
    if (!I32(entries, "long text block")) return false;
    // A block exists only when some text was split, and no text is split twice, so entry counts
    // outside 1 to the number of strings fail.
    if (entries < 1 || static_cast<std::size_t>(entries) > strings.size()) {
      return Fail("long text block holds " + std::to_string(entries) + " entries",
                  "long text block");
    }
    int previous = -1;
    for (std::int32_t e = 0; e < entries; ++e) {
      std::int32_t ordinal = 0;
      std::int32_t length = 0;
      if (!I32(ordinal, "long text block") || !I32(length, "long text block")) return false;
      // Ordinals must rise strictly, which also rules out two entries for one string. An entry
      // with no bytes fails.
      if (ordinal <= previous || ordinal >= static_cast<std::int32_t>(strings.size()) ||
          length < 1) {
        return Fail("long text entry " + std::to_string(e) + " is malformed", "long text block");
      }
      std::string rest;
      if (!in_.ReadBytes(static_cast<std::size_t>(length), rest)) {
        return Fail("record ends early", "long text block");
      }
      // The tail goes straight after the prefix held in the field, giving the text back its full
      // byte sequence.
      strings[ordinal]->append(rest);
      previous = ordinal;
    }
    return true;
  }

  bool I16(std::int16_t& v, const char* field) {
    return in_.ReadI16(v) || Fail("record ends early", field);
  }
  bool I32(std::int32_t& v, const char* field) {
    return in_.ReadI32(v) || Fail("record ends early", field);
  }
  bool F32(float& v, const char* field) {
    return in_.ReadF32(v) || Fail("record ends early", field);
  }
  // Keeps the raw bytes; they are decoded once the whole record (and any
  // continuation of a long text) is in.
  bool String(std::string& bytes, const char* field) {
    std::uint16_t length = 0;
    return (in_.ReadU16(length) && in_.ReadBytes(length, bytes)) ||
           Fail("record ends early", field);
  }

  // The message puts the reason first, then the field path and the reader's position at the time
  // of failure.
  bool Fail(const std::string& why, const char* field) {
    error_ = why + " in " + path_.Text(field) + " (byte " + std::to_string(in_.Position()) + ")";
    return false;
  }

  ByteReader& in_;
  FieldPath path_;
  std::string error_;
  bool oldLayout_ = false;
};

// Bytes below 0x80 count as ASCII. DecodeDrawing leaves such strings as read.
bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Reserves an estimate, then writes. On failure it cuts the buffer back to its earlier length, so
// nothing of the record remains.
Status EncodeDrawing(const Drawing& drawing, const TextCodec& codec, ByteWriter& out) {
  const std::size_t start = out.Buffer().size();
  // Growing a large record's buffer step by step costs more in copies and
  // fresh pages than encoding it; UTF-8 takes at least as many bytes as the
  // code page for nearly every text, so this is room enough.
  std::size_t room = 64;
  // The estimate is 32 bytes per shape, 14 per vertex plus its name, 16 per group plus 2 per
  // member, 32 per label plus its text, and 64 for the rest.
  for (const Shape& shape : drawing.Shapes) {
    room += 32;
    for (const Vertex& vertex : shape.Vertices) room += 14 + vertex.Name.size();
  }
  for (const ShapeGroup& group : drawing.Groups) room += 16 + 2 * group.Members.size();
  for (const TextLabel& label : drawing.Labels) room += 32 + label.Text.size();
  room += drawing.ActionLog.size() + drawing.NoteText.size() + drawing.MusicName.size();
  out.Buffer().reserve(start + room);
  RecordWriter writer(codec, out);
  if (writer.Write(drawing)) return {};
  out.Buffer().resize(start);
  return Status::Failure(writer.Error());
}

// Decoding waits for a full read, so a text split between its field and the continuation block is
// decoded as one piece.
Result<Drawing> DecodeDrawing(ByteReader& in, const TextCodec& codec) {
  RecordReader reader(in);
  Drawing d;
  if (!reader.Read(d)) {
    return Status::Failure(reader.Error(),
                           reader.OldLayout() ? StatusCode::kOldLayout : StatusCode::kFailed);
  }
  // Only strings with a byte at or above 0x80 pass through the codec's Decode.
  ForEachString(d, [&codec](std::string& s) {
    if (!IsAscii(s)) s = codec.Decode(s);
  });
  return d;
}

}  // namespace vz
