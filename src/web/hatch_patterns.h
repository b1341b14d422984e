// The hatches of fill styles 2..7 as 8x8 tiles, the very pixels the
// desktop's hatch brushes ink, anchored at the surface's top-left corner.
#pragma once

#include <cstdint>

namespace vz {

// Eight rows from the top, bit x (lowest first) set where the line is; null
// for a style that is no hatch.
const std::uint8_t* HatchRows(int fillStyle);

inline bool HatchInked(const std::uint8_t* rows, int x, int y) {
  return (rows[y & 7] >> (x & 7)) & 1;
}

}  // namespace vz
