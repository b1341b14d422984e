/*
 * Tests the text tables and the helpers that read them. ShowMessage builds a box from a numbered
 * message, the caller's prefix and suffix, a style and the program title, and hands it to a
 * RecordingHost. UiText, HelpText and CaptionText look up numbered, keyed and per-control texts in
 * either script. Further tests check that each named number has exactly one table row and that
 * traditional columns differ from simplified ones. They also check how symbol keys, right-click
 * help keys, captions and the angle and division lists come out.
 */
#include "texts/text_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "recorders.h"
#include "shell/captions.h"
#include "texts/message_numbers.h"
#include "texts/symbol_keys.h"
#include "texts/text_table_data.h"
#include "texts/ui_string_numbers.h"

namespace vz {
namespace {

// Counts CRLF pairs plus one: a text with none is one line, and a bare LF is not counted, so a
// message using lone line feeds would count as one line.
int CountLines(const std::string& text) {
  int lines = 1;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos;
       at = text.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

TEST(ShowMessageTest, ComposesPrefixTextSuffixUnderTheAppTitle) {
  struct Case {
    Script script;
    int number;
    std::string prefix, suffix;
    int answer;
    std::string expectedText;
    int expectedStyle;
  };
  // Each case also sets the host's answer, which ShowMessage must return unchanged. The style
  // follows the message number, not the answer; message 38 shows with style 0.
  const Case cases[] = {
      {Script::Simplified, 7, "", "", kResultYes, "图案已被修改, 你要储存这种变更吗? ", 52},
      {Script::Traditional, 7, "", "", kResultNo, "圖案已被修改, 你要儲存這種變更嗎? ", 52},
      {Script::Simplified, 2, "shapes.vzp", "", kResultOk, "shapes.vzp 中没有图件 !", 48},
      {Script::Simplified, 19, "A: ", "", kResultOk, "A: 磁碟机没有准备好 !", 48},
      {Script::Simplified, 6, "", "", kResultCancel, "你真的要删除这个图件吗 ?", 17},
      {Script::Simplified, 38, "", "", kResultOk, "储存图片或短片需时较长, 请稍为等待!", 0},
      // Unknown numbers show only what the caller added.
      {Script::Simplified, 0, "Disk full", "", kResultOk, "Disk full", 48},
      {Script::Traditional, 43, "<", ">", kResultOk, "<>", 48},
  };
  for (const Case& c : cases) {
    test::RecordingHost host;
    host.Answer = c.answer;
    EXPECT_EQ(ShowMessage(host, c.script, c.number, c.prefix, c.suffix), c.answer);
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text, c.expectedText) << "message " << c.number;
    EXPECT_EQ(host.Shown[0].Style, c.expectedStyle) << "message " << c.number;
    // The title is the same for every message and script, trailing blanks included.
    EXPECT_EQ(host.Shown[0].Title, "VZ_Kit50     ");
  }
}

TEST(ShowMessageTest, MultiLineMessagesUseCarriageReturnLineFeed) {
  // Message 16 has three lines in both scripts, so it must have CRLF between its lines and none at
  // the end.
  EXPECT_EQ(CountLines(MessageText(Script::Simplified, 16)), 3);
  EXPECT_EQ(CountLines(MessageText(Script::Traditional, 16)), 3);
  EXPECT_EQ(MessageText(Script::Simplified, 16),
            "对不起,你原来记录的歌曲已经不存在了,\r\n 或你的Mplayer不能播放该音乐格式.\r\n"
            "请再另选一首吧!");
  EXPECT_EQ(CountLines(MessageText(Script::Simplified, 21)), 2);
  EXPECT_EQ(CountLines(MessageText(Script::Traditional, 21)), 2);
}

TEST(ShowMessageTest, HandbookMessageEndsWithTheExpectedPath) {
  test::RecordingHost host;
  // The suffix follows the message text directly, with no blank between them.
  ShowMessage(host, Script::Traditional, 22, "", "/usr/share/vzkit/HandBook/VZ_Kit00.doc");
  EXPECT_EQ(host.Shown[0].Text, "請參閱/usr/share/vzkit/HandBook/VZ_Kit00.doc");
}

TEST(TextTablesTest, EveryNumberedTextExistsInBothScripts) {
  std::set<int> messages;
  // Collects every message number while checking that no traditional text is empty.
  for (const MessageEntry& entry : MessageTable()) {
    messages.insert(entry.Number);
    EXPECT_FALSE(std::string(entry.Traditional).empty()) << entry.Number;
  }
  // Messages 1 to 42 and 47, 50, 51 and 52 must exist. A number such as 43 may be absent, and then
  // only the caller's text is shown, as in the ShowMessage cases.
  for (int n = 1; n <= 42; ++n) EXPECT_TRUE(messages.count(n)) << "message " << n;
  for (int n : {47, 50, 51, 52}) EXPECT_TRUE(messages.count(n)) << "message " << n;

  // A sample of UI string numbers across the table must have text in both scripts.
  for (int n : {1, 2, 46, 50, 60, 61, 62, 63, 64, 65, 66, 67, 100, 201, 225, 500}) {
    EXPECT_FALSE(UiText(Script::Simplified, n).empty()) << n;
    EXPECT_FALSE(UiText(Script::Traditional, n).empty()) << n;
  }
  for (int key = 0; key <= 47; ++key) {
    EXPECT_FALSE(HelpText(Script::Simplified, key).empty()) << "help " << key;
    EXPECT_FALSE(HelpText(Script::Traditional, key).empty()) << "help " << key;
  }
}

TEST(TextTablesTest, EveryMessageNameHasItsRowAndEveryRowItsName) {
  const std::set<int> named(std::begin(kAllMessages), std::end(kAllMessages));
  std::set<int> rows;
  for (const MessageEntry& entry : MessageTable()) {
    // insert returns false for a number already seen, which flags a duplicate row.
    EXPECT_TRUE(rows.insert(entry.Number).second) << "message " << entry.Number << " twice";
    EXPECT_TRUE(named.count(entry.Number)) << "message " << entry.Number << " has no name";
  }
  for (const int number : named) EXPECT_TRUE(rows.count(number)) << "message " << number;
}

TEST(TextTablesTest, EveryUiStringNameHasItsRowAndEveryRowItsName) {
  const std::set<int> named(std::begin(kAllUiStrings), std::end(kAllUiStrings));
  std::set<int> rows;
  for (const UiStringEntry& entry : UiStringTable()) {
    EXPECT_TRUE(rows.insert(entry.Number).second) << "UI string " << entry.Number << " twice";
    // The 26 rows after kFirstSymbolString, one for each letter, hold the Ctrl-letter symbols and
    // need no name.
    const bool symbol =
        entry.Number > kFirstSymbolString && entry.Number <= kFirstSymbolString + 26;
    EXPECT_TRUE(symbol || named.count(entry.Number))
        << "UI string " << entry.Number << " has no name";
  }
  for (const int number : named) EXPECT_TRUE(rows.count(number)) << "UI string " << number;
}

TEST(TextTablesTest, TraditionalTextsDifferWhereTheScriptsDiffer) {
  // A copy-paste slip would leave a simplified text in the traditional column.
  for (const MessageEntry& entry : MessageTable()) {
    // A message identical in both columns is taken as a copy slip, so every message must differ
    // somewhere.
    EXPECT_NE(std::string(entry.Simplified), entry.Traditional) << "message " << entry.Number;
  }
  for (const HelpEntry& entry : HelpTable()) {
    // Help entries must have the same byte length in both columns; a missing or extra line or
    // character in one column changes it.
    EXPECT_EQ(entry.Simplified.size(), entry.Traditional.size()) << "help " << entry.Key;
  }
}

TEST(UiTextTest, TitledStringsFilteredStringsAndGaps) {
  // Titled strings begin with the program title and its blanks; filter strings keep their |
  // separators.
  EXPECT_EQ(UiText(Script::Simplified, 2), "VZ_Kit50     打开图案  [Blank]");
  EXPECT_EQ(UiText(Script::Traditional, 12), "VZ_Kit50     圖案格式 (*.vzl)|*.vzl");
  EXPECT_EQ(UiText(Script::Simplified, 5), " 的图件.");
  EXPECT_EQ(UiText(Script::Simplified, 201), "α");
  EXPECT_EQ(UiText(Script::Simplified, 225), "△");
  // Ctrl+C copies: no symbol. Numbers outside the table give nothing.
  for (int n : {0, 48, 203, 208, 213, 214, 222, 224, 226, 999}) {
    // Zero, 48, gaps in the symbol range and numbers past the table all give empty strings.
    EXPECT_EQ(UiText(Script::Simplified, n), "") << n;
  }
}

TEST(CaptionTextTest, WindowsBesideTheMainOneBorrowItsCaptions) {
  // CaptionText takes menu items and controls alike.
  EXPECT_EQ(CaptionText(Script::Traditional, MenuItem::Tti), "繁體");
  EXPECT_EQ(CaptionText(Script::Simplified, MenuItem::RHW), "屏幕长宽比");
  EXPECT_EQ(CaptionText(Script::Simplified, Control::Frame2), "背景音乐");
  // A control with only a tooltip has no caption.
  EXPECT_EQ(CaptionText(Script::Simplified, Control::Combo1), "");
}

TEST(HelpTextTest, TitleBodyAndLineBreaks) {
  EXPECT_EQ(HelpText(Script::Simplified, 37), "录制动画\r\n\r\n按一下这个键, 开始录制动画\r\n\r\n");
  EXPECT_EQ(HelpText(Script::Simplified, 40), "删除动画记录\r\n\r\n");
  EXPECT_TRUE(HelpText(Script::Traditional, 0).starts_with("顯示或關閉背景格線:\r\n\r\n1. "));
  // Some entries go straight from the title to the body.
  const std::string flip = HelpText(Script::Simplified, 25);
  // Entry 25 has no blank line between its title and its body.
  EXPECT_EQ(flip.find("\r\n\r\n"), std::string::npos);
  // Keys outside the table, negative ones included, give empty text.
  EXPECT_EQ(HelpText(Script::Simplified, 49), "");
  EXPECT_EQ(HelpText(Script::Simplified, -1), "");
}

// Ctrl+S, Ctrl+O, Ctrl+P and Ctrl+Q save, open, print and exit wherever the
// caret is: their symbols take Ctrl+Alt, which types every symbol.
TEST(HelpTextTest, TextToolHelpListsEverySymbolWithItsKeys) {
  for (Script script : {Script::Simplified, Script::Traditional}) {
    const std::string help = HelpText(script, 34);
    // Codes 1 to 26 map to letters A to Z; code 19 is S, one of SOPQ, so its line reads the
    // symbol, then [Ctrl] [Alt] S. A letter whose symbol is empty must not appear at all.
    for (int code = 1; code <= 26; ++code) {
      const std::string symbol = UiText(script, 200 + code);
      const char letter = char('A' + code - 1);
      const bool command = std::string("SOPQ").find(letter) != std::string::npos;
      const std::string line =
          symbol + "  -  [Ctrl] " + (command ? "[Alt] " : "") + letter + "\r\n";
      EXPECT_EQ(help.find(line) != std::string::npos, !symbol.empty()) << line;
    }
    EXPECT_NE(help.find("[Alt]"), std::string::npos);
    // UI string 47 names the right-click submenu, and the help must mention it.
    EXPECT_NE(help.find(UiText(script, 47)), std::string::npos);  // the right-click submenu
  }
}

TEST(SymbolKeysTest, TheFileMenusLettersNeedAlt) {
  struct Case {
    char Letter;
    bool Ctrl, Alt, Shift;
    int Code;
  };
  // Ctrl with a letter gives that letter's code, except S, O, P and Q, which stay commands. Adding
  // Alt gives any of these letters its code, even with Shift. Ctrl and Shift without Alt give
  // nothing, and so does Alt without Ctrl.
  const Case cases[] = {
      {'A', true, false, false, 1}, {'Y', true, false, false, 25},
      {'S', true, false, false, 0}, {'O', true, false, false, 0},
      {'P', true, false, false, 0}, {'Q', true, false, false, 0},
      {'S', true, true, false, 19}, {'Q', true, true, true, 17},
      {'A', true, true, false, 1},  {'S', true, false, true, 0},
      {'A', true, false, true, 0},  {'C', true, true, false, 0},  // C has no symbol
      {'A', false, true, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SymbolKeyCode(Script::Traditional, c.Letter - 'A' + 1, c.Ctrl, c.Alt, c.Shift),
              c.Code)
        << c.Letter << c.Ctrl << c.Alt << c.Shift;
  }
  EXPECT_EQ(SymbolCodes(Script::Simplified).size(), 19u);
}

TEST(HelpKeyTest, RightClickedControlsShowTheirHelp) {
  using A = ControlArray;
  // Command10 indexes 0 and 17 keep their own number as the key, while from 18 on the keys no
  // longer follow the index. Command10 index 33, the first Picture5, the text box and the help
  // menu item give -1.
  const std::pair<ControlRef, int> cases[] = {
      {{A::Command10, 0}, 0},   {{A::Command10, 17}, 17}, {{A::Command10, 18}, 30},
      {{A::Command10, 22}, 34}, {{A::Command10, 23}, 25}, {{A::Command10, 26}, 28},
      {{A::Command10, 27}, 42}, {{A::Command10, 32}, 47}, {{A::Picture5, 1}, 18},
      {{A::Command3, 0}, 19},   {{A::Command3, 2}, 21},   {Control::Command9, 29},
      {{A::Command7, 0}, 22},   {{A::Command7, 2}, 24},   {{A::Command7, 3}, 36},
      {{A::Command6, 0}, 37},   {{A::Command6, 4}, 41},   {{A::Command10, 33}, -1},
      {{A::Picture5, 0}, -1},   {Control::Text1, -1},     {MenuItem::Help, -1},
  };
  for (const auto& [control, key] : cases)
    EXPECT_EQ(HelpKeyForControl(control), key) << DesignName(control);
}

TEST(ApplyCaptionsTest, WritesEveryControlInTheScriptAndShowsTheGreeting) {
  test::RecordingView view;
  // ApplyCaptions also shows the greeting, help entry 100, in the help box.
  ApplyCaptions(view, Script::Traditional);
  EXPECT_EQ(view.Captions["File_Menu"], "圖案");
  EXPECT_EQ(view.Captions["Redo"], "向後復原");
  EXPECT_EQ(view.Captions["Frame4"], "填塗式樣/線式樣");
  EXPECT_EQ(view.Tooltips["Command10(7)"], "複製");
  EXPECT_EQ(view.Tooltips["Picture4(6)"], "邊界式樣");
  EXPECT_EQ(view.Tooltips["Command9"], "吸取顏色");
  EXPECT_EQ(view.Tooltips["Command10(30)"], "水平放置");
  EXPECT_EQ(view.HelpBox, HelpText(Script::Traditional, 100));

  ApplyCaptions(view, Script::Simplified);
  EXPECT_EQ(view.Captions["Intro"], "内容简介");
  EXPECT_EQ(view.Tooltips["Picture5(1)"], "填涂颜色");
  EXPECT_EQ(view.Tooltips["Command7(1)"], "试听");
  // Each ApplyCaptions call shows the help text once, so two calls count two.
  EXPECT_EQ(view.HelpShows, 2);
}

TEST(ApplyCaptionsTest, FillsTheAngleAndDivisionLists) {
  test::RecordingView view;
  ApplyCaptions(view, Script::Simplified);
  const auto& angles = view.Lists["List3"];
  // List3 holds 13 angle rows, starting at 270 degrees and ending with fractions of a turn. List4
  // holds 36 rows: counts from 36 parts down to 2, then one last row that is not a count.
  ASSERT_EQ(angles.size(), 13u);
  EXPECT_EQ(angles[0], " 270度");
  EXPECT_EQ(angles[4], " 90度");
  EXPECT_EQ(angles[12], "1/16周");
  const auto& parts = view.Lists["List4"];
  ASSERT_EQ(parts.size(), 36u);
  EXPECT_EQ(parts[0], " 36等分");
  EXPECT_EQ(parts[34], " 2等分");
  EXPECT_EQ(parts[35], "自由剪");
}

}  // namespace
}  // namespace vz
