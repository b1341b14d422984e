// The typed names of the window's controls.
#include "shell/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/caption_table.h"

namespace vz {
namespace {

TEST(ControlsTest, DesignNamesKeepTheArrayIndicesAndAreUnique) {
  EXPECT_EQ(DesignName(MenuItem::C_AreaOfPlg), "C_AreaOfPlg");
  EXPECT_EQ(DesignName(Control::Picture1), "Picture1");
  EXPECT_EQ(DesignName({ControlArray::Command10, 32}), "Command10(32)");
  std::set<std::string> names;
  for (ControlRef control : AllControls())
    EXPECT_TRUE(names.insert(DesignName(control)).second) << DesignName(control);
  EXPECT_TRUE(names.count("Command10(0)") && names.count("Command10(32)"));
  EXPECT_FALSE(names.count("Command10(33)"));
  EXPECT_TRUE(names.count("Label4(1)") && names.count("Label4(10)"));
  EXPECT_FALSE(names.count("Label4(0)"));
}

// A caption for a control the window does not have would be dropped without
// a word.
TEST(ControlsTest, EveryCaptionNamesAControlOfTheWindow) {
  const std::vector<ControlRef>& all = AllControls();
  for (const auto* table : {&CaptionTable(), &FixedTooltips()})
    for (const CaptionEntry& entry : *table)
      EXPECT_NE(std::find(all.begin(), all.end(), entry.Control), all.end())
          << DesignName(entry.Control);
}

}  // namespace
}  // namespace vz
