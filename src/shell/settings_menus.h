// The language menus (Tti, Jti) and the ratio menus (R0504 ...): they change
// the settings, store them at once and keep the drawing on the canvas.
#pragma once

#include <string>

#include "model/drawing.h"
#include "shell/settings_file.h"
#include "shell/shell_view.h"
#include "texts/host.h"

namespace vz {

// Checks the ratio item matching the settings (none when the ratio is not
// one of the four) and Tti or Jti.
void ApplyMenuChecks(ShellView& view, const ScreenSettings& settings);

// Stores the settings; a failure is reported with the system's error text and
// the program carries on with the new values.
void StoreSettings(const ScreenSettings& settings, const std::string& settingsPath, Host& host);

// Switches the script: stores it, rewrites every caption (which shows help
// 100) and redraws the drawing unchanged.
void SetLanguage(Script script, ScreenSettings& settings, const std::string& settingsPath,
                 Drawing& currentDrawing, ShellView& view, Host& host);

// Takes a ratio menu's value and stores it; the caller then runs the layout
// pass (which sets the checks) and redraws.
void ChooseRatio(float ratio, ScreenSettings& settings, const std::string& settingsPath,
                 Host& host);

}  // namespace vz
