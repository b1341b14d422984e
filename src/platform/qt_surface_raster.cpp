#include "platform/qt_surface_raster.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <array>
#include <map>

namespace vz {
namespace {

constexpr QRgb kOpaque = 0xFF000000;

}  // namespace

namespace {

// One pass over the figure's rectangle: combine each layer pixel into the
// target, then put the layer back to its neutral colour for the next figure.
// A template rather than a function pointer so the inner loop vectorises.
template <typename Combine>
void CombineAndClear(QImage& target, QImage& layer, const QRect& area, QRgb neutral,
                     Combine combine) {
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
      out[x] = combine(out[x], in[x]);
      in[x] = neutral;
    }
  }
}

}  // namespace

void XorAndClear(QImage& target, QImage& layer, const QRect& area) {
  CombineAndClear(target, layer, area, kOpaque,
                  [](QRgb out, QRgb in) { return out ^ (in & ~kOpaque); });
}

void AndAndClear(QImage& target, QImage& layer, const QRect& area) {
  CombineAndClear(target, layer, area, 0xFFFFFFFF,
                  [](QRgb out, QRgb in) { return out & (in | kOpaque); });
}

bool StrokePieces(const QPolygon& path, int lineWidth, std::vector<QRect>& pieces) {
  // The rectangle of a whole outline is mostly its inside; boxes of about
  // kStep pixels along the path cover the line with a fraction of it. Qt
  // strokes a pen within half its width (and a pixel of rounding) of the
  // true line; one more pixel covers the rounding of the cut points.
  constexpr int kStep = 16;
  constexpr std::size_t kMaxPieces = 512;
  const int margin = (lineWidth <= 1 ? 1 : lineWidth / 2 + 2) + 1;
  // Pieces of a wide pen overlap so much that they would cost more than the
  // rectangle they replace.
  if (margin > kStep / 2 || path.size() < 2) return false;
  pieces.clear();
  QRect box(path[0], QSize(1, 1));
  for (int i = 0; i + 1 < path.size(); ++i) {
    const QPoint a = path[i];
    const QPoint b = path[i + 1];
    const qint64 dx = qint64(b.x()) - a.x();
    const qint64 dy = qint64(b.y()) - a.y();
    const qint64 steps =
        std::max<qint64>(1, (std::max(std::abs(dx), std::abs(dy)) + kStep - 1) / kStep);
    // A far-flung segment would need many pieces; the whole rectangle does.
    if (pieces.size() + steps > kMaxPieces) return false;
    QPoint from = a;
    for (qint64 k = 1; k <= steps; ++k) {
      const QPoint to(int(a.x() + dx * k / steps), int(a.y() + dy * k / steps));
      const QRect step = QRect(from, QSize(1, 1)).united(QRect(to, QSize(1, 1)));
      const QRect grown = box.united(step);
      if (grown.width() <= kStep && grown.height() <= kStep) {
        box = grown;
      } else {
        pieces.push_back(box.adjusted(-margin, -margin, margin, margin));
        box = step;
      }
      from = to;
    }
  }
  pieces.push_back(box.adjusted(-margin, -margin, margin, margin));
  return true;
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
