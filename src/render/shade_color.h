// The one colour routine: lightens a colour towards white or darkens it
// towards black, channel by channel. Inline so that the cut pieces of the
// geometry library shade with the very same arithmetic as the renderer.
#pragma once

#include <cmath>

#include "render/drawing_surface.h"

namespace vz {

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
