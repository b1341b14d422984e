/*
 * Converts piece libraries and course records to and from ordered JSON objects, and bytes to and
 * from hexadecimal text. The writers build objects key by key, reusing DrawingToJson for each
 * piece's drawing and HexText for leftover bytes. The readers check each member in turn, stop at
 * the first problem and return a failure whose text names the member, such as
 * "Pieces[1].GroupCountCopy: missing". Trailing bytes are written only when non-empty and are read
 * back through HexBytes, so an absent key and an empty byte string read the same way.
 */
#include "app/library_json.h"

#include <limits>

#include "app/pattern_json.h"

namespace vz::app {
namespace {

using Json = nlohmann::ordered_json;

// Both writers and the Trailing reader use this key, so a dump and a pack agree on the name.
constexpr const char* kTrailing = "TrailingBytes";

// Returns a pointer into `json`, or null after overwriting `error` with the name and "missing";
// callers add the entry path in front. Callers chain these lookups so that only the first absent
// member is reported.
const Json* Member(const Json& json, const char* name, std::string& error) {
  const auto it = json.find(name);
  if (it == json.end()) {
    error = std::string(name) + ": missing";
    return nullptr;
  }
  return &*it;
}

// Accepts only JSON integers within int16 range; floats such as 3.0, strings and booleans fail
// with the same message naming `where`.
bool Int16(const Json& value, const std::string& where, std::int16_t& out, std::string& error) {
  constexpr auto lowest = std::numeric_limits<std::int16_t>::min();
  constexpr auto highest = std::numeric_limits<std::int16_t>::max();
  if (value.is_number_integer()) {
    // Unsigned values are capped at 2^20 before the cast, so a value above the int64 maximum
    // cannot wrap to a negative number and land in range; any capped value still exceeds 32767 and
    // fails, as 40000 or 2^63 do.
    const auto v = value.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                    value.get<std::uint64_t>(), 1u << 20))
                                              : value.get<std::int64_t>();
    if (v >= lowest && v <= highest) {
      out = static_cast<std::int16_t>(v);
      return true;
    }
  }
  error = where + ": expected an integer from -32768 to 32767";
  return false;
}

// The optional trailing bytes of an object.
bool Trailing(const Json& json, std::string& out, std::string& error) {
  const auto it = json.find(kTrailing);
  // An absent key is not an error and leaves `out` untouched, so the caller keeps whatever empty
  // value it already held.
  if (it == json.end()) return true;
  if (!it->is_string()) {
    error = kTrailing;
    error += ": expected a string of hexadecimal digits";
    return false;
  }
  Result<std::string> bytes = HexBytes(it->get<std::string>());
  if (!bytes.Ok()) {
    // The decoder's message keeps its position, e.g. "TrailingBytes: not a hexadecimal digit at
    // character 3".
    error = std::string(kTrailing) + ": " + bytes.Error();
    return false;
  }
  out = std::move(*bytes);
  return true;
}

}  // namespace

