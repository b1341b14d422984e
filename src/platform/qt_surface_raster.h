// The pixel work behind XOR and mask drawing: which rectangles a figure on
// the scratch layer can touch, and combining them with the surface image. A
// QPainter raster operation would run through Qt's generic blending, which on
// figures of more than about a hundred rows hands the rows to a thread pool;
// on a busy machine the hand-off costs far more than the pixels do. Both
// images are RGB32 and keep their alpha byte at 0xFF.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <vector>

namespace vz {

// target ^= layer over the area, then the layer's area is black again.
void XorAndClear(QImage& target, QImage& layer, const QRect& area);

// target &= layer over the area, then the layer's area is white again.
void AndAndClear(QImage& target, QImage& layer, const QRect& area);

// Fills pieces with rectangles along the open path that hold every pixel a
// pen of the width strokes along it, or answers false when the path is too
// long or the pen too wide for pieces to beat the path's whole rectangle.
bool StrokePieces(const QPolygon& path, int lineWidth, std::vector<QRect>& pieces);

// An 8x8 opaque tile of Qt's hatch brush for a fill style (2..7): the lines
// in the colour, the gaps in the given colour. On an RGB32 image a texture
// brush of it draws the same pixels as the hatch brush does over a
// background of the gap colour, but as plain copies of the tile rather than
// a blend of a half-transparent pattern.
QImage HatchTile(Qt::BrushStyle hatch, QRgb colour, QRgb gaps);

}  // namespace vz
