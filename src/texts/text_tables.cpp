// Lookups in the text tables.
#include "texts/text_tables.h"

#include "texts/text_table_data.h"

namespace vz {

namespace {

// A linear scan that returns the first row with the number. A duplicated number therefore hides
// every later row, and an absent number gives nullptr, which each caller turns into its own
// fallback.
template <typename Entry>
const Entry* FindNumbered(const std::vector<Entry>& table, int number) {
  for (const Entry& entry : table) {
    if (entry.Number == number) return &entry;
  }
  return nullptr;
}

const HelpEntry* FindHelp(int key) {
  for (const HelpEntry& entry : HelpTable()) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::string& AppTitle() {
  static const std::string title = "VZ_Kit50     ";
  return title;
}

const std::string& LineBreak() {
  static const std::string lineBreak = "\r\n";
  return lineBreak;
}

std::string MessageText(Script script, int number) {
  const MessageEntry* entry = FindNumbered(MessageTable(), number);
  if (entry == nullptr) return {};
  return script == Script::Traditional ? entry->Traditional : entry->Simplified;
}

int MessageStyle(int number) {
  const MessageEntry* entry = FindNumbered(MessageTable(), number);
  // An unknown number falls back to 48, exclamation icon with OK only (button bits 0).
  return entry == nullptr ? 48 : entry->Style;
}

std::string UiText(Script script, int number) {
  const UiStringEntry* entry = FindNumbered(UiStringTable(), number);
  if (entry == nullptr) return {};
  std::string text = script == Script::Traditional ? entry->Traditional : entry->Simplified;
  // Rows flagged TitlePrefix get AppTitle() put in front, so callers get a complete dialog title.
  return entry->TitlePrefix ? AppTitle() + text : text;
}

int ShowMessage(Host& host, Script script, int number, const std::string& prefix,
                const std::string& suffix) {
  return ShowMessageStyled(host, script, number, MessageStyle(number), prefix, suffix);
}

int ShowMessageStyled(Host& host, Script script, int number, int style, const std::string& prefix,
                      const std::string& suffix) {
  // An unknown number (0, for example) contributes an empty text, so the box shows just prefix +
  // suffix under AppTitle().
  return host.MessageBox(prefix + MessageText(script, number) + suffix, style, AppTitle());
}

std::string HelpText(Script script, int key) {
  const HelpEntry* entry = FindHelp(key);
  if (entry == nullptr) return {};
  std::string text;
  for (const std::string& line :
       script == Script::Traditional ? entry->Traditional : entry->Simplified) {
    // Every line, the last included, gets LineBreak(). Lines {"Title", ""} become "Title\r\n\r\n",
    // and an entry with no lines gives an empty string like an unknown key.
    text += line + LineBreak();
  }
  return text;
}

}  // namespace vz
