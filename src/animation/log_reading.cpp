// The action log read back: its integers, colours, fields and lines.
#include "animation/log_reading.h"

#include <algorithm>
#include <cmath>

namespace vz {

std::int16_t LogInt16(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

std::uint32_t LogColour(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::clamp(std::nearbyint(value), -2147483648.0, 4294967295.0);
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded));
}

bool LogFields::NextText(std::string_view& field) {
  const std::size_t end = rest_.find_first_of(separators_);
  if (end == std::string_view::npos) return false;
  field = rest_.substr(0, end);
  rest_.remove_prefix(end + 1);
  return true;
}

bool LogFields::NextNumber(double& value) {
  std::string_view field;
  if (!NextText(field)) return false;
  value = ReadLenientNumber(field);
  return true;
}

bool LogFields::HasMore() const {
  return rest_.find_first_of(separators_) != std::string_view::npos;
}

std::vector<std::string> SplitActionLog(std::string_view log) {
  std::vector<std::string> lines(1);
  const std::size_t pieces = static_cast<std::size_t>(std::count(log.begin(), log.end(), ';'));
  lines.reserve(pieces + 1);
  std::size_t start = 0;
  for (std::size_t end = log.find(';'); end != std::string_view::npos;
       end = log.find(';', start)) {
    lines.emplace_back(log.substr(start, end - start));
    start = end + 1;
  }
  lines[0] = std::to_string(lines.size() - 1);
  return lines;
}

bool IsBlankLog(std::string_view log) {
  return std::all_of(log.begin(), log.end(),
                     [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace vz
