// The fill and line style codes that shapes store and the drawing surface
// takes. They are numbers in the files, so the values never change.
#pragma once

#include <cstdint>

namespace vz {

enum FillStyleCode : std::int16_t {
  kFillSolid = 0,
  kFillNone = 1,  // transparent
  kFillHorizontal = 2,
  kFillVertical = 3,
  kFillUpwardDiagonal = 4,
  kFillDownwardDiagonal = 5,
  kFillCross = 6,
  kFillDiagonalCross = 7,
};

// Codes from here up are hatches; the renderer ANDs them onto what lies
// below so that the gaps between the lines show through.
inline constexpr std::int16_t kFirstHatchFill = kFillHorizontal;

enum LineStyleCode : std::int16_t {
  kLineSolid = 0,
  kLineDash = 1,
  kLineDot = 2,
  kLineDashDot = 3,
  kLineDashDotDot = 4,
  kLineInvisible = 5,  // nothing is drawn
  kLineInside = 6,     // solid, drawn inside the outline
};

}  // namespace vz
