// An ellipse whose box lies on whole pixels, drawn as the desktop's raster
// engine draws one with a solid one-pixel pen or none: the midpoint
// algorithm, an outline run and a fill run per row and quadrant.
#pragma once

#include <vector>

#include "web/scan_converter.h"

namespace vz {

// The outline runs go to outline, the inside runs to fill; both are cut to
// the surface. The fill runs overlap the outline by a pixel.
void MidpointEllipse(int left, int top, int width, int height, int surfaceWidth,
                     int surfaceHeight, std::vector<PixelSpan>& outline,
                     std::vector<PixelSpan>& fill);

}  // namespace vz
