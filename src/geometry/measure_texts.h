// The words of the measurement rows and the one message a measurement can
// raise, asked for by number. The text tables of both scripts live in the
// shell, above this library; the shell hands them in through these two
// functions (see shell/measure_text_binding.h).
#pragma once

#include <functional>
#include <string>

namespace vz {

struct MeasureTexts {
  std::function<std::string(int number)> UiText;  // UI string n of the active script
  std::function<void(int number)> ShowMessage;    // message box n of the active script
};

}  // namespace vz
