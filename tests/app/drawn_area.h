// Where a picture of a pattern shows anything but its white background.
#pragma once

#include <QImage>
#include <QRect>

namespace vz::app {

// The smallest rectangle of the image's pixels that are not white.
inline QRect DrawnArea(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace vz::app
