/*
 * Gives 1 when large controls are off, else 1.5, or 2 from kLargestControlsScreenHeight up; large
 * is the default from kLargeControlsScreenHeight.
 */
#include "shell/control_scale.h"

namespace vz {

float ControlScale(bool large, int screenHeightPx) {
  if (!large) return 1;
  return screenHeightPx >= kLargestControlsScreenHeight ? kLargestControlScale
                                                         : kLargeControlScale;
}

bool LargeControlsByDefault(int screenHeightPx) {
  return screenHeightPx >= kLargeControlsScreenHeight;
}

}  // namespace vz
