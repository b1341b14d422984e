// The colour palette's cells, Picture5(0): six rows of six 0x00BBGGRR
// colours, greys first, then warm to cool colours, light to dark. Both
// windows paint their palette from it.
#pragma once

#include <array>

#include "model/color.h"

namespace vz {

inline constexpr int kColourCellRows = 6;
inline constexpr int kColourCellColumns = 6;

inline constexpr std::array<std::array<Color, kColourCellColumns>, kColourCellRows> kColourCells = {{
    {kNearWhiteCell, 0xC0C0C0, 0x808080, 0x404040, 0x000000, 0x0080FF},
    {0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF80, 0x00FF00, 0x80FF00},
    {0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0080, 0xFF00FF, 0x8000FF},
    {0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF80FF},
    {0x000080, 0x004080, 0x008080, 0x008000, 0x800000, 0x800080},
    {0xC0E0FF, 0xE0FFE0, 0xFFE0C0, 0x4080C0, 0xC08040, 0x40A0A0},
}};

}  // namespace vz