// Writes two lowercase digits per byte, high nibble first: the bytes 0x0A 0xFF become "0aff", and
// empty input gives empty text.
std::string HexText(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

Result<std::string> HexBytes(const std::string& text) {
  // Odd length fails before any decoding, so every byte is built from a full pair of digits.
  if (text.size() % 2 != 0) return Status::Failure("an odd number of hexadecimal digits");
  // Both letter cases are accepted, so "0A" and "0a" give the same byte, though HexText writes
  // lowercase only.
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string bytes(text.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = digit(text[2 * i]);
    const int low = digit(text[2 * i + 1]);
    if (high < 0 || low < 0) {
      // The reported position is one-based and points at the first digit of the bad pair: with i =
      // 2 it is character 5, even when the fault is in the second digit.
      return Status::Failure("not a hexadecimal digit at character " + std::to_string(2 * i + 1));
    }
    bytes[i] = static_cast<char>(high * 16 + low);
  }
  return bytes;
}

Json LibraryToJson(const LibraryEntries& library, bool withMetrics) {
  Json pieces = Json::array();
  // Every entry is written in stored order, with its two copied counts and its drawing.
  for (const LibraryEntry& entry : library.Entries) {
    pieces.push_back(Json{{"ShapeCountCopy", entry.ShapeCountCopy},
                          {"GroupCountCopy", entry.GroupCountCopy},
                          {"Drawing", DrawingToJson(entry.Record, withMetrics)}});
  }
  Json json{{"Pieces", std::move(pieces)}};
  if (!library.Trailing.empty()) json[kTrailing] = HexText(library.Trailing);
  return json;
}

Result<LibraryEntries> LibraryFromJson(const Json& json) {
  std::string error;
  if (!json.is_object()) return Status::Failure("expected a JSON object");
  const Json* pieces = Member(json, "Pieces", error);
  if (pieces == nullptr) return Status::Failure(error);
  if (!pieces->is_array()) return Status::Failure("Pieces: expected an array");
  LibraryEntries library;
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    const std::string where = "Pieces[" + std::to_string(i) + "]";
    const Json& piece = (*pieces)[i];
    if (!piece.is_object()) return Status::Failure(where + ": expected an object");
    LibraryEntry entry;
    const Json* shapes = Member(piece, "ShapeCountCopy", error);
    // Each lookup runs only if the previous one succeeded, so `error` holds the first missing name
    // and one null check covers all three.
    const Json* groups = shapes ? Member(piece, "GroupCountCopy", error) : nullptr;
    const Json* drawing = groups ? Member(piece, "Drawing", error) : nullptr;
    if (drawing == nullptr) return Status::Failure(where + "." + error);
    // The counts are checked only after all three members are found. DrawingFromJson puts its own
    // path in its error, so its failure is passed on unchanged.
    if (!Int16(*shapes, where + ".ShapeCountCopy", entry.ShapeCountCopy, error) ||
        !Int16(*groups, where + ".GroupCountCopy", entry.GroupCountCopy, error)) {
      return Status::Failure(error);
    }
    Result<Drawing> record = DrawingFromJson(*drawing, where + ".Drawing");
    if (!record.Ok()) return record.Failure();
    entry.Record = std::move(*record);
    library.Entries.push_back(std::move(entry));
  }
  // Trailing bytes are read after the pieces, so an error in any piece is reported first.
  if (!Trailing(json, library.Trailing, error)) return Status::Failure(error);
  return library;
}

Json CourseToJson(const Course& course, const std::string& trailing) {
  // No array at all is null, as in a pattern's JSON.
  Json pages = course.Pages.empty() ? Json() : Json::array();
  for (const std::string& page : course.Pages) pages.push_back(page);
  Json json{{"CourseName", course.CourseName},
            {"Pages", std::move(pages)},
            {"PageCount", course.PageCount}};
  if (!trailing.empty()) json[kTrailing] = HexText(trailing);
  return json;
}

Result<CourseJson> CourseFromJson(const Json& json) {
  std::string error;
  if (!json.is_object()) return Status::Failure("expected a JSON object");
  CourseJson read;
  Course& course = read.Record;
  const Json* name = Member(json, "CourseName", error);
  // The same chained lookup as for library pieces: the first missing member is the one reported.
  const Json* pages = name ? Member(json, "Pages", error) : nullptr;
  const Json* count = pages ? Member(json, "PageCount", error) : nullptr;
  if (count == nullptr) return Status::Failure(error);
  if (!name->is_string()) return Status::Failure("CourseName: expected a string");
  course.CourseName = name->get<std::string>();
  course.Pages.clear();
  // An absent array is null, as in a pattern's JSON.
  if (!pages->is_null()) {
    // A present array must hold at least element 0, because the writer turns an empty page list
    // into null; an empty array would not write back as the same JSON.
    if (!pages->is_array() || pages->empty()) {
      return Status::Failure("Pages: expected an array listing element 0 as well, or null");
    }
    for (std::size_t i = 0; i < pages->size(); ++i) {
      if (!(*pages)[i].is_string()) {
        return Status::Failure("Pages[" + std::to_string(i) + "]: expected a string");
      }
      course.Pages.push_back((*pages)[i].get<std::string>());
    }
  }
  if (!Int16(*count, "PageCount", course.PageCount, error)) return Status::Failure(error);
  // PageCount counts the pages after element 0, so it must be below the list size: with Pages ["",
  // "a.vzl"] only 0 or 1 is accepted, and with Pages null only 0.
  if (course.PageCount < 0 ||
      (course.PageCount > 0 && static_cast<std::size_t>(course.PageCount) >= course.Pages.size())) {
    return Status::Failure("PageCount: " + std::to_string(course.PageCount) + " but " +
                           std::to_string(course.Pages.size()) +
                           " pages listed (element 0 included)");
  }
  if (!Trailing(json, read.Trailing, error)) return Status::Failure(error);
  return read;
}

}  // namespace vz::app
