// The numbers of the action log, both ways: how a recorded line writes them
// and how the player reads them back, field by field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vz {

// A number as the log writes it: integers in decimal, other values in the
// shortest form of at most 7 significant digits without a leading zero
// (.5, -.25).
std::string LogNumber(double value);

// A number in a field of its own: a blank in the sign place of a
// non-negative number, as the text line keeps it.
std::string LogField(double value);

// Removes every character of code 32 or below, as every recorded line but
// the text line does.
std::string StripLogLine(const std::string& line);

// The number rounded to the nearest 16-bit integer, saturating at the ends.
std::int16_t LogInt16(double value);
// A colour: the number rounded to 32 bits.
std::uint32_t LogColour(double value);
// A coordinate: beyond what a float holds the point is nonsense, so it is
// kept finite.
float LogCoordinate(double value);

// Walks the fields of one line. Each field ends at its separator; a field
// without one is a malformed line. Numbers are read leniently.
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

}  // namespace vz
