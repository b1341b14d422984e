// The script the interface speaks, which picks one of the two texts of every
// table row.
#pragma once

namespace vz {

// The settings file and the language menu choose it; everything not
// explicitly traditional is simplified.
enum class Script { Simplified, Traditional };

}  // namespace vz
