#include "shell/control_scale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vz {
namespace {

namespace fs = std::filesystem;

TEST(ControlScale, LargeIsOneAndAHalfOrTwiceOnTallScreensAndTheDefaultFollowsTheHeight) {
  struct Case {
    int Height;
    bool ByDefault;
    float Large;
  };
  const Case cases[] = {{768, false, 1.5f}, {999, false, 1.5f}, {1000, true, 1.5f},
                        {1080, true, 1.5f}, {1399, true, 1.5f}, {1440, true, 2.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(LargeControlsByDefault(c.Height), c.ByDefault) << c.Height;
    EXPECT_FLOAT_EQ(ControlScale(true, c.Height), c.Large) << c.Height;
    EXPECT_FLOAT_EQ(ControlScale(false, c.Height), 1) << c.Height;
  }
}

TEST(ControlScale, TheChoiceLivesInAFileOfItsOwnBesideTheScreenSettings) {
  const fs::path folder = fs::temp_directory_path() /
                          ("vzkit_controls_" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(folder);
  const std::string settings = (folder / "VZ_Kit" / "RofScr.vzd").string();
  const std::string path = ControlSizeFilePath(settings);
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(settings).parent_path());
  EXPECT_NE(path, settings);
  EXPECT_EQ(ControlSizeFilePath(""), "");

  EXPECT_EQ(ReadLargeControls(path), std::nullopt) << "no file: the screen decides";
  for (const bool large : {true, false}) {
    ASSERT_TRUE(WriteLargeControls(path, large).Ok());  // creates the folder
    EXPECT_EQ(ReadLargeControls(path), large);
  }
  EXPECT_FALSE(fs::exists(settings)) << "the screen settings file is never touched";

  struct Case {
    const char* Text;
    std::optional<bool> Read;
  };
  const Case cases[] = {{"large=1\r\n", true}, {"large=0", false}, {"", std::nullopt},
                        {"large=yes\n", std::nullopt}, {"\x00\x01garbage", std::nullopt}};
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Text;
    EXPECT_EQ(ReadLargeControls(path), c.Read) << c.Text;
  }
  EXPECT_FALSE(WriteLargeControls("", true).Ok());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vz
