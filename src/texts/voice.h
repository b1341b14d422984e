// Who speaks to the user and in which script: the host that shows message
// boxes (none in a headless replay) and the script of the moment.
#pragma once

#include "texts/host.h"
#include "texts/script.h"

namespace vz {

struct Voice {
  Host* MessageHost = nullptr;
  Script Language = Script::Simplified;
};

}  // namespace vz
