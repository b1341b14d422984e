/*
 * Checks, at each listed screen height, that large controls are the default from a height of 1000,
 * that the large scale is 1.5 below 1440 and 2.0 at 1440, and that normal controls keep a scale of
 * 1.
 */
#include "shell/control_scale.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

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

}  // namespace
}  // namespace vz
