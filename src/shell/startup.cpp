// Start-up decision, defaults, about box lifetime and exit.
#include "shell/startup.h"

#include <cmath>

#include "shell/text_tables.h"

namespace vz {

StartupDecision DecideStartup(float storedValue) {
  StartupDecision decision;
  if (const std::optional<ScreenSettings> settings = DecodeSettings(storedValue)) {
    decision.ShowDialog = false;
    decision.Settings = *settings;
  }
  return decision;
}

bool AboutBoxExpired(double elapsedSeconds) { return std::nearbyint(elapsedSeconds) >= 6; }

void ExitProgram(bool modified, Host& host, Script script, const std::function<void()>& save) {
  if (!modified) return;
  if (ShowMessage(host, script, 7) == kResultYes && save) save();
}

}  // namespace vz
