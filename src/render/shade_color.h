// The one colour routine: lightens a colour towards white or darkens it
// towards black, channel by channel.
#pragma once

#include "render/drawing_surface.h"

namespace vz {

// f in 0..2: above 1 moves each channel towards white, below 1 towards black.
// Outside that range the answer is black.
Color ShadeColor(Color color, double f);

// Colour parts of a 0x00BBGGRR value.
inline int RedOf(Color c) { return c & 0xFF; }
inline int GreenOf(Color c) { return (c >> 8) & 0xFF; }
inline int BlueOf(Color c) { return (c >> 16) & 0xFF; }
inline Color MakeColor(int red, int green, int blue) {
  return Color(red | (green << 8) | (blue << 16));
}

}  // namespace vz
