/*
 * Draws the background grid in each mode on a recording surface and counts the recorded lines and
 * ellipses by colour and place: mode 1 gives Cartesian lines, mode 2 polar rings and rays, and
 * mode 0 only clears and empties the read-outs. Further tests cover the ring count, the mode
 * button and the read-out texts.
 */
#include "render/grid.h"

#include <gtest/gtest.h>

#include <set>

#include "recording_surface.h"
#include "model/color.h"

namespace vz {
namespace {

using test::DrawCall;
using test::Op;
using test::RecordingSurface;

// 876 x 700 pixels at 25 per unit: x from -17.52 to 17.52, y from -14 to 14. The read-outs start
// filled so that emptying them shows.
struct GridFixture {
  CanvasView View = StartView(1, 876, 700);
  RecordingSurface Surface{876, 700};
  PointerReadout Readout{"X=1.0", "Y=2.0"};

  std::vector<DrawCall> Draw(const BackgroundGrid& grid) {
    ApplyView(View, Surface);
    DrawGrid(Surface, View, grid, Readout);
    return Surface.Calls;
  }
};

TEST(Grid, CartesianLinesOfTheStartUpView) {
  GridFixture f;
  const Color colour = 0x2040F0;
  f.Draw({1, colour});
  std::set<int> vertical, horizontal;
  int axes = 0;
  for (const DrawCall& line : f.Surface.CallsOf(Op::Line)) {
    EXPECT_EQ(line.State.Mode, kDrawCopy);
    // The two axes are the lines in a 0.7 shade of the grid colour; every other line counts as
    // vertical when its two x values match.
    if (line.Colour == ShadeColor(colour, 0.7)) {
      ++axes;
    } else if (line.Units[0] == line.Units[2]) {
      EXPECT_EQ(line.Units[1], -14);
      EXPECT_EQ(line.Units[3], 14);
      vertical.insert(int(line.Units[0]));
    } else {
      horizontal.insert(int(line.Units[1]));
    }
  }
  EXPECT_EQ(axes, 2);
  // One line per whole unit: -18 to 17 spans the width of -17.52 to 17.52, and -14 to 13 spans the
  // height.
  EXPECT_EQ(vertical.size(), 36u);
  EXPECT_EQ(*vertical.begin(), -18);
  EXPECT_EQ(*vertical.rbegin(), 17);
  EXPECT_EQ(horizontal.size(), 28u);
  EXPECT_EQ(*horizontal.begin(), -14);
  EXPECT_EQ(*horizontal.rbegin(), 13);
  EXPECT_EQ(f.Readout.First, "X=1.0");  // only mode 0 empties the read-outs
}

TEST(Grid, PolarRingsAndRays) {
  GridFixture f;
  f.Draw({2, 0x123456});
  const auto rings = f.Surface.CallsOf(Op::Ellipse);
  // The last ring, radius 23, passes the corner (17.52, 14), which is about 22.4 units from the
  // origin.
  ASSERT_EQ(rings.size(), 23u);
  EXPECT_EQ(rings.back().Units[2], 23);
  for (const DrawCall& ring : rings) {
    EXPECT_EQ(ring.State.FillStyle, 1);
    EXPECT_EQ(ring.Colour, kGridGreen);
  }
  int green = 0, purple = 0, grey = 0;
  for (const DrawCall& line : f.Surface.CallsOf(Op::Line)) {
    green += line.Colour == kGridGreen;
    purple += line.Colour == kGridRayPurple;
    grey += line.Colour == kGridAxisGrey;
  }
  EXPECT_EQ(green, 36);
  EXPECT_EQ(purple, 15);
  EXPECT_EQ(grey, 2);
  // The rings' fill style 1 is set back to 0 once drawing ends.
  EXPECT_EQ(f.Surface.State.FillStyle, 0);
}

TEST(Grid, PolarRingsScaleWithTheAspectFactor) {
  GridFixture f;
  f.View = StartView(4.0f / 3, 876, 700);
  f.Draw({2, kGridGreen});
  const auto rings = f.Surface.CallsOf(Op::Ellipse);
  ASSERT_FALSE(rings.empty());
  EXPECT_FLOAT_EQ(rings[0].Units[2], 4.0f / 3);
  EXPECT_FLOAT_EQ(rings[0].Units[3], 4.0f / 3);
}

TEST(Grid, RingCountDependsOnRightAndTopEdgesOnly) {
  CanvasView view = StartView(1, 876, 700);
  EXPECT_EQ(PolarRingCount(view), 23);
  ScrollVertical(view, 100);  // ViewTop 0
  // With the top at 0 the far corner is 17.52 units out, so 18 rings instead of 23.
  EXPECT_EQ(PolarRingCount(view), 18);
  view.ViewRight = 1e30f;  // a broken view draws no grid rather than hang
  EXPECT_EQ(PolarRingCount(view), 0);
}

TEST(Grid, NoGridClearsAndEmptiesTheReadouts) {
  GridFixture f;
  const auto calls = f.Draw({0, kGridGreen});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Kind, Op::Clear);
  EXPECT_EQ(f.Readout.First, "");
  EXPECT_EQ(f.Readout.Second, "");
}

TEST(Grid, ButtonCyclesAndResetsTheCartesianColour) {
  BackgroundGrid grid;
  grid.GridColour = 0x0000FF;  // recoloured by the fill tool
  // Entering mode 1 resets the colour to kGridGreen, so it is made blue again after every press to
  // show each reset.
  const int expected[] = {1, 2, 0, 1};
  for (int mode : expected) {
    NextGridMode(grid);
    EXPECT_EQ(grid.GridMode, mode);
    if (mode == 1) {
      EXPECT_EQ(grid.GridColour, kGridGreen);
    }
    grid.GridColour = 0x0000FF;
  }
}

TEST(PointerReadout, TextsPerGridMode) {
  struct Case {
    int Mode;
    float X, Y;
    const char* Precision;
    const char* First;
    const char* Second;
  };
  // Mode 2 reads radius and angle in degrees from 0 to 360, so (0, -2) is 270 and not -90. -0.01
  // prints as 0.0 with no minus sign, and 1.25 rounds up to 1.3.
  const Case cases[] = {
      {0, 1.25f, -3.04f, "#0.0", "X=1.3", "Y=-3.0"}, {1, 0.5f, 12, "#0.000", "X=0.500", "Y=12.000"},
      {1, -0.01f, 0.04f, "#0.0", "X=0.0", "Y=0.0"},  {2, 3, 4, "#0.0", "R=5.0", "A=53.1"},
      {2, 0, -2, "#0.0", "R=2.0", "A=270.0"},        {2, -1, 0, "#0.000", "R=1.000", "A=180.000"},
      {2, 0, 0, "#0.0", "R=0.0", "A=0.0"},
  };
  for (const Case& c : cases) {
    BackgroundGrid grid;
    grid.GridMode = static_cast<std::int16_t>(c.Mode);
    const PointerReadout r = UpdatePointerReadout(grid, c.X, c.Y, c.Precision);
    EXPECT_EQ(r.First, c.First) << c.Mode << " " << c.X << "," << c.Y;
    EXPECT_EQ(r.Second, c.Second) << c.Mode << " " << c.X << "," << c.Y;
  }
}

}  // namespace
}  // namespace vz
