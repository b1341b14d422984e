// The action log cut into lines.
#include "animation/log_reading.h"

#include <algorithm>

namespace vz {

std::vector<std::string> SplitActionLog(std::string_view log) {
  // Slot 0 waits for the count until the pieces are known: "A;B;x" gives {"2", "A", "B"}, and a
  // log without any ";" gives {"0"}.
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

// An empty log counts as blank; only space, tab, CR and LF are blanks.
bool IsBlankLog(std::string_view log) {
  return std::all_of(log.begin(), log.end(),
                     [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace vz
