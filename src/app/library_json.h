// Piece libraries and coursewares as JSON, for `vzkit dump` and `vzkit pack`:
//   {"Pieces": [{"ShapeCountCopy": s, "GroupCountCopy": g, "Drawing": {...}}, ...]}
//   {"CourseName": "...", "Pages": ["", "a.vzl", ...], "PageCount": n}
// The "Drawing" objects are those of a pattern's JSON. Every entry of a
// library is listed whatever its mark, and bytes a file holds behind its
// last readable entry or behind its course record (earlier versions never
// shortened a file) travel as "TrailingBytes" in hexadecimal, so packing a
// dump gives back the very same file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/course_file.h"
#include "model/piece_library_file.h"
#include "model/result.h"

namespace vz::app {

nlohmann::ordered_json LibraryToJson(const LibraryEntries& library, bool withMetrics);
// Strict as a pattern's JSON; the error names the entry ("Pieces[1].Drawing...").
Result<LibraryEntries> LibraryFromJson(const nlohmann::ordered_json& json);

nlohmann::ordered_json CourseToJson(const Course& course, const std::string& trailing);
struct CourseJson {
  Course Record;
  std::string Trailing;
};
Result<CourseJson> CourseFromJson(const nlohmann::ordered_json& json);

// "0a1b..." and back; the reader fails on anything but pairs of hex digits.
std::string HexText(const std::string& bytes);
Result<std::string> HexBytes(const std::string& text);

}  // namespace vz::app
