// Children read these texts: the simplified script shows no traditional
// characters, and the misspellings the tables once carried stay gone.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "recorders.h"
#include "shell/captions.h"
#include "texts/text_tables.h"

namespace vz {
namespace {

// Every character of the text is one of GB 2312, the simplified set, apart
// from the two comparison symbols that both scripts share.
std::string NotSimplified(const std::string& text) {
  // The two shared symbols are removed before conversion so they cannot make it fail.
  std::string stripped = text;
  for (const std::string shared : {"≦", "≧"})
    for (std::size_t at; (at = stripped.find(shared)) != std::string::npos;)
      stripped.erase(at, shared.size());
  iconv_t convert = iconv_open("GB2312", "UTF-8");
  std::string in = stripped;
  // GB 2312 needs at most two bytes for each UTF-8 character, and every UTF-8 character takes at
  // least as many bytes, so twice the input plus a margin holds the whole conversion.
  std::string out(in.size() * 2 + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  // iconv returns (size_t)-1 at a character GB 2312 lacks, leaving from pointing at that
  // character.
  const bool ok = iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  // Returns up to three bytes from the failing point, one CJK character in UTF-8, so the failure
  // message names it.
  if (!ok) return std::string(from, std::min<std::size_t>(left, 3));
  // Traditional forms that GB 2312 happens to hold.
  for (const char* traditional : {"後", "著"})
    if (text.find(traditional) != std::string::npos) return traditional;
  // An empty result means the text passed.
  return {};
}

// Every text the interface can show, in one script.
std::vector<std::pair<std::string, std::string>> AllTexts(Script script) {
  std::vector<std::pair<std::string, std::string>> texts;
  // The ranges run past the numbers the tables hold; numbers with no entry add empty texts, which
  // pass both checks.
  for (int n = 0; n <= 100; ++n)
    texts.emplace_back("message " + std::to_string(n), MessageText(script, n));
  for (int n = 0; n <= 500; ++n)
    texts.emplace_back("string " + std::to_string(n), UiText(script, n));
  for (int key = 0; key <= 100; ++key)
    texts.emplace_back("help " + std::to_string(key), HelpText(script, key));
  // Captions and tooltips are collected through a recording view, keyed by design name, so a
  // failure names the control.
  test::RecordingView view;
  ApplyCaptions(view, script);
  for (const auto& [control, text] : view.Captions) texts.emplace_back(control, text);
  for (const auto& [control, text] : view.Tooltips) texts.emplace_back(control, text);
  return texts;
}

TEST(TextScriptsTest, SimplifiedShowsNoTraditionalCharacters) {
  for (const auto& [where, text] : AllTexts(Script::Simplified))
    EXPECT_EQ(NotSimplified(text), "") << where << ": " << text;
}

TEST(TextScriptsTest, MisspellingsAreGone) {
  // Both scripts are searched for each listed wrong character and word.
  for (Script script : {Script::Simplified, Script::Traditional})
    for (const auto& [where, text] : AllTexts(script))
      for (const char* typo : {"愎", "按扭", "坟涂", "墳塗", "様"})
        EXPECT_EQ(text.find(typo), std::string::npos) << where << ": " << text;
}

TEST(TextScriptsTest, CorrectedCaptionsAndTooltips) {
  test::RecordingView simplified, traditional;
  ApplyCaptions(simplified, Script::Simplified);
  ApplyCaptions(traditional, Script::Traditional);
  struct Case {
    const char* Control;
    bool Tooltip;
    const char* Simplified;
    const char* Traditional;
  };
  const Case cases[] = {
      {"Undo", false, "向前复原", "向前復原"},
      {"Redo", false, "向后复原", "向後復原"},
      {"Frame4", false, "填涂式样/线式样", "填塗式樣/線式樣"},
      {"Intro", false, "内容简介", "內容簡介"},
      {"Picture5(1)", true, "填涂颜色", "填塗顏色"},
      {"Command9", true, "吸取颜色", "吸取顏色"},
      {"Command7(0)", true, "录入", "錄入"},
      {"Command7(1)", true, "试听", "試聽"},
      {"Command7(2)", true, "中断", "中斷"},
      {"Command7(3)", true, "录音", "錄音"},
      {"Command10(30)", true, "水平放置", "水平放置"},
      {"Command10(31)", true, "垂直放置", "垂直放置"},
      {"Command10(32)", true, "锁定", "鎖定"},
  };
  for (const Case& c : cases) {
    // The case decides whether the expected text is the control's tooltip or its caption;
    // operator[] on a missing name gives an empty string, so the check fails.
    auto& s = c.Tooltip ? simplified.Tooltips : simplified.Captions;
    auto& t = c.Tooltip ? traditional.Tooltips : traditional.Captions;
    EXPECT_EQ(s[c.Control], c.Simplified) << c.Control;
    EXPECT_EQ(t[c.Control], c.Traditional) << c.Control;
  }
  // Help entries 0 and 38 are checked by a fragment in each script.
  EXPECT_NE(HelpText(Script::Simplified, 0).find("这个按钮"), std::string::npos);
  EXPECT_NE(HelpText(Script::Traditional, 0).find("這個按鈕"), std::string::npos);
  EXPECT_NE(HelpText(Script::Simplified, 38).find("才恢复鼠标"), std::string::npos);
  EXPECT_NE(HelpText(Script::Traditional, 38).find("才恢復鼠標"), std::string::npos);
}

}  // namespace
}  // namespace vz
