// The handbook that the help menu's Intro opens: present in both scripts,
// naming every tool button by its tooltip, and every picture it shows present.
#include <gtest/gtest.h>

#include <filesystem>

#include "../model/temp_folder.h"
#include "recorders.h"
#include "shell/captions.h"
#include "shell/program_folders.h"
#include "texts/text_tables.h"

namespace vz {
namespace {

// Normalised first: the test data folder itself need not exist.
const std::string kDataFolder =
    (std::filesystem::path(VZKIT_TEST_DATA) / "../../data").lexically_normal().string();

std::string PageOf(Script script) {
  // The handbook folder is installed as HandBook beside the music.
  const std::string installed = HandbookPath("", script);
  return kDataFolder + "/handbook" + installed.substr(installed.find('/', 1));
}

class HandbookTest : public ::testing::TestWithParam<Script> {};

TEST_P(HandbookTest, NamesEveryToolButtonAsItsTooltipDoes) {
  const std::string page = testing::ReadBytes(PageOf(GetParam()));
  ASSERT_FALSE(page.empty()) << PageOf(GetParam());
  test::RecordingView view;
  ApplyCaptions(view, GetParam());
  for (int button = 0; button <= 29; ++button) {
    const std::string tooltip = view.Tooltips["Command10(" + std::to_string(button) + ")"];
    ASSERT_FALSE(tooltip.empty()) << button;
    EXPECT_NE(page.find("<td>" + tooltip + "</td>"), std::string::npos) << tooltip;
  }
}

TEST_P(HandbookTest, EveryPictureAndLinkIsThere) {
  const std::string path = PageOf(GetParam());
  const std::string page = testing::ReadBytes(path);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  int references = 0;
  for (const std::string attribute : {"src=\"", "href=\""}) {
    for (std::size_t at = page.find(attribute); at != std::string::npos;
         at = page.find(attribute, at + 1)) {
      const std::size_t start = at + attribute.size();
      const std::string target = page.substr(start, page.find_first_of("\"#", start) - start);
      if (target.empty() || target.find(':') != std::string::npos) continue;
      ++references;
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / target)) << target;
    }
  }
  EXPECT_GT(references, 40);
}

INSTANTIATE_TEST_SUITE_P(BothScripts, HandbookTest,
                         ::testing::Values(Script::Simplified, Script::Traditional));

}  // namespace
}  // namespace vz
