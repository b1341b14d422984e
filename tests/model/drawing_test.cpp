#include "model/drawing.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(BlankDrawing, HoldsOnlyElementZeroOfEveryArray) {
  const Drawing d = MakeBlankDrawing();
  EXPECT_EQ(d.ShapeCount, 0);
  EXPECT_EQ(d.Shapes.size(), 1u);
  EXPECT_TRUE(d.Shapes[0].Vertices.empty());
  EXPECT_EQ(d.Groups.size(), 1u);
  EXPECT_EQ(d.Labels.size(), 1u);
  EXPECT_EQ(d.BackColor, kWhite);
  EXPECT_EQ(d.MusicName, "None");
}

}  // namespace
}  // namespace vz
