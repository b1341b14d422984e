// Closed outlines in whole pixels and the point-in-outline test that hit
// testing and cutting share with what the surface fills.
//
// The test answers on whole pixels, as the platform's region test does: the
// outline and the tested point are rounded to pixels with the same mapping
// and the pixel is tested by the even-odd rule in exact integer arithmetic.
// A pixel on the outline counts as inside on the outline's left and top
// boundaries and as outside on its right and bottom ones, so a rectangle with
// pixel corners (0, 0) and (10, 10) holds the pixels 0..9 in both directions,
// as a filled region of it would.
#pragma once

#include <cstdint>
#include <vector>

#include "model/pixel_mapping.h"

namespace vz {

// Even-odd test of pixel (x, y) against a closed pixel outline.
bool PixelInOutline(const std::vector<PixelPoint>& outline, std::int32_t x, std::int32_t y);

class PixelOutline {
 public:
  PixelOutline() = default;
  explicit PixelOutline(const PixelMapping& mapping) : mapping_(mapping) {}

  void SetMapping(const PixelMapping& mapping) { mapping_ = mapping; }
  void AddPoint(float x, float y);
  bool isIn(float x, float y) const;
  void Clear() { points_.clear(); }

  const std::vector<PixelPoint>& Points() const { return points_; }
  const PixelMapping& Mapping() const { return mapping_; }

 private:
  PixelMapping mapping_;
  std::vector<PixelPoint> points_;
};

}  // namespace vz
