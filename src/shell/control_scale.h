// The large-controls choice: how much the control area grows on a screen.
// The choice itself is remembered with the program's options
// (shell/program_options.h).
#pragma once

namespace vz {

inline constexpr float kLargeControlScale = 1.5f;
inline constexpr float kLargestControlScale = 2.0f;
// Whiteboards and projectors: large controls unless the file says otherwise.
inline constexpr int kLargeControlsScreenHeight = 1000;
inline constexpr int kLargestControlsScreenHeight = 1400;

// The control scale for the choice on a screen of this height: 1, or 1.5,
// or 2 on screens at least kLargestControlsScreenHeight high.
float ControlScale(bool large, int screenHeightPx);

bool LargeControlsByDefault(int screenHeightPx);

}  // namespace vz
