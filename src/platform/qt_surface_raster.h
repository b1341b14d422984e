// Combining a figure drawn on the scratch layer with the surface image. A
// QPainter raster operation would run through Qt's generic blending, which on
// figures of more than about a hundred rows hands the rows to a thread pool;
// on a busy machine the hand-off costs far more than the pixels do. Both
// images are RGB32 and keep their alpha byte at 0xFF.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace vz {

// target ^= layer over the area, then the layer's area is black again.
void XorAndClear(QImage& target, QImage& layer, const QRect& area);

// target &= layer over the area, then the layer's area is white again.
void AndAndClear(QImage& target, QImage& layer, const QRect& area);

// An 8x8 opaque tile of Qt's hatch brush for a fill style (2..7): the lines
// in the colour, the gaps in the given colour. On an RGB32 image a texture
// brush of it draws the same pixels as the hatch brush does over a
// background of the gap colour, but as plain copies of the tile rather than
// a blend of a half-transparent pattern.
QImage HatchTile(Qt::BrushStyle hatch, QRgb colour, QRgb gaps);

}  // namespace vz
