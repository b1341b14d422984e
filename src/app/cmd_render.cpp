// `vzkit render FILE.vzl -o OUT.png [--svg OUT.svg] [--size WxH] [--grid 0|1|2]
// [--ratio R] [--screen WxH]`: the pattern as the canvas shows it right after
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

#include "app/commands.h"
#include "app/render_setup.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "render/renderer.h"

namespace vz::app {
namespace {

constexpr const char* kUsage =
    "usage: vzkit render FILE.vzl -o OUT.png [--svg OUT.svg] [--size WxH] [--grid 0|1|2] "
    "[--ratio R] [--screen WxH]\n";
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
};

// An empty string when the arguments are usable, else what is wrong.
std::string ParseOptions(const Args& args, RenderOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((a == "-o" || a == "--svg" || a == "--size" || a == "--grid" || a == "--ratio" ||
         a == "--screen") &&
        !hasValue) {
      return a + " needs a value";
    }
    if (a == "-o") {
      o.Png = args[++i];
    } else if (a == "--svg") {
      o.Svg = args[++i];
    } else if (a == "--size") {
      if (!ParseSize(args[++i], o.Width, o.Height)) return "bad --size " + args[i];
    } else if (a == "--screen") {
      if (!ParseSize(args[++i], o.ScreenWidth, o.ScreenHeight)) return "bad --screen " + args[i];
    } else if (a == "--grid") {
      const std::string& g = args[++i];
      if (g != "0" && g != "1" && g != "2") return "--grid takes 0, 1 or 2";
      o.GridMode = g[0] - '0';
    } else if (a == "--ratio") {
      try {
        std::size_t used = 0;
        const std::string& r = args[++i];
        o.Ratio = std::stof(r, &used);
        if (used != r.size() || !(o.Ratio > 0 && o.Ratio <= 10)) return "bad --ratio " + r;
      } catch (const std::exception&) {
        return "bad --ratio " + args[i];
      }
    } else if (o.Pattern.empty() && !a.starts_with("-")) {
      o.Pattern = a;
    } else {
      return "unexpected argument " + a;
    }
  }
  if (o.Pattern.empty()) return "no pattern file given";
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
  RenderOptions options;
  if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
    err << "vzkit render: " << problem << "\n" << kUsage;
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
    const QImage image(QString::fromStdString(media.PicturePath));
    if (image.isNull() || image.width() > 16384 || image.height() > 16384) {
      err << "vzkit render: background picture " << media.PicturePath
          << " cannot be read; drawn without it\n";
    } else {
      picture = ToRaster(image);
      hasPicture = true;
    }
  }
  const RasterImage* background = hasPicture ? &picture : nullptr;

  if (!options.Png.empty()) {
    QtSurface surface(options.Width, options.Height);
    DrawPattern(surface, view, drawing, background, media.PicturePlacement, options.GridMode);
    if (!surface.Image().save(QString::fromStdString(options.Png), "PNG")) {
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
