#include "platform/qt_surface_raster.h"

namespace vz {
namespace {

constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

void XorAndClear(QImage& target, QImage& layer, const QRect& area) {
  const int left = area.left();
  const int width = area.width();
  const int rows = area.height();
  const qsizetype outStride = target.bytesPerLine();
  const qsizetype inStride = layer.bytesPerLine();
  uchar* outRow = target.bits() + area.top() * outStride;
  uchar* inRow = layer.bits() + area.top() * inStride;
  for (int y = 0; y < rows; ++y, outRow += outStride, inRow += inStride) {
    auto* out = reinterpret_cast<QRgb*>(outRow) + left;
    auto* in = reinterpret_cast<QRgb*>(inRow) + left;
    for (int x = 0; x < width; ++x) {
      out[x] ^= in[x] & ~kOpaque;
      in[x] = kOpaque;
    }
  }
}

void AndAndClear(QImage& target, QImage& layer, const QRect& area) {
  const int left = area.left();
  const int width = area.width();
  const int rows = area.height();
  const qsizetype outStride = target.bytesPerLine();
  const qsizetype inStride = layer.bytesPerLine();
  uchar* outRow = target.bits() + area.top() * outStride;
  uchar* inRow = layer.bits() + area.top() * inStride;
  for (int y = 0; y < rows; ++y, outRow += outStride, inRow += inStride) {
    auto* out = reinterpret_cast<QRgb*>(outRow) + left;
    auto* in = reinterpret_cast<QRgb*>(inRow) + left;
    for (int x = 0; x < width; ++x) {
      out[x] &= in[x] | kOpaque;
      in[x] = 0xFFFFFFFF;
    }
  }
}

}  // namespace vz
