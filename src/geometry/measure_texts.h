// The words of the measurement rows and the one message a measurement can
// raise, asked for by number. The shell hands in its full text tables; until
// then (and in headless tools) the built-in lookup serves both scripts.
#pragma once

#include <functional>
#include <string>

#include "shell/host.h"

namespace vz {

struct MeasureTexts {
  std::function<std::string(int number)> UiText;  // UI string n of the active script
  std::function<void(int number)> ShowMessage;    // message box n of the active script
};

// UI strings 15 to 24 and 46 and message 14 in the chosen script. A null
// host makes the message silent.
MeasureTexts BuiltInMeasureTexts(bool traditional, Host* host);

}  // namespace vz
