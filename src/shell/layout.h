// Where every region of the main window goes, computed from the screen size
// and the chosen screen ratio alone, so that the drawing scale depends on
// nothing a window manager decides.
#pragma once

#include <array>
#include <optional>

#include "render/canvas_view.h"
#include "shell/controls.h"

namespace vz {

struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const PixelRect&) const = default;
};

inline constexpr int kLayoutMargin = 3;
inline constexpr int kBottomReserve = 90;  // caption, menu bar and task bar
inline constexpr int kBottomRowHeight = 73;
// Design widths of the bottom row: music, palette, styles, tools, animation.
inline constexpr std::array<int, 5> kBottomRowWidths = {86, 94, 132, 207, 108};
inline constexpr int kScrollBarThickness = 17;
inline constexpr int kMeasureTableHeight = 224;  // ten rows of labels
inline constexpr int kAutoButtonWidth = 40;      // Command8
inline constexpr int kPageButtonWidth = 24;      // Command4, Command5
inline constexpr int kPageButtonHeight = 20;
inline constexpr int kLibraryButtonWidth = 24;  // Command3(0..2)
inline constexpr int kLibraryButtonHeight = 22;
inline constexpr int kLibraryPreviewTop = 17;  // 252 twips below the frame's top
inline constexpr int kMinimumHelpWidth = 160;  // Text1 beside the bottom row
inline constexpr int kToolButtonSize = 18;     // 270 twips
inline constexpr int kListRowHeight = 16;      // the one-row parameter lists
inline constexpr int kParameterListColumns = 5;  // as wide as five tool buttons

// A length of the window design at the control scale (1, 1.5 or 2).
inline int ScaledPixels(int designPixels, float controlScale) {
  return static_cast<int>(designPixels * controlScale + 0.5f);
}

// Every rectangle is in pixels of the main window's client area, except the
// piece-library parts, which are relative to Frame5.
struct MainLayout {
  int ScreenWidthPx = 0;
  int ScreenHeightPx = 0;
  float ScreenRatio = 0;
  float AspectFactor = 1;

  PixelRect Text2;            // note box, right column
  PixelRect Frame5;           // piece-library pane, right column
  PixelRect Frame2;           // music
  PixelRect Frame1;           // palette
  PixelRect Frame4;           // fill and line styles
  PixelRect Frame3;           // tools
  PixelRect Frame6;           // animation
  PixelRect Text1;            // help box
  PixelRect Frame7;           // measurement table
  int MeasureLabelWidth = 0;  // Label4(1..10), inside Frame7
  PixelRect Picture1;         // canvas
  PixelRect HScroll4;
  PixelRect VScroll4;
  PixelRect Command8;                 // courseware auto play
  PixelRect Command4;                 // next page
  PixelRect Command5;                 // previous page
  PixelRect Picture2;                 // piece preview, in Frame5
  std::array<PixelRect, 3> Command3;  // library buttons, in Frame5
  PixelRect HScroll1;                 // piece bar, in Frame5

  // The controls' size: 1 for the window design, 1.5 or 2 for large
  // controls. The frames of the bottom row, the measurement table, the page
  // and library buttons grow by it; the canvas takes what is left.
  float ControlScale = 1;
  int ToolButtonSize = kToolButtonSize;
  // List1..List4, one at a time, while a tool asks for a count, a size or an
  // angle: over the canvas's bottom edge, above the tool buttons that open
  // them, so that no button stays hidden under a list.
  PixelRect ParameterList;

  CanvasView View;  // scales and the centred window of the canvas
};

// The animation frame takes its design width (at the control scale) unless
// its pointer read-outs need more; the help box beside it gives up the
// difference.
MainLayout ComputeLayout(int screenWidthPx, int screenHeightPx, float screenRatio,
                         int animationFrameWidth = kBottomRowWidths[4], float controlScale = 1);

// The ratio menu items and their values.
struct RatioMenuItem {
  MenuItem Item;
  float Ratio;
};
inline constexpr std::array<RatioMenuItem, 4> kRatioMenuItems = {{{MenuItem::R0504, 1.25f},
                                                                  {MenuItem::R0403, 1.3333334f},
                                                                  {MenuItem::R1609, 1.7777778f},
                                                                  {MenuItem::R1610, 1.6f}}};

// The ratio item that matches the ratio within 0.00001, or none.
std::optional<MenuItem> CheckedRatioItem(float screenRatio);

}  // namespace vz
