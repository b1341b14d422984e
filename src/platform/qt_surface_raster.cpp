#include "platform/qt_surface_raster.h"

namespace vz {
namespace {

constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

void XorAndClear(QImage& target, QImage& layer, const QRect& area) {
  const int left = area.left();
  const int width = area.width();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + left;
    auto* in = reinterpret_cast<QRgb*>(layer.scanLine(y)) + left;
    for (int x = 0; x < width; ++x) {
      out[x] ^= in[x] & ~kOpaque;
      in[x] = kOpaque;
    }
  }
}

void AndAndClear(QImage& target, QImage& layer, const QRect& area) {
  const int left = area.left();
  const int width = area.width();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + left;
    auto* in = reinterpret_cast<QRgb*>(layer.scanLine(y)) + left;
    for (int x = 0; x < width; ++x) {
      out[x] &= in[x] | kOpaque;
      in[x] = 0xFFFFFFFF;
    }
  }
}

}  // namespace vz
