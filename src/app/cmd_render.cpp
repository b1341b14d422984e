// `vzkit render FILE.vzl -o OUT.png [--svg OUT.svg] [--size WxH] [--grid 0|1|2]
// [--ratio R] [--screen WxH] [--fit N] [--thumbnail N]`: the pattern as the
// canvas shows it right after start-up, widened until the whole drawing
// shows, drawn headless by the same renderer, as a PNG and/or an SVG.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSvgGenerator>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "animation/log_reading.h"
#include "app/command_line.h"
#include "app/framing.h"
#include "app/render_setup.h"
#include "app/replay_canvas.h"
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

// Zero in Width, Height, Ratio, ScreenWidth and Fit means the option was not given, and RunRender
// then picks a default. --fit and --thumbnail both write Fit.
struct RenderOptions {
  std::string Pattern;
  std::string Png;
  std::string Svg;
  int Width = 0;  // 0: the canvas's size at start-up
  int Height = 0;
  int GridMode = kGridNone;
  float Ratio = 0;  // 0: the settings' ratio, AspectFactor 1
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int Fit = 0;  // 0: the PNG keeps its size
  bool Thumbnail = false;
};

// Accepts only a whole number from 1 to 16384. The used count rejects trailing text such as
// "12px", and a non-number or an out-of-range value makes stoi throw, which is caught. On a
// rejected number such as "0", value is still written before false returns.
bool ParseCount(const std::string& text, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size() && value >= 1 && value <= 16384;
  } catch (const std::exception&) {
    return false;
  }
}

// An empty string when the arguments are usable, else what is wrong.
std::string ParseOptions(const ParsedArgs& parsed, RenderOptions& o) {
  // ParseArgs has already checked that exactly one operand is present, and this runs only when its
  // Error is empty.
  o.Pattern = parsed.Operands[0];
  o.Png = parsed.Value("-o").value_or("");
  o.Svg = parsed.Value("--svg").value_or("");
  // Without --size, Width and Height stay 0, and RunRender replaces them with the start-up canvas
  // size.
  if (const auto size = parsed.Value("--size"); size && !ParseSize(*size, o.Width, o.Height))
    return "bad --size " + *size;
  if (const auto screen = parsed.Value("--screen");
      screen && !ParseSize(*screen, o.ScreenWidth, o.ScreenHeight))
    return "bad --screen " + *screen;
  // Only the exact strings "0", "1" and "2" pass, so subtracting '0' from the first character
  // gives the mode number directly.
  if (const auto grid = parsed.Value("--grid")) {
    if (*grid != "0" && *grid != "1" && *grid != "2") return "--grid takes 0, 1 or 2";
    o.GridMode = (*grid)[0] - '0';
  }
  if (const auto ratio = parsed.Value("--ratio")) {
    try {
      std::size_t used = 0;
      o.Ratio = std::stof(*ratio, &used);
      // The negated test also rejects NaN, since every comparison with NaN is false. "1.25x" stops
      // parsing after 4 of 5 characters and is refused by the used check.
      if (used != ratio->size() || !(o.Ratio > 0 && o.Ratio <= 10)) return "bad --ratio " + *ratio;
    } catch (const std::exception&) {
      return "bad --ratio " + *ratio;
    }
  }
  if (const auto fit = parsed.Value("--fit"); fit && !ParseCount(*fit, o.Fit))
    return "bad --fit " + *fit;
  // --thumbnail is parsed after --fit and writes the same field, so "--fit 64 --thumbnail 128"
  // leaves Fit at 128.
  if (const auto thumbnail = parsed.Value("--thumbnail")) {
    if (!ParseCount(*thumbnail, o.Fit)) return "bad --thumbnail " + *thumbnail;
    o.Thumbnail = true;
  }
  if (o.Png.empty() && o.Svg.empty()) return "no output given (-o OUT.png or --svg OUT.svg)";
  // The product is formed in long long so that large sizes cannot overflow int. A size left at 0
  // gives 0 and passes.
  if (static_cast<long long>(o.Width) * o.Height > kMaxPixels) return "--size is too large";
  return {};
}

