// Pictures of the palettes, drawn once when the window is built.
#include "platform/palette_pictures.h"

#include <QPainter>
#include <array>

namespace vz::platform {

Color FromQColor(const QColor& colour) {
  return Color(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

QImage ColourCellImage(int width, int height) {
  // Rows of 0x00BBGGRR cells: greys, then warm to cool colours, light to dark.
  static const std::array<std::array<Color, 6>, 6> cells = {{
      {kNearWhiteCell, 0xC0C0C0, 0x808080, 0x404040, 0x000000, 0x0080FF},
      {0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF80, 0x00FF00, 0x80FF00},
      {0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0080, 0xFF00FF, 0x8000FF},
      {0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF80FF},
      {0x000080, 0x004080, 0x008080, 0x008000, 0x800000, 0x800080},
      {0xC0E0FF, 0xE0FFE0, 0xFFE0C0, 0x4080C0, 0xC08040, 0x40A0A0},
  }};
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const double cellWidth = double(width) / 6;
  const double cellHeight = double(height) / 6;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const QRectF cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
      painter.fillRect(cell, ToQColor(cells[row][column]));
    }
  }
  painter.setPen(QColor(96, 96, 96));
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
      painter.setPen(
          QPen(ToQColor(0x0000FF), std::clamp(index - 2, 1, 4), Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(3, y, width - 4, y);
      break;
  }
  return image;
}

}  // namespace vz::platform
