// Pictures of the palettes, drawn once when the window is built.
#include "platform/palette_pictures.h"

#include <QPainter>
#include <array>

#include "interaction/colour_cells.h"

namespace vz::platform {

Color FromQColor(const QColor& colour) {
  // Red goes to the low byte and blue to the third. For example, QColor(255, 128, 0) becomes
  // 0x0080FF.
  return Color(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

QImage ColourCellImage(int width, int height) {
  const auto& cells = kColourCells;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Fractional cell sizes make six cells span the whole image even when the size is not a multiple
  // of 6. A width of 100 gives cells of about 16.67 pixels.
  const double cellWidth = double(width) / 6;
  const double cellHeight = double(height) / 6;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const QRectF cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
      painter.fillRect(cell, ToQColor(cells[row][column]));
    }
  }
  painter.setPen(QColor(96, 96, 96));
  // The five inner grid lines are drawn after the fills, so they lie over the cell edges. The
  // outer border is left undrawn.
  for (int i = 1; i < 6; ++i) {
    painter.drawLine(QPointF(i * cellWidth, 0), QPointF(i * cellWidth, height));
    painter.drawLine(QPointF(0, i * cellHeight), QPointF(width, i * cellHeight));
  }
  return image;
}

QImage FillStyleSwatch(int style, int width, int height) {
  static const Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(0xFFFFC0));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  // Styles outside 0..7 take the nearer end of the table. Style 1 is NoBrush, so only the
  // background shows.
  painter.setBrush(QBrush(ToQColor(0xFF0000), patterns[std::clamp(style, 0, 7)]));
  painter.drawRect(2, 2, width - 4, height - 4);
  return image;
}

QImage LineStyleSwatch(int index, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(0xFFFF00));
  QPainter painter(&image);
  const int y = height / 2;
  switch (index) {
    case 1:  // no outline
      break;
    case 2:
      painter.setPen(QPen(ToQColor(0x0000FF), 1, Qt::DotLine));
      painter.drawLine(3, y, width - 4, y);
      break;
    default:
      // The pen width is index minus 2, kept between 1 and 4. Index 3 gives 1 and index 6 gives 4,
      // while index 0 and indexes of 7 or more reach this default too and get widths of 1 and 4.
      painter.setPen(
          QPen(ToQColor(0x0000FF), std::clamp(index - 2, 1, 4), Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(3, y, width - 4, y);
      break;
  }
  return image;
}

}  // namespace vz::platform
