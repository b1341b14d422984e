/*
 * Tells whether a tool, or the tool a button chooses, does its work yet, by looking it up in a
 * fixed list of pending codes. The grid and clear buttons skip the lookup.
 */
#include "interaction/tool_availability.h"

#include <algorithm>
#include <iterator>

#include "interaction/tool_buttons.h"

namespace vz {

namespace {

// Tools whose canvas handlers are still placeholders.
constexpr ToolCode kPendingTools[] = {
    kToolRotationCentre,  kToolRotate,         kToolObliqueScale,  kToolUniformScale,
    kToolVerticalScale,   kToolHorizontalScale, kToolScissors,     kToolSymmetry,
    kToolVerticalShear,   kToolHorizontalShear, kToolEdgeHorizontal, kToolEdgeVertical,
};

constexpr int kGridButton = 0;
constexpr int kClearButton = 10;

}  // namespace

bool ToolIsBuilt(ToolCode tool) {
  return std::find(std::begin(kPendingTools), std::end(kPendingTools), tool) ==
         std::end(kPendingTools);
}

bool ToolButtonIsBuilt(int button) {
  if (button == kGridButton || button == kClearButton) return true;
  // Buttons outside 0..kToolButtonCount-1 are never built.
  if (button < 0 || button >= kToolButtonCount) return false;
  return ToolIsBuilt(ButtonTool(button));
}

}  // namespace vz
