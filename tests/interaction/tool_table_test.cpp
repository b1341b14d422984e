// The tool table is consistent: what a newcomer's row forgot shows here.
#include "interaction/tool_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "texts/text_tables.h"

namespace vz {
namespace {

// Rows with a negative slot have no button. Each button slot must be below kToolButtonCount and
// unique, sit in a unique 1-based cell of the grid, and map back to its own row through RowOfSlot.
TEST(ToolTableTest, EverySlotIsOneButtonInItsOwnCellOfTheGrid) {
  std::set<int> slots;
  std::set<std::pair<int, int>> cells;
  for (const ToolRow& row : ToolRows()) {
    const PaletteButton& b = row.Button;
    if (b.Slot < 0) continue;
    SCOPED_TRACE(b.Slot);
    EXPECT_LT(b.Slot, kToolButtonCount);
    EXPECT_TRUE(slots.insert(b.Slot).second) << "slot twice";
    EXPECT_TRUE(b.Row >= 1 && b.Row <= kPaletteRows && b.Column >= 1 && b.Column <= kPaletteColumns)
        << int(b.Row) << "," << int(b.Column);
    EXPECT_TRUE(cells.insert({b.Row, b.Column}).second) << "cell twice";
    EXPECT_EQ(RowOfSlot(b.Slot), &row);
  }
  EXPECT_EQ(int(slots.size()), kToolButtonCount);
  // Together with the slot count, this requires that the number of buttons equals the number of
  // grid cells, so the palette has no gaps.
  EXPECT_EQ(int(cells.size()), kPaletteRows * kPaletteColumns);
  // Slots outside 0 to kToolButtonCount-1 have no row.
  EXPECT_EQ(RowOfSlot(-1), nullptr);
  EXPECT_EQ(RowOfSlot(kToolButtonCount), nullptr);
}

TEST(ToolTableTest, EveryButtonHasItsPictureTooltipAndHelpInBothScripts) {
  std::set<ToolIcon> icons;
  std::set<std::string> iconNames;
  for (const ToolRow& row : ToolRows()) {
    if (row.Button.Slot < 0) continue;
    SCOPED_TRACE(row.Button.Slot);
    EXPECT_NE(row.Icon, ToolIcon::None);
    EXPECT_TRUE(icons.insert(row.Icon).second) << "picture twice";
    // Names are compared as strings, so two icons that share a name fail even when the icons
    // differ.
    EXPECT_TRUE(iconNames.insert(IconName(row.Icon)).second) << IconName(row.Icon);
    EXPECT_NE(std::string(IconName(row.Icon)), "");
    for (const Script script : {Script::Simplified, Script::Traditional}) {
      EXPECT_FALSE(UiText(script, row.Tip).empty());
      EXPECT_FALSE(HelpText(script, row.Help).empty());
    }
  }
}

// A row with a button but code kToolNone acts when pressed instead of choosing a tool, so it is
// skipped. Every other code must appear once and be found again by RowOfTool.
TEST(ToolTableTest, EachToolHasOneRowAndTheButtonsThatActAtOnceNone) {
  std::set<ToolCode> codes;
  for (const ToolRow& row : ToolRows()) {
    const bool actsAtOnce = row.Code == kToolNone && row.Button.Slot >= 0;
    if (actsAtOnce) continue;
    EXPECT_TRUE(codes.insert(row.Code).second) << "tool " << row.Code << " twice";
    EXPECT_EQ(RowOfTool(row.Code), &row);
  }
  // The default pointer is a tool no button chooses; grid and clear choose none.
  ASSERT_NE(RowOfTool(kToolNone), nullptr);
  // The kToolNone row that RowOfTool finds has no button, while slot 0's row also carries
  // kToolNone, as one that acts at once.
  EXPECT_EQ(RowOfTool(kToolNone)->Button.Slot, -1);
  EXPECT_EQ(RowOfSlot(0)->Code, kToolNone);
  EXPECT_EQ(RowOfTool(kToolPickColor)->Help, 29);  // Command9's help
  // A code that no row holds gives nullptr.
  EXPECT_EQ(RowOfTool(12345), nullptr);
}

}  // namespace
}  // namespace vz
