// `vzkit play FILE.vzl [--lines N] [-o OUT.vzl] [--frames DIR] [--gif OUT.gif]
// [--table OUT.csv] [--size WxH]`: replays a pattern's action log headless
// through the player's handlers, from the program's start-up state, one line
// per step without waiting. Writes the final drawing, a picture per step, an
// animated GIF, or the measurement table as it stands after the last step.
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "animation/animation.h"
#include "app/command_line.h"
#include "app/gif_writer.h"
#include "app/measure_table_csv.h"
#include "app/render_setup.h"
#include "app/replay_canvas.h"
#include "interaction/canvas_session.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "model/picture_placement.h"
#include "platform/picture_decoder.h"
#include "platform/qt_surface.h"
#include "texts/text_tables.h"

namespace vz::app {
namespace {

// ParseOptions checks this against a 64-bit product of the size, so a width and height whose
// product overflows int are still refused.
constexpr long long kMaxPixels = 50'000'000;
// 5 cs is 0.05 s, the step delay SpeedStepDelay gives at 50.
constexpr int kStepCentiseconds = 5;    // the speed bar's middle position
// 300 cs is 3 s, the same as kRestartHoldSeconds.
constexpr int kHoldCentiseconds = 300;  // the hold before the animation loops
// NumberOf searches message numbers from 1 up to this.
constexpr int kLargestMessageNumber = 999;

// An empty path means that output is not wanted; Lines -1 plays the whole log; 876×700 is used
// when --size is absent.
struct PlayOptions {
  std::string Pattern;
  std::string Output;
  std::string Frames;
  std::string Gif;
  std::string Table;
  int Lines = -1;
  int Width = 876;
  int Height = 700;
};

// Answers an empty string on success, otherwise the complaint; --lines must be a whole number from
// 0 to 100,000,000 with nothing after it, so "12x" and "-1" are refused, and text stol cannot read
// lands in the catch.
std::string ParseOptions(const ParsedArgs& parsed, PlayOptions& o) {
  o.Pattern = parsed.Operands[0];
  o.Output = parsed.Value("-o").value_or("");
  o.Frames = parsed.Value("--frames").value_or("");
  o.Gif = parsed.Value("--gif").value_or("");
  o.Table = parsed.Value("--table").value_or("");
  if (const auto size = parsed.Value("--size"); size && !ParseSize(*size, o.Width, o.Height))
    return "bad --size " + *size;
  if (const auto n = parsed.Value("--lines")) {
    try {
      std::size_t used = 0;
      const long lines = std::stol(*n, &used);
      if (used != n->size() || lines < 0 || lines > 100'000'000) return "bad --lines " + *n;
      o.Lines = static_cast<int>(lines);
    } catch (const std::exception&) {
      return "bad --lines " + *n;
    }
  }
  if (static_cast<long long>(o.Width) * o.Height > kMaxPixels) return "--size is too large";
  return {};
}

// Message boxes become lines "number: text" on the error stream; every
// question is answered with its first button.
class StreamHost : public Host {
 public:
  StreamHost(std::ostream& err, Script script) : err_(err), script_(script) {}
  int MessageBox(const std::string& text, int, const std::string&) override {
    err_ << NumberOf(text) << ": " << text << "\n";
    return kResultOk;
  }

 private:
  // The host is told only the composed text; the number is found back from
  // the table, the longest text that the message contains winning.
  int NumberOf(const std::string& text) const {
    // 0 when no table text occurs in the message; of equally long matches the lower number wins,
    // since only a longer one replaces it.
    int best = 0;
    std::size_t bestLength = 0;
    for (int n = 1; n <= kLargestMessageNumber; ++n) {
      const std::string known = MessageText(script_, n);
      if (!known.empty() && known.size() > bestLength && text.find(known) != std::string::npos) {
        best = n;
        bestLength = known.size();
      }
    }
    return best;
  }

