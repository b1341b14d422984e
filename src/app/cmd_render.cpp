// `vzkit render FILE.vzl -o OUT.png [--svg OUT.svg] [--size WxH] [--grid 0|1|2]
// [--ratio R] [--screen WxH] [--fit N]`: the pattern as the canvas shows it right after
// start-up, drawn headless by the same renderer, as a PNG and/or an SVG.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSvgGenerator>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/render_setup.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "platform/picture_decoder.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "render/renderer.h"

namespace vz::app {
namespace {

// About 200 MB of pixels; a bigger picture is a typing error, not a worksheet.
constexpr long long kMaxPixels = 50'000'000;

struct RenderOptions {
  std::string Pattern;
  std::string Png;
  std::string Svg;
  int Width = 876;
  int Height = 700;
  int GridMode = 0;
  float Ratio = 0;  // 0: AspectFactor 1
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int Fit = 0;  // 0: the PNG keeps the canvas size
};

// An empty string when the arguments are usable, else what is wrong.
std::string ParseOptions(const ParsedArgs& parsed, RenderOptions& o) {
  o.Pattern = parsed.Operands[0];
  o.Png = parsed.Value("-o").value_or("");
  o.Svg = parsed.Value("--svg").value_or("");
  if (const auto size = parsed.Value("--size"); size && !ParseSize(*size, o.Width, o.Height))
    return "bad --size " + *size;
  if (const auto screen = parsed.Value("--screen");
      screen && !ParseSize(*screen, o.ScreenWidth, o.ScreenHeight))
    return "bad --screen " + *screen;
  if (const auto grid = parsed.Value("--grid")) {
    if (*grid != "0" && *grid != "1" && *grid != "2") return "--grid takes 0, 1 or 2";
    o.GridMode = (*grid)[0] - '0';
  }
  if (const auto ratio = parsed.Value("--ratio")) {
    try {
      std::size_t used = 0;
      o.Ratio = std::stof(*ratio, &used);
      if (used != ratio->size() || !(o.Ratio > 0 && o.Ratio <= 10)) return "bad --ratio " + *ratio;
    } catch (const std::exception&) {
      return "bad --ratio " + *ratio;
    }
  }
  if (const auto fit = parsed.Value("--fit")) {
    try {
      std::size_t used = 0;
      o.Fit = std::stoi(*fit, &used);
      if (used != fit->size() || o.Fit < 1 || o.Fit > 16384) return "bad --fit " + *fit;
    } catch (const std::exception&) {
      return "bad --fit " + *fit;
    }
  }
  if (o.Png.empty() && o.Svg.empty()) return "no output given (-o OUT.png or --svg OUT.svg)";
  if (static_cast<long long>(o.Width) * o.Height > kMaxPixels) return "--size is too large";
  return {};
}

void DrawPattern(QtSurface& surface, const CanvasView& view, const Drawing& drawing,
                 const RasterImage* picture, const Segment& placement, int gridMode) {
  ApplyView(view, surface);
  if (picture != nullptr) {
    surface.SetBackColor(drawing.BackColor);
    PaintBackground(surface, view, *picture, placement);
  }
  BackgroundGrid grid;
  grid.GridMode = static_cast<std::int16_t>(gridMode);
  PointerReadout readout;
  RedrawCanvas(surface, drawing, view, grid, readout);
}

}  // namespace

int RunRender(const Args& args, std::ostream&, std::ostream& err) {
  const CommandSpec& command = *FindCommand("render");
  const ParsedArgs parsed = ParseArgs(command, args);
  RenderOptions options;
  const std::string problem = parsed.Error.empty() ? ParseOptions(parsed, options) : parsed.Error;
  if (!problem.empty()) {
    err << "vzkit render: " << problem << "\n" << UsageLine(command);
    return 2;
  }

  Result<PatternBytes> file = ReadPatternFile(options.Pattern);
  if (!file.Ok()) {
    err << "vzkit render: " << options.Pattern << ": " << file.Error() << "\n";
    return 1;
  }
  Drawing& drawing = file->Record;
  const std::string folder = std::filesystem::path(options.Pattern).parent_path().string();
  const MediaRefs media = TakeMediaMarkers(drawing, folder);

  EnsureGuiApplication();
  float aspect = 1;
  if (options.Ratio > 0) {
    int screenWidth = options.ScreenWidth, screenHeight = options.ScreenHeight;
    if (screenWidth == 0) {
      const QSize size = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->size()
                             : QSize(options.Width, options.Height);
      screenWidth = size.width();
      screenHeight = size.height();
    }
    aspect = ComputeAspectFactor(screenWidth, screenHeight, options.Ratio);
  }
  const CanvasView view = StartView(aspect, options.Width, options.Height);

  RasterImage picture;
  bool hasPicture = false;
  if (!media.PicturePath.empty()) {
    Result<RasterImage> image = platform::DecodePicture(media.PicturePath);
    if (!image.Ok()) {
      err << "vzkit render: background picture " << media.PicturePath
          << " cannot be read; drawn without it\n";
    } else {
      picture = std::move(*image);
      hasPicture = true;
    }
  }
  const RasterImage* background = hasPicture ? &picture : nullptr;

  if (!options.Png.empty()) {
    QtSurface surface(options.Width, options.Height);
    DrawPattern(surface, view, drawing, background, media.PicturePlacement, options.GridMode);
    QImage image = surface.Image();
    // A thumbnail: the whole canvas, shrunk to the size a file manager asks.
    if (options.Fit > 0 && (image.width() > options.Fit || image.height() > options.Fit))
      image = image.scaled(options.Fit, options.Fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!image.save(QString::fromStdString(options.Png), "PNG")) {
      err << "vzkit render: cannot write " << options.Png << "\n";
      return 1;
    }
  }
  if (!options.Svg.empty()) {
    QSvgGenerator generator;
    generator.setFileName(QString::fromStdString(options.Svg));
    generator.setSize(QSize(options.Width, options.Height));
    generator.setViewBox(QRect(0, 0, options.Width, options.Height));
    generator.setTitle(QFileInfo(QString::fromStdString(options.Pattern)).completeBaseName());
    {
      QtSurface surface(generator, options.Width, options.Height);
      DrawPattern(surface, view, drawing, background, media.PicturePlacement, options.GridMode);
      surface.Finish();
    }
    if (!QFileInfo(QString::fromStdString(options.Svg)).isFile()) {
      err << "vzkit render: cannot write " << options.Svg << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vz::app
