/*
 * Frames the pictures made of a pattern: the user's screen settings, the canvas's start-up width
 * for a ratio, and text sizes in the canvas font, which FrameDrawing hands to DrawingExtent so
 * texts count toward the extent; ToImageSize then fits the frame's picture to the requested size.
 */
#include "app/framing.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/qt_surface.h"

namespace vz::app {

namespace {

constexpr int kStartWidthAt5x4 = 876;

}  // namespace

ScreenSettings UserScreenSettings() {
  const std::string path = SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return DecodeSettings(path.empty() ? 0 : ReadSettingsValue(path)).value_or(ScreenSettings{});
}

int StartWidthPixels(float ratio) {
  // NaN fails both comparisons and so also falls back to 5:4.
  if (!(ratio >= 0.5f && ratio <= 4)) ratio = kRatio5x4;
  // At 16:9, 876 × 1.7778 / 1.25 = 1245.9, rounded to 1246.
  return int(std::lround(kStartWidthAt5x4 * double(ratio) / kRatio5x4));
}

TextPixels MeasureCanvasText(const std::string& utf8, int points, bool bold) {
  // A played animation asks for the same few labels at every step.
  static std::unordered_map<std::string, TextPixels> measured;
  std::string key = utf8;
  key += '\0';
  // The NUL separates the text from the size code: 12 points bold gives "25".
  key += std::to_string(points * 2 + (bold ? 1 : 0));
  if (const auto found = measured.find(key); found != measured.end()) return found->second;
  // The cache is emptied whole once it holds 1024 texts.
  if (measured.size() >= 1024) measured.clear();
  QFont font(CanvasFontFamily(""));
  font.setPixelSize(FontPixels(points));
  font.setBold(bold);
  QString text = QString::fromStdString(utf8);
  text.remove('\r');
  // As the surface lays a text out: from its top-left corner, line by line.
  constexpr qreal kRoom = 1 << 20;
  const QRectF box = QFontMetricsF(font).boundingRect(QRectF(0, 0, kRoom, kRoom),
                                                      Qt::AlignLeft | Qt::AlignTop, text);
  return measured[key] = {box.right(), box.bottom()};
}

ExportFrame FrameDrawing(const CanvasView& start, const Drawing& drawing, int imageWidth,
                         int imageHeight) {
  return FrameForExport(start, DrawingExtent(drawing, start, MeasureCanvasText), imageWidth,
                        imageHeight);
}

QImage ToImageSize(const QImage& framePicture, int imageWidth, int imageHeight) {
  if (framePicture.width() == imageWidth && framePicture.height() == imageHeight)
    return framePicture;
  return framePicture.scaled(imageWidth, imageHeight, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
}

}  // namespace vz::app
