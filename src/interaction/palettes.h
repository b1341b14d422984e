// The colour palette with its brightness slider, the fill-style swatches and
// the line-style swatches: the attributes new shapes and the attribute tools
// use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "interaction/tool_codes.h"
#include "model/color.h"
#include "model/drawing.h"

namespace vz {

class DrawingSurface;

struct PaletteState {
  Color CurrentColor = kStartColor;
  Color BaseColor = kStartColor;
  std::int16_t CurrentFillStyle = kFillSolid;
  std::int16_t CurrentLineStyle = kLineInside;
  std::int16_t CurrentLineWidth = 1;
  Color SwatchColor = kStartColor;  // what the current-colour swatch shows
  int Brightness = 50;              // the slider's position
};

// The palette's answers to a control: the tool to select (or none), a help
// text to show, and a line for the action log.
struct PaletteEffect {
  bool SetsTool = false;
  ToolCode Tool = kToolNone;
  int HelpText = 0;     // 0 = none
  std::string LogLine;  // empty = nothing to record
};

// Start-up values; also when the settings dialog is confirmed.
void ResetPalette(PaletteState& palette);

// Press on the palette image (index 0; `imageColor` is the image's pixel under
// the pointer) or on the current-colour swatch (index 1). `recording` asks
// for the log line.
PaletteEffect PalettePress(PaletteState& palette, int index, int button, int shift, float x,
                           float y, Color imageColor, bool recording);

// The swatch previews the image's colour only while no tool is chosen.
void PaletteHover(PaletteState& palette, ToolCode currentTool, Color imageColor);
void LeavePalette(PaletteState& palette);

// The brightness curve: 0 black, 50 the base colour itself, 100 white.
Color BrightnessColor(Color base, int value);
void BrightnessChanged(PaletteState& palette, int value);

PaletteEffect FillStylePress(PaletteState& palette, int index, int button, int shift, float x,
                             float y, bool recording);

PaletteEffect LineStyleClick(PaletteState& palette, int index);

// Pressing a line-style swatch draws, releasing erases, the same XOR box on
// the swatch's own surface (pixel coordinates of the swatch).
void LineStyleFeedback(DrawingSurface& swatch, Color xorColor);

}  // namespace vz
