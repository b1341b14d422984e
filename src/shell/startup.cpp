// Start-up decision, defaults, about box lifetime and exit.
#include "shell/startup.h"

#include <cmath>

#include "texts/show_message.h"

namespace vz {

StartupDecision DecideStartup(float storedValue) {
  StartupDecision decision;
  // Any value DecodeSettings rejects (0, negative or NaN) leaves ShowDialog true with the default
  // settings.
  if (const std::optional<ScreenSettings> settings = DecodeSettings(storedValue)) {
    decision.ShowDialog = false;
    decision.Settings = *settings;
  }
  return decision;
}

// In the default rounding mode, 5.5 rounds to 6 and hides the box, while 5.4 rounds to 5 and keeps
// it.
bool AboutBoxExpired(double elapsedSeconds) { return std::nearbyint(elapsedSeconds) >= 6; }

bool AskToSave(bool modified, Host& host, Script script, const std::function<bool()>& save) {
  if (!modified) return true;
  // Without a save callback, Yes is not offered.
  const int buttons = save ? kButtonsYesNoCancel : kButtonsNoCancel;
  switch (AskMessage({&host, script}, kSaveChangesMessage, buttons)) {
    case kResultNo:
      return true;
    case kResultYes:
      // `save` is tested again, so a Yes with no callback answers false instead of calling an
      // empty function.
      return save && save();
    // Cancel, closing the box and any other answer keep the changes and stop the caller.
    default:
      return false;
  }
}

bool ExitProgram(bool modified, Host& host, Script script, const std::function<bool()>& save) {
  return AskToSave(modified, host, script, save);
}

}  // namespace vz
