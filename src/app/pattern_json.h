// A pattern file as JSON, for `vzkit dump` and `vzkit pack`:
//   {"FormatVersion": v, "Drawing": {...}}
// with every field of the record under its own name in record order, every
// stored array element listed (element 0 included, null for an absent
// array), integers as JSON integers, floats as the shortest decimal that
// reads back to the same 32-bit float, and strings in UTF-8. A float that is
// not a number or infinite is written as a string ("Infinity", "-Infinity",
// "NaN", or "NaN:0x7FC00001" for any other bit pattern) so that it too
// survives the trip. The two directions are exact inverses.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "model/drawing.h"
#include "model/pattern_file.h"
#include "model/result.h"

namespace vz::app {

// One float as the JSON above writes it: the shortest decimal that reads back
// to the same 32-bit float, or a string for infinities and NaNs.
nlohmann::ordered_json FloatJson(float value);

// With `withMetrics`, each shape 1..ShapeCount also gets a "Metrics" object.
nlohmann::ordered_json PatternToJson(std::int16_t version, const Drawing& drawing,
                                     bool withMetrics);

// The "Drawing" object alone, as piece libraries list it for each entry.
nlohmann::ordered_json DrawingToJson(const Drawing& drawing, bool withMetrics);
// Reads a "Drawing" object; `where` names it in an error ("Pieces[2].Drawing").
Result<Drawing> DrawingFromJson(const nlohmann::ordered_json& json, const std::string& where);

// Strict: every field must be present with a value its type can hold; the
// error names the field ("Drawing.Shapes[2].Kind: ..."). Keys that are not
// fields (such as "Metrics") are ignored. Counts must fit their arrays.
Result<PatternBytes> PatternFromJson(const nlohmann::ordered_json& json);

// The JSON as text, indented by two spaces. A float number is printed as
// the shortest decimal of the 32-bit float it carries (see PatternToJson), any
// other number as the shortest decimal of its double; both read back exactly.
std::string JsonText(const nlohmann::ordered_json& json);

}  // namespace vz::app