// Nothing a redraw would show but the background.
bool NothingDrawn(const Drawing& drawing) {
  // Labels are indexed from 1 to their count. A label that is empty or only spaces counts as
  // nothing drawn.
  if (ItemCount(drawing.ShapeCount, drawing.Shapes) > 0) return false;
  const int labels = ItemCount(drawing.LabelCount, drawing.Labels);
  for (int i = 1; i <= labels; ++i)
    if (drawing.Labels[i].Text.find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

// A file manager shows a pattern made only of a recording as the recording
// ends, played headless as `vzkit play` plays it.
void PlayToTheEnd(Drawing& drawing, LoadedPicture* picture, const CanvasView& start) {
  // Every message raised during playback is answered with kResultOk at once, so a headless run
  // never waits on a dialog.
  class Quiet : public Host {
   public:
    int MessageBox(const std::string&, int, const std::string&) override { return kResultOk; }
  } host;
  // The replay canvas gets the start view's size in pixels: view width in units times pixels per
  // unit, rounded. A view 10 units wide at 87.6 pixels per unit gives 876.
  const int width =
      int(std::lround((double(start.ViewRight) - start.ViewLeft) * start.PixelsPerUnitX));
  const int height =
      int(std::lround((double(start.ViewTop) - start.ViewBottom) * start.PixelsPerUnitY));
  ReplayCanvas canvas({start, width, height}, host);
  canvas.Open(drawing, LogOrigin::OpenDialog, picture, start);
  canvas.Play(-1);
  // The played result replaces the caller's drawing, the file's record, so the framing and drawing
  // that follow see the recording's end.
  drawing = canvas.Session.CurrentDrawing;
  // Placement is copied back only when the session still holds a picture, so playback can move the
  // picture as well.
  if (picture != nullptr && !canvas.Session.Picture.Path.empty())
    picture->Placement = canvas.Session.PicturePlacement;
}

// Shared by the PNG and the SVG output, so both show the same picture. The view is applied first,
// then the background picture if one was loaded, then the grid and the drawing on top. The grid
// and the pointer readout start fresh, with only the grid mode set.
void DrawPattern(QtSurface& surface, const ExportFrame& frame, const CanvasView& start,
                 const Drawing& drawing, const LoadedPicture* picture, int gridMode) {
  ApplyView(frame.View, surface);
  if (picture != nullptr) {
    surface.SetBackColor(drawing.BackColor);
    PaintBackground(surface, start, picture->Image, picture->Placement);
  }
  BackgroundGrid grid;
  grid.GridMode = static_cast<std::int16_t>(gridMode);
  PointerReadout readout;
  RedrawCanvas(surface, drawing, frame.View, grid, readout);
}

}  // namespace

// Exit code 2 means unusable arguments, 1 means a file that cannot be read or written, and 0 means
// success.
int RunRender(const Args& args, std::ostream&, std::ostream& err) {
  const CommandSpec& command = *FindCommand("render");
  const ParsedArgs parsed = ParseArgs(command, args);
  RenderOptions options;
  // ParseOptions runs only when ParseArgs found no error, because it reads Operands[0].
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
  // Media references in the pattern are resolved against the pattern's own folder.
  const std::string folder = std::filesystem::path(options.Pattern).parent_path().string();
  const MediaRefs media = TakeMediaMarkers(drawing, folder);

  // The GUI application must exist before the primary screen is queried and before any surface is
  // drawn.
  EnsureGuiApplication();
  float aspect = 1;
  // The aspect factor is computed only when --ratio is given. The screen size comes from --screen,
  // else from the primary screen, else from the start canvas size when there is no screen.
  if (options.Ratio > 0) {
    int screenWidth = options.ScreenWidth, screenHeight = options.ScreenHeight;
    if (screenWidth == 0) {
      const QSize size = QGuiApplication::primaryScreen() != nullptr
                             ? QGuiApplication::primaryScreen()->size()
                             : QSize(StartWidthPixels(options.Ratio), kStartHeightPixels);
      screenWidth = size.width();
      screenHeight = size.height();
    }
    aspect = ComputeAspectFactor(screenWidth, screenHeight, options.Ratio);
  }
  const float ratio = options.Ratio > 0 ? options.Ratio : UserScreenSettings().ScreenRatio;
  const CanvasView start = StartView(aspect, StartWidthPixels(ratio), kStartHeightPixels);
  // The start view is always built at the start canvas size. --size changes only the output size,
  // which FrameDrawing fits the drawing into.
  const int width = options.Width > 0 ? options.Width : StartWidthPixels(ratio);
  const int height = options.Height > 0 ? options.Height : kStartHeightPixels;

  LoadedPicture picture;
  bool hasPicture = false;
  if (!media.PicturePath.empty()) {
    Result<RasterImage> image = platform::DecodePicture(media.PicturePath);
    // An unreadable picture is only a warning, and rendering goes on without a background.
    if (!image.Ok()) {
      err << "vzkit render: background picture " << media.PicturePath
          << " cannot be read; drawn without it\n";
    } else {
      picture = {std::move(*image), media.PicturePath, media.PicturePlacement};
      hasPicture = true;
    }
  }
  LoadedPicture* background = hasPicture ? &picture : nullptr;
  // A recording is played only for a thumbnail, only when nothing is drawn, and only when the log
  // is not blank.
  if (options.Thumbnail && NothingDrawn(drawing) && !IsBlankLog(drawing.ActionLog))
    PlayToTheEnd(drawing, background, start);
  // The frame may be wider or taller than the requested size so that the whole drawing fits, which
  // is why the surface size and the output size differ.
  const ExportFrame frame = FrameDrawing(start, drawing, width, height);

  if (!options.Png.empty()) {
    QtSurface surface(frame.WidthPixels, frame.HeightPixels);
    DrawPattern(surface, frame, start, drawing, background, options.GridMode);
    // The surface is drawn at the frame's size and then brought to the requested size.
    QImage image = ToImageSize(surface.Image(), width, height);
    // A thumbnail: the whole picture, shrunk to the size a file manager asks.
    if (options.Fit > 0 && (image.width() > options.Fit || image.height() > options.Fit))
      image = image.scaled(options.Fit, options.Fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A failed PNG write returns at once, so any SVG is not attempted.
    if (!image.save(QString::fromStdString(options.Png), "PNG")) {
      err << "vzkit render: cannot write " << options.Png << "\n";
      return 1;
    }
  }
  if (!options.Svg.empty()) {
    QSvgGenerator generator;
    generator.setFileName(QString::fromStdString(options.Svg));
    // The SVG declares the requested size but uses the frame's pixels as its view box, so viewers
    // scale the whole frame to that size.
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, frame.WidthPixels, frame.HeightPixels));
    generator.setTitle(QFileInfo(QString::fromStdString(options.Pattern)).completeBaseName());
    {
      QtSurface surface(generator, frame.WidthPixels, frame.HeightPixels);
      DrawPattern(surface, frame, start, drawing, background, options.GridMode);
      surface.Finish();
    }
    // The generator gives no write status here, so the file's existence on disk is what is
    // checked.
    if (!QFileInfo(QString::fromStdString(options.Svg)).isFile()) {
      err << "vzkit render: cannot write " << options.Svg << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vz::app
