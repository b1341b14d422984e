// The palette's colour-cell image and the fill- and line-style swatches.
#pragma once

#include <QColor>
#include <QImage>

#include "model/drawing.h"
#include "platform/qt_surface.h"  // ToQColor

namespace vz::platform {

// The toolkit's colour back to 0x00BBGGRR (ToQColor goes the other way).
Color FromQColor(const QColor& colour);

// Cells of picked colours; one is kNearWhiteCell, which picks as white.
QImage ColourCellImage(int width, int height);

// Swatch of fill style `style` (0..7): blue 0xFF0000 on 0xFFFFC0.
QImage FillStyleSwatch(int style, int width, int height);

// Swatch of Picture4(index), index 1..6: a red sample line on 0xFFFF00.
QImage LineStyleSwatch(int index, int width, int height);

}  // namespace vz::platform