  std::ostream& err_;
  Script script_;
};

bool SaveFrame(const QImage& image, const std::string& folder, int step, std::ostream& err) {
  char name[32];
  // Five-digit zero padding makes frame names sort in step order: step 7 is frame_00007.png.
  std::snprintf(name, sizeof name, "frame_%05d.png", step);
  const std::string path = (std::filesystem::path(folder) / name).string();
  if (image.save(QString::fromStdString(path), "PNG")) return true;
  err << "vzkit play: cannot write " << path << "\n";
  return false;
}

}  // namespace

int RunPlay(const Args& args, std::ostream&, std::ostream& err) {
  const CommandSpec& command = *FindCommand("play");
  const ParsedArgs parsed = ParseArgs(command, args);
  PlayOptions options;
  const std::string problem = parsed.Error.empty() ? ParseOptions(parsed, options) : parsed.Error;
  if (!problem.empty()) {
    err << "vzkit play: " << problem << "\n" << UsageLine(command);
    return 2;
  }

  Result<PatternBytes> file = ReadPatternFile(options.Pattern);
  if (!file.Ok()) {
    err << "vzkit play: " << options.Pattern << ": " << file.Error() << "\n";
    return 1;
  }
  Drawing& drawing = file->Record;
  // The frame folder is made before rendering starts; a create error is ignored and only
  // is_directory decides, so an existing folder is accepted.
  if (!options.Frames.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.Frames, ec);
    if (!std::filesystem::is_directory(options.Frames)) {
      err << "vzkit play: cannot create folder " << options.Frames << "\n";
      return 1;
    }
  }
  const std::string folder = std::filesystem::path(options.Pattern).parent_path().string();
  // Media references are taken against the pattern's own folder before the drawing goes to the
  // canvas.
  const MediaRefs media = TakeMediaMarkers(drawing, folder);

  EnsureGuiApplication();
  // Messages are numbered against the simplified-script table.
  StreamHost host(err, Script::Simplified);
  const CanvasView view = StartView(1.0f, options.Width, options.Height);
  ReplayCanvas canvas({view, options.Width, options.Height}, host);
  LoadedPicture picture;
  // A picture that cannot be decoded only warns; the play goes on without it.
  if (!media.PicturePath.empty()) {
    Result<RasterImage> image = platform::DecodePicture(media.PicturePath);
    if (!image.Ok()) {
      err << "vzkit play: background picture " << media.PicturePath
          << " cannot be read; played without it\n";
    } else {
      picture = {std::move(*image), media.PicturePath, media.PicturePlacement};
    }
  }
  // Opening it as from the open dialog applies that origin's rules to the log.
  canvas.Open(std::move(drawing), LogOrigin::OpenDialog, &picture, view);
  CanvasSession& session = canvas.Session;
  QtSurface& surface = canvas.Surface;

  std::unique_ptr<GifWriter> gif;
  if (!options.Gif.empty()) gif = std::make_unique<GifWriter>(options.Width, options.Height);
  // After the first frame that cannot be saved no more are tried, while the GIF still gets every
  // frame; the command then ends with 1 before writing anything else.
  bool framesOk = true;
  auto shoot = [&](int step) {
    if (!options.Frames.empty() && framesOk)
      framesOk = SaveFrame(surface.Image(), options.Frames, step, err);
    if (gif) gif->AddFrame(surface.Image(), kStepCentiseconds);
  };
  // Frame 0 is the opened pattern, redrawn before any line plays.
  RedrawCanvas(session);
  shoot(0);
  canvas.Play(options.Lines, shoot);
  if (!framesOk) return 1;

  // Outputs are written as GIF, table, pattern; the first failure stops the rest.
  if (gif) {
    // The last frame stays up for the hold, as the window holds the end before it loops.
    gif->HoldLast(kHoldCentiseconds);
    if (const Status r = SaveFileAtomically(options.Gif, gif->Bytes()); !r.Ok()) {
      err << "vzkit play: cannot write " << options.Gif << ": " << r.Error() << "\n";
      return 1;
    }
  }
  // The table holds the measurements as they stand after the last step.
  if (!options.Table.empty()) {
    const std::string csv = MeasureTableCsv(session.Measurements);
    if (const Status r = SaveFileAtomically(options.Table, csv); !r.Ok()) {
      err << "vzkit play: cannot write " << options.Table << ": " << r.Error() << "\n";
      return 1;
    }
  }
  if (!options.Output.empty()) {
    // The saved pattern is the end result without the log that produced it.
    Drawing final = session.CurrentDrawing;
    final.ActionLog.clear();
    // The placement the session ended with is kept when a picture was loaded; without one, the
    // placement read from the file is written back.
    AddMediaMarkers(final, media.VideoPath, media.PicturePath,
                    session.Picture.Path.empty() ? media.PicturePlacement : session.PicturePlacement);
    if (const Status r = WritePatternFile(options.Output, final); !r.Ok()) {
      err << "vzkit play: cannot write " << options.Output << ": " << r.Error() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vz::app
