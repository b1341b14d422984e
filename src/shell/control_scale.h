// The large-controls choice: how much the control area grows, and the small
// file that remembers the choice beside the screen settings (whose four bytes
// stay as they are, since older installations read them).
#pragma once

#include <optional>
#include <string>

#include "model/result.h"
#include "texts/host.h"
#include "texts/script.h"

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

// Controls.vzd in the folder of the screen settings file.
std::string ControlSizeFilePath(const std::string& screenSettingsPath);

// The stored choice; nothing for a missing, empty or unreadable file, or
// one that says something else, so that the screen's default applies.
std::optional<bool> ReadLargeControls(const std::string& path);

// Writes "large=1" or "large=0" atomically, creating the folder if need be.
Status WriteLargeControls(const std::string& path, bool large);

// The menu's choice: stored, or the teacher is told which file could not be
// written (the choice still holds until the program ends).
void StoreLargeControls(const std::string& path, bool large, Host& host, Script script);

}  // namespace vz
