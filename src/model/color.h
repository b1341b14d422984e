// Colours as the files and the action log store them, 0x00BBGGRR with red in
// the lowest byte, and the one routine that lightens or darkens them. They
// live at the bottom of the program because the cut pieces of the geometry
// shade with the very same arithmetic as the renderer.
#pragma once

#include <cmath>
#include <cstdint>

namespace vz {

using Color = std::int32_t;

inline constexpr Color kWhite = 0xFFFFFF;

// The black of vertex names, as drawn and as typed in the name editor, and
// of the fraction labels a division writes: it reads on every shade.
inline constexpr Color kNameColor = 0x000000;

// The palette's colour at start-up: what new figures are drawn in until the
// child picks another.
inline constexpr Color kStartColor = 0xFFAA00;
// The grey a surface's pen has before anything sets it.
inline constexpr Color kStartPenColor = 0xA0A0A0;
// The palette image's near-white cell, which picks as pure white.
inline constexpr Color kNearWhiteCell = 0xFFFCFF;

// Rubber bands, previews and hover markers are drawn in XOR with the start-up
// white background xor 0xFF8888, so on white they show as 0xFF8888. The pen
// is fixed at start-up and does not follow later background changes.
inline constexpr Color kXorPenColor = kWhite ^ 0xFF8888;

// Colour parts of a 0x00BBGGRR value.
inline int RedOf(Color c) { return c & 0xFF; }
inline int GreenOf(Color c) { return (c >> 8) & 0xFF; }
inline int BlueOf(Color c) { return (c >> 16) & 0xFF; }
inline Color MakeColor(int red, int green, int blue) {
  return Color(red | (green << 8) | (blue << 16));
}

// f in 0..2: above 1 moves each channel towards white, below 1 towards black.
// Outside that range (or NaN) the answer is black.
inline Color ShadeColor(Color color, double f) {
  if (!(f >= 0 && f <= 2)) return 0;
  auto shade = [f](int c) {
    const double v = f >= 1 ? c + (f - 1) * (255 - c) : c * f;
    return static_cast<int>(std::nearbyint(v));
  };
  return MakeColor(shade(RedOf(color)), shade(GreenOf(color)), shade(BlueOf(color)));
}

}  // namespace vz
