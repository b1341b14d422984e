// The words of the measurement rows, asked for by number. The text tables
// of both scripts live above this library; the shell hands them in (see
// shell/measure_text_binding.h).
#pragma once

#include <functional>
#include <string>

namespace vz {

struct MeasureTexts {
  std::function<std::string(int number)> UiText;  // UI string n of the active script
};

}  // namespace vz
