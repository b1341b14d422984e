// Lookups in the text tables and the caption pass.
#include "shell/text_tables.h"

#include "shell/text_table_data.h"

namespace vz {

namespace {

// Linear search: with duplicate numbers the first row wins, and an unknown number gives null.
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
  // The trailing spaces belong to the title; they separate it from the text of a TitlePrefix row.
  static const std::string title = "VZ_Kit50     ";
  return title;
}

const std::string& LineBreak() {
  // Help lines are joined with CRLF.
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
  // An unknown number still shows, with an empty text and style 48.
  return entry == nullptr ? 48 : entry->Style;
}

std::string UiText(Script script, int number) {
  const UiStringEntry* entry = FindNumbered(UiStringTable(), number);
  if (entry == nullptr) return {};
  std::string text = script == Script::Traditional ? entry->Traditional : entry->Simplified;
  // The text is joined directly to AppTitle(), so the title's own spaces are the only gap between
  // them.
  return entry->TitlePrefix ? AppTitle() + text : text;
}

int ShowMessage(Host& host, Script script, int number, const std::string& prefix,
                const std::string& suffix) {
  return ShowMessageStyled(host, script, number, MessageStyle(number), prefix, suffix);
}

int ShowMessageStyled(Host& host, Script script, int number, int style, const std::string& prefix,
                      const std::string& suffix) {
  // The box always has AppTitle() as its title; the return value is whatever the host's box
  // answers.
  return host.MessageBox(prefix + MessageText(script, number) + suffix, style, AppTitle());
}

std::string CaptionText(Script script, ControlRef control) {
  for (const CaptionEntry& entry : CaptionTable()) {
    // Tooltip rows for the same control are skipped; the first Caption row wins.
    if (entry.Kind == CaptionKind::Caption && entry.Control == control)
      return script == Script::Traditional ? entry.Traditional : entry.Simplified;
  }
  return {};
}

std::string HelpText(Script script, int key) {
  const HelpEntry* entry = FindHelp(key);
  if (entry == nullptr) return {};
  std::string text;
  for (const std::string& line :
       script == Script::Traditional ? entry->Traditional : entry->Simplified) {
    // Every line, the last included, ends in CRLF; an empty line gives a bare break, and an
    // unknown key gives an empty text.
    text += line + LineBreak();
  }
  return text;
}

int HelpKeyForControl(ControlRef control) {
  // Command9 is a single control, not an array element, so it is matched before the element test.
  if (control == ControlRef(Control::Command9)) return 29;
  if (control.kind() != ControlRef::Kind::Element) return -1;
  const int i = control.index();
  switch (control.array()) {
    case ControlArray::Command10:
      // Command10 maps in four bands: 0–17 keep their index, 18–22 become 30–34, 23–26 become
      // 25–28, and 27–32 become 42–47. Index 20, for example, gives 32.
      if (i >= 0 && i <= 17) return i;
      if (i >= 18 && i <= 22) return i + 12;
      if (i >= 23 && i <= 26) return i + 2;
      if (i >= 27 && i <= 32) return i + 15;
      return -1;
    case ControlArray::Picture5:
      return i == 1 ? 18 : -1;
    case ControlArray::Command3:
      return i >= 0 && i <= 2 ? 19 + i : -1;
    case ControlArray::Command7: {
      // Command7's four elements map to 22, 23, 24 and 36.
      static const int keys[] = {22, 23, 24, 36};
      return i >= 0 && i <= 3 ? keys[i] : -1;
    }
    case ControlArray::Command6:
      // Command6 elements 0–4 map to 37–41.
      return i >= 0 && i <= 4 ? 37 + i : -1;
    default:
      return -1;
  }
}

std::vector<std::string> AngleListRows() {
  std::vector<std::string> rows;
  for (int degrees : {270, 180, 135, 120, 90, 60, 45, 30}) {
    // Each row starts with a space, as in " 90度".
    rows.push_back(" " + std::to_string(degrees) + "度");
  }
  for (const char* part : {"1/5周", "1/7周", "1/9周", "1/10周", "1/16周"}) rows.push_back(part);
  return rows;
}

std::vector<std::string> DivisionListRows() {
  std::vector<std::string> rows;
  // Counts down from 36 to 2 (35 rows), with the free-cut row last, so n parts sit at row 36 − n.
  for (int parts = 36; parts >= 2; --parts) rows.push_back(" " + std::to_string(parts) + "等分");
  rows.push_back("自由剪");
  return rows;
}

void ApplyCaptions(ShellView& view, Script script) {
  const bool traditional = script == Script::Traditional;
  // The fixed tooltips are written after the whole caption table.
  for (const auto* table : {&CaptionTable(), &FixedTooltips()}) {
    for (const CaptionEntry& entry : *table) {
      const std::string& text = traditional ? entry.Traditional : entry.Simplified;
      if (entry.Kind == CaptionKind::Caption) {
        view.SetCaption(entry.Control, text);
      } else {
        view.SetTooltip(entry.Control, text);
      }
    }
  }
  view.SetListRows(Control::List3, AngleListRows());
  view.SetListRows(Control::List4, DivisionListRows());
  // Ends by showing help 100, so the help box comes up after every language switch.
  ShowHelp(view, script, 100);
}

void ShowHelp(ShellView& view, Script script, int key) { view.ShowHelpText(HelpText(script, key)); }

}  // namespace vz
