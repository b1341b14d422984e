// The action log's numbers written and read.
#include "model/log_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/lenient_number.h"

namespace vz {

std::string LogNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // -0.0 also lands here and writes "0"; integers from 2^31 up take the %G path, so 3e9 writes
  // "3E+09".
  if (value == std::floor(value) && std::fabs(value) < 2147483648.0)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  // %G drops trailing zeros and switches to E notation below 1E-4 or from 1E7 up: 0.5 prints
  // "0.5", and 1234567.5 prints "1234568".
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  std::string s = buffer;
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

std::string LogField(double value) {
  // NaN gets the blank too, and LogNumber writes it as "0".
  return (value >= 0 || std::isnan(value) ? " " : "") + LogNumber(value);
}

std::string StripLogLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  // Read as unsigned, so bytes from 128 up, such as non-ASCII text, are kept.
  for (unsigned char c : line)
    if (c > 32) out.push_back(static_cast<char>(c));
  return out;
}

std::int16_t LogInt16(double value) {
  if (!std::isfinite(value)) return 0;
  // Clamping before the cast keeps the value in range: 40000 gives 32767.
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

std::uint32_t LogColour(double value) {
  if (!std::isfinite(value)) return 0;
  // Negatives go through int64 so they wrap: -1 gives 0xFFFFFFFF, the same as 4294967295.
  const double rounded = std::clamp(std::nearbyint(value), -2147483648.0, 4294967295.0);
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded));
}

float LogCoordinate(double value) {
  constexpr double kFarAway = 1e30;
  return static_cast<float>(std::fabs(value) > kFarAway ? std::copysign(kFarAway, value) : value);
}

bool LogFields::NextText(std::string_view& field) {
  const std::size_t end = rest_.find_first_of(separators_);
  if (end == std::string_view::npos) return false;
  field = rest_.substr(0, end);
  // The separator is dropped along with the field; text after the last separator is never
  // returned.
  rest_.remove_prefix(end + 1);
  return true;
}

bool LogFields::NextNumber(double& value) {
  std::string_view field;
  if (!NextText(field)) return false;
  // An empty or unreadable field still counts as a field and reads 0.
  value = ReadLenientNumber(field);
  return true;
}

bool LogFields::HasMore() const {
  return rest_.find_first_of(separators_) != std::string_view::npos;
}

}  // namespace vz
