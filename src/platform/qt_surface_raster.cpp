#include "platform/qt_surface_raster.h"

#include <QPainter>
#include <array>
#include <map>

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

QImage HatchTile(Qt::BrushStyle hatch, QRgb colour, QRgb gaps) {
  // Which pixels Qt's own brush inks, drawn by Qt once per style, so the
  // lines sit exactly where it puts them.
  static std::map<Qt::BrushStyle, std::array<bool, 64>> inked;
  auto found = inked.find(hatch);
  if (found == inked.end()) {
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::white);
    {
      QPainter p(&probe);
      p.setBackgroundMode(Qt::TransparentMode);
      p.fillRect(probe.rect(), QBrush(Qt::black, hatch));
    }
    std::array<bool, 64> mask{};
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) mask[y * 8 + x] = (probe.pixel(x, y) & 0xFFFFFF) == 0;
    }
    found = inked.emplace(hatch, mask).first;
  }
  QImage tile(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y) {
    auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < 8; ++x) line[x] = (found->second[y * 8 + x] ? colour : gaps) | kOpaque;
  }
  return tile;
}

}  // namespace vz
