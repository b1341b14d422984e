// Helpers of the headless drawing commands.
#include "app/render_setup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>

#include "model/picture_placement.h"
#include "render/picture_fit.h"

namespace vz::app {

// Accepts WIDTHxHEIGHT with x or X: "640x480" gives 640 and 480. "640x", "x480", "640 x480" or a
// side outside 1..16384 give false and leave width and height unchanged.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    const long w = std::stol(text.substr(0, x), &used);
    if (used != x) return false;
    const std::string rest = text.substr(x + 1);
    const long h = std::stol(rest, &used);
    if (used != rest.size() || w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = int(w);
    height = int(h);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void EnsureGuiApplication() {
  // Does nothing if a Qt application object already exists, so a GUI run is not given a second
  // one.
  if (QCoreApplication::instance() != nullptr) return;
  // The offscreen platform is chosen only when the variable is unset or empty, so a value already
  // set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QGuiApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "vzkit";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends; destroying it at exit races the font cache.
  new QGuiApplication(argc, argv);
}

void PaintBackground(QtSurface& surface, const CanvasView& canvas, const RasterImage& picture,
                     const Segment& placement) {
  PictureRect r = FitPictureOnCanvas(picture.Width, picture.Height, canvas);
  // A positive scale means the placement is used: the picture starts at placement.From and is
  // scaled. Otherwise it keeps the fitted position and fitted size.
  double scale = PictureScale(placement);
  if (scale > 0) {
    r.Left = placement.From.X;
    r.Top = placement.From.Y;
  } else {
    scale = 1;
  }
  surface.PaintPicture(picture, float(r.Left), float(r.Top), float(r.Width * scale),
                       float(-r.Height * scale));
  // Called after painting, so the snapshot includes the picture.
  surface.SnapshotAsBackground();
}

}  // namespace vz::app
