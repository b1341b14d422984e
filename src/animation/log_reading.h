// Reading the action log back: its numbers, its fields and its lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/lenient_number.h"

namespace vz {

// The number rounded to the nearest 16-bit integer, saturating at the ends.
std::int16_t LogInt16(double value);
// A colour: the number rounded to 32 bits.
std::uint32_t LogColour(double value);

// Walks the fields of one line. Each field ends at its separator; a field
// without one is a malformed line.
class LogFields {
 public:
  LogFields(std::string_view rest, std::string_view separators)
      : rest_(rest), separators_(separators) {}
  // The next field as text; false when no separator follows.
  bool NextText(std::string_view& field);
  bool NextNumber(double& value);
  // Whether another complete field follows.
  bool HasMore() const;

 private:
  std::string_view rest_;
  std::string_view separators_;
};

// Element 0 is the line count as text; elements 1..n are the pieces of the
// log up to each ";", without it. Text after the last ";" is dropped.
std::vector<std::string> SplitActionLog(std::string_view log);

// Whether the log holds nothing but blanks.
bool IsBlankLog(std::string_view log);

}  // namespace vz
