// Pictures stretched onto a pixel surface as the desktop paints them with
// smoothing on: the target rectangle's pixels chosen by their centres, and
// each sampled from the picture by bilinear interpolation in 16.16 fixed
// point with 8-bit weights, rows first.
#pragma once

#include <cstdint>

#include "render/drawing_surface.h"

namespace vz {

// Paints the picture into rows of 0xFFRRGGBB pixels, stretched from pixel
// (x1, y1) to (x2, y2); a corner on the other side mirrors it.
void PaintScaledPicture(std::uint32_t* image, int width, int height, const RasterImage& picture,
                        double x1, double y1, double x2, double y2);

}  // namespace vz
