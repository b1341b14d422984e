// Colour, fill-style and line-style palettes.
#include "interaction/palettes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/action_log.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

// Line-style swatch entries in order: for example, swatch 4 selects a solid line of width 2.
struct LineStyleEntry {
  std::int16_t Style;
  std::int16_t Width;
};
constexpr LineStyleEntry kLineStyles[] = {{kLineInvisible, 1}, {kLineDot, 1}, {kLineSolid, 1},
                                          {kLineSolid, 2},     {kLineSolid, 3}, {kLineSolid, 4}};

}  // namespace

void ResetPalette(PaletteState& palette) { palette = PaletteState{}; }

PaletteEffect PalettePress(PaletteState& palette, int index, int button, int shift, float x,
                           float y, Color imageColor, bool recording) {
  PaletteEffect effect;
  if (index == 0) {
    // Only the low 24 bits of the pixel are kept. The near-white cell is taken as pure white, and
    // the slider returns to 50, where the colour equals its base.
    palette.BaseColor = (imageColor & 0xFFFFFF) == kNearWhiteCell ? kWhite : imageColor & 0xFFFFFF;
    palette.SwatchColor = palette.BaseColor;
    palette.CurrentColor = palette.BaseColor;
    palette.Brightness = 50;
    effect.SetsTool = true;
    effect.Tool = kToolPaint;
  } else if (index == 1) {
    // A right press on the swatch only asks for help text 18 and changes no colour.
    if (button == 2) {
      effect.HelpText = 18;
    } else {
      palette.CurrentColor = palette.SwatchColor;
      effect.SetsTool = true;
      effect.Tool = kToolPaint;
    }
  }
  // The log line is built for every index, even one that changed nothing, and it records
  // CurrentColor as it is after the press.
  if (recording)
    effect.LogLine = FormatLogLine(LogPalettePress{static_cast<std::int16_t>(index), button, shift,
                                                   x, y, palette.CurrentColor});
  return effect;
}

void PaletteHover(PaletteState& palette, ToolCode currentTool, Color imageColor) {
  // With a tool chosen, hovering leaves the swatch showing the current colour.
  if (currentTool == kToolNone) palette.SwatchColor = imageColor & 0xFFFFFF;
}

// Leaving the palette undoes the hover preview.
void LeavePalette(PaletteState& palette) { palette.SwatchColor = palette.CurrentColor; }

Color BrightnessColor(Color base, int value) {
  const float v = static_cast<float>(value);
  Color result = 0;
  // Shifts 0, 8 and 16 cover the three low bytes; the top byte of the result stays zero.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = (base >> shift) & 0xFF;
    // Single precision as the slider always computed it; a quadratic through
    // (0, 0), (50, c) and (100, 255).
    const float a = 0.051f - static_cast<float>(c) / 2500.0f;
    const float b = static_cast<float>(c) / 25.0f - 2.55f;
    // For a dark channel the curve dips below zero before 50 and fabs folds it back: c = 0 at v =
    // 25 gives −31.875, written as 32.
    const float raw = std::fabs(a * v * v + b * v);
    // lrint rounds to nearest, and the clamp keeps slider values outside 0..100 within one byte.
    const long channel = std::lrint(raw);
    result |= static_cast<Color>(std::clamp<long>(channel, 0, 255)) << shift;
  }
  return result;
}

void BrightnessChanged(PaletteState& palette, int value) {
  palette.Brightness = value;
  palette.CurrentColor = BrightnessColor(palette.BaseColor, value);
  // The swatch follows the slider at once.
  palette.SwatchColor = palette.CurrentColor;
}

PaletteEffect FillStylePress(PaletteState& palette, int index, int button, int shift, float x,
                             float y, bool recording) {
  PaletteEffect effect;
  // Only swatches 1..8 count, stored 0-based. Other indices change nothing and produce no log
  // line.
  if (index < 1 || index > 8) return effect;
  palette.CurrentFillStyle = static_cast<std::int16_t>(index - 1);
  effect.SetsTool = true;
  effect.Tool = kToolFillStyle;
  if (recording)
    effect.LogLine = FormatLogLine(
        LogFillStylePress{static_cast<std::int16_t>(index), button, shift, x, y});
  return effect;
}

PaletteEffect LineStyleClick(PaletteState& palette, int index) {
  PaletteEffect effect;
  // Only swatches 1..6 count; other indices return an empty effect.
  if (index < 1 || index > 6) return effect;
  palette.CurrentLineStyle = kLineStyles[index - 1].Style;
  palette.CurrentLineWidth = kLineStyles[index - 1].Width;
  effect.SetsTool = true;
  effect.Tool = kToolLineStyle;
  return effect;
}

void LineStyleFeedback(DrawingSurface& swatch, Color xorColor) {
  // The surface's draw mode and fill style are saved and restored, so the swatch is left as it was
  // found. XOR makes the second call erase the first.
  const int mode = swatch.DrawMode();
  const int fill = swatch.FillStyle();
  swatch.SetDrawMode(kDrawXor);
  swatch.SetFillStyle(kFillNone);
  // The swatch's window is its pixel grid, so these are pixels.
  swatch.DrawBox(4, 2, 20, 8, xorColor);
  swatch.SetFillStyle(fill);
  swatch.SetDrawMode(mode);
}

}  // namespace vz
