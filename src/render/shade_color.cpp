/*
 * Out-of-line ShadeColor: for f in 0..2 each channel c becomes c + (f - 1)(255 - c) when f is at
 * least 1, else c times f, rounded to nearest.
 */
#include "render/shade_color.h"

#include <cmath>

namespace vz {

Color ShadeColor(Color color, double f) {
  if (!(f >= 0 && f <= 2)) return 0;
  auto shade = [f](int c) {
    const double v = f >= 1 ? c + (f - 1) * (255 - c) : c * f;
    return static_cast<int>(std::nearbyint(v));
  };
  return MakeColor(shade(RedOf(color)), shade(GreenOf(color)), shade(BlueOf(color)));
}

}  // namespace vz
