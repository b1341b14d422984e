// The action log cut into its lines (model/action_log.h reads each line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/lenient_number.h"

namespace vz {

// Element 0 is the line count as text; elements 1..n are the pieces of the
// log up to each ";", without it. Text after the last ";" is dropped.
std::vector<std::string> SplitActionLog(std::string_view log);

// Whether the log holds nothing but blanks.
bool IsBlankLog(std::string_view log);

}  // namespace vz
