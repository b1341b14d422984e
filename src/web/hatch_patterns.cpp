/*
 * Picks one of six constant 8x8 hatch tiles for a fill style code. Any other code gets null, so a
 * caller must test the pointer before passing it to HatchInked.
 */
#include "web/hatch_patterns.h"

#include "model/style_codes.h"

namespace vz {
namespace {

constexpr std::uint8_t kHorizontal[8] = {0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00};
constexpr std::uint8_t kVertical[8] = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
constexpr std::uint8_t kCross[8] = {0x10, 0x10, 0x10, 0xff, 0x10, 0x10, 0x10, 0x10};
// Rising to the right.
constexpr std::uint8_t kUpward[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
// Falling to the right.
constexpr std::uint8_t kDownward[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
constexpr std::uint8_t kDiagonalCross[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

}  // namespace

// The tiles are static constants, so the returned pointer stays valid for the whole run.
const std::uint8_t* HatchRows(int fillStyle) {
  switch (fillStyle) {
    case kFillHorizontal:
      return kHorizontal;
    case kFillVertical:
      return kVertical;
    case kFillUpwardDiagonal:
      return kUpward;
    case kFillDownwardDiagonal:
      return kDownward;
    case kFillCross:
      return kCross;
    case kFillDiagonalCross:
      return kDiagonalCross;
    default:
      return nullptr;
  }
}

}  // namespace vz
