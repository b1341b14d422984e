// The background picture's placement, kept in a Segment as the files store
// it: From.X and From.Y its left and top in canvas units, To.X and To.Y its
// fitted width and height before scaling. The two Aux fields mean different
// things and are read through the accessors below: From.Aux says whether a
// picture is placed, To.Aux holds its scale × 1000 (0 = fit and centre),
// which a picture marker stores as it is.
#pragma once

#include <cstdint>

#include "model/drawing.h"

namespace vz {

inline bool PicturePlaced(const Segment& placement) { return placement.From.Aux != 0; }
inline void SetPicturePlaced(Segment& placement, bool placed) {
  placement.From.Aux = placed ? 1 : 0;
}

inline std::int16_t PictureScaleThousandths(const Segment& placement) { return placement.To.Aux; }
inline void SetPictureScaleThousandths(Segment& placement, std::int16_t thousandths) {
  placement.To.Aux = thousandths;
}
inline float PictureScale(const Segment& placement) { return placement.To.Aux / 1000.0f; }

}  // namespace vz
