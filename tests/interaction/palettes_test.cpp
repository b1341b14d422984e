/*
 * Tests the palette handlers on a plain PaletteState. A press on the picture or a swatch sets the
 * colours and returns an effect: a tool, help text, or a log line when its last argument is true.
 * The brightness slider recomputes the current colour from the base. Hover previews only in the
 * swatch. Style presses set the fill and line styles, and the line-style cue draws an XOR box on a
 * recording surface.
 */
#include "interaction/palettes.h"

#include <gtest/gtest.h>

#include "../render/recording_surface.h"

namespace vz::test {
namespace {

TEST(Brightness, EndsAreBlackAndWhiteAndTheMiddleIsTheColourItself) {
  for (int c = 0; c <= 255; ++c) {
    SCOPED_TRACE(c);
    // The same byte in all three channels; every grey from 0 to 255 must give black at 0, itself
    // at 50 and white at 100.
    const Color grey = c | c << 8 | c << 16;
    EXPECT_EQ(BrightnessColor(grey, 0), 0);
    EXPECT_EQ(BrightnessColor(grey, 50), grey);
    EXPECT_EQ(BrightnessColor(grey, 100), 0xFFFFFF);
  }
}

TEST(Brightness, ChannelsFollowTheCurveOnTheirOwn) {
  // c = 255: a = -0.051, b = 7.65; at v = 25 → 159.375 → 159 (0x9F), at
  // v = 75 the curve overshoots to 286.875 and is held at 255 instead of
  // spilling into the next channel.
  // c = 0: a = 0.051, b = -2.55; at v = 25 → |-31.875| → 32, at v = 75 → 96.
  EXPECT_EQ(BrightnessColor(0x0000FF, 25), 0x20209F);
  // At 75 the two zero channels reach 96 = 0x60, while the full channel is capped at 255.
  EXPECT_EQ(BrightnessColor(0x0000FF, 75), 0x6060FF);
}

TEST(Brightness, SliderChangesTheCurrentColourButNotTheTool) {
  PaletteState p;
  // The pressed colour becomes base, swatch and current; the slider recomputes only current from
  // base, so returning to 50 restores it exactly.
  PalettePress(p, 0, 1, 0, 5, 5, 0x3080C0, false);
  BrightnessChanged(p, 100);
  EXPECT_EQ(p.CurrentColor, 0xFFFFFF);
  BrightnessChanged(p, 0);
  EXPECT_EQ(p.CurrentColor, 0);
  BrightnessChanged(p, 50);
  EXPECT_EQ(p.CurrentColor, 0x3080C0);
  EXPECT_EQ(p.SwatchColor, 0x3080C0);
  EXPECT_EQ(p.BaseColor, 0x3080C0);
}

TEST(Palette, PickingFromTheImageSelectsPaintAndResetsTheSlider) {
  PaletteState p;
  p.Brightness = 80;
  const PaletteEffect e = PalettePress(p, 0, 1, 0, 10, 20, 0x00FF00, true);
  EXPECT_TRUE(e.SetsTool);
  EXPECT_EQ(e.Tool, kToolPaint);
  EXPECT_EQ(p.CurrentColor, 0x00FF00);
  EXPECT_EQ(p.Brightness, 50);
  // 65280 is 0x00FF00 written in decimal.
  EXPECT_EQ(e.LogLine, "C,0,1,0,10,20,65280,;");
}

TEST(Palette, NearWhiteCellGivesPureWhite) {
  PaletteState p;
  PalettePress(p, 0, 1, 0, 0, 0, 0xFFFCFF, false);
  EXPECT_EQ(p.BaseColor, 0xFFFFFF);
  EXPECT_EQ(p.CurrentColor, 0xFFFFFF);
}

TEST(Palette, SwatchRightPressShowsHelpLeftPressPaints) {
  PaletteState p;
  p.SwatchColor = 0x112233;
  // Button 2 returns help text 18 and leaves the colour; button 1 paints with the swatch colour,
  // and with the last argument false no log line is made.
  PaletteEffect e = PalettePress(p, 1, 2, 0, 1, 1, 0, true);
  EXPECT_EQ(e.HelpText, 18);
  EXPECT_FALSE(e.SetsTool);
  EXPECT_EQ(p.CurrentColor, kStartColor);
  EXPECT_FALSE(e.LogLine.empty());  // recorded for both buttons
  e = PalettePress(p, 1, 1, 0, 1, 1, 0, false);
  EXPECT_EQ(e.HelpText, 0);
  EXPECT_EQ(e.Tool, kToolPaint);
  EXPECT_EQ(p.CurrentColor, 0x112233);
  EXPECT_TRUE(e.LogLine.empty());
}

TEST(Palette, HoverPreviewsOnlyWithoutAToolAndLeavingRestores) {
  PaletteState p;
  PaletteHover(p, kToolRectangle, 0x0000FF);
  EXPECT_EQ(p.SwatchColor, kStartColor);
  PaletteHover(p, kToolNone, 0x0000FF);
  EXPECT_EQ(p.SwatchColor, 0x0000FF);
  EXPECT_EQ(p.CurrentColor, kStartColor);
  LeavePalette(p);
  EXPECT_EQ(p.SwatchColor, kStartColor);
}

TEST(Palette, FillAndLineStyleSwatches) {
  PaletteState p;
  PaletteEffect e = FillStylePress(p, 3, 1, 0, 2.5f, 4, true);
  EXPECT_EQ(p.CurrentFillStyle, 2);
  EXPECT_EQ(e.Tool, kToolFillStyle);
  EXPECT_EQ(e.LogLine, "S,3,1,0,2.5,4,;");
  EXPECT_FALSE(FillStylePress(p, 9, 1, 0, 0, 0, false).SetsTool);

  // Row i - 1 holds the style and width expected from line-style entry i.
  const std::int16_t styles[][2] = {{5, 1}, {2, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
  for (int i = 1; i <= 6; ++i) {
    e = LineStyleClick(p, i);
    EXPECT_EQ(e.Tool, kToolLineStyle);
    EXPECT_EQ(p.CurrentLineStyle, styles[i - 1][0]) << i;
    EXPECT_EQ(p.CurrentLineWidth, styles[i - 1][1]) << i;
    EXPECT_TRUE(e.LogLine.empty());
  }
}

TEST(Palette, LineStyleFeedbackDrawsTheSameXorBoxTwice) {
  RecordingSurface swatch(24, 10);
  // The second XOR box at the same place undoes the first, and the surface is left in copy mode.
  LineStyleFeedback(swatch, 0x007777);
  LineStyleFeedback(swatch, 0x007777);
  const auto boxes = swatch.CallsOf(Op::Box);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Units, (std::vector<float>{4, 2, 20, 8}));
  EXPECT_EQ(boxes[0].State.Mode, kDrawXor);
  EXPECT_EQ(boxes[1].Units, boxes[0].Units);
  EXPECT_EQ(swatch.State.Mode, kDrawCopy);
}

}  // namespace
}  // namespace vz::test
