// The rows of the text tables, kept apart from the lookups so that each table
// lives in a data-like file of its own.
#pragma once

#include <string>
#include <vector>

namespace vz {

struct MessageEntry {
  int Number;
  const char* Simplified;
  const char* Traditional;
  int Style;
};

struct UiStringEntry {
  int Number;
  const char* Simplified;
  const char* Traditional;
  bool TitlePrefix;  // the text follows AppTitle()
};

struct HelpEntry {
  int Key;
  std::vector<std::string> Simplified;  // title line first; "" is an empty line
  std::vector<std::string> Traditional;
};

const std::vector<MessageEntry>& MessageTable();
const std::vector<UiStringEntry>& UiStringTable();
const std::vector<HelpEntry>& HelpTable();

}  // namespace vz
