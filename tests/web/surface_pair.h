// The desktop's surface and the browser's side by side: the same calls go
// to both, and the pixels are compared.
#pragma once

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt_surface.h"
#include "web/pixel_surface.h"

namespace vz::testing {

inline void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "vzkit_web_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

struct SurfacePair {
  QtSurface Qt;
  PixelSurface Pixels;

  SurfacePair(int width, int height) : Qt(width, height), Pixels(width, height) {}

  // The same drawing on both.
  void Draw(const std::function<void(DrawingSurface&)>& draw) {
    draw(Qt);
    draw(Pixels);
  }
  // Pixels where the two differ.
  int Differences(std::string* where = nullptr) const {
    const QImage& image = Qt.Image();
    const auto& pixels = Pixels.Pixels();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if ((row[x] | 0xFF000000u) != pixels[std::size_t(y) * image.width() + x]) {
          if (where != nullptr && n < 6) {
            *where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
          }
          ++n;
        }
      }
    }
    return n;
  }
  // The pixel surface takes the desktop's pixels, so that one difference
  // does not spread into the next comparison.
  void Resync() {
    const QImage image = Qt.Image().convertToFormat(QImage::Format_RGB32);
    Pixels.PaintPixels(reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
                       image.height(), 0, 0);
  }
};

}  // namespace vz::testing
