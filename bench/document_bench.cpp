// Opening a pattern as the window does: read the file, decode and place its
// 1920 x 1080 JPEG background picture, and the first full redraw of 1,000
// filled shapes over it on a canvas of 1000 x 740 pixels. The parts are
// measured alone as well, to show where the time goes.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/render_setup.h"
#include "document/pattern_document.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "platform/picture_decoder.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 740;

// A desk with no window: pictures through the real decoder, the rest dropped.
class BenchDesk : public vz::DocumentDesk {
 public:
  void SetCaption(const std::string&) override {}
  std::string NoteText() const override { return {}; }
  void SetNoteText(const std::string&) override {}
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  void PatternMediaOpened(const std::string&, const std::string&) override {}
  void PatternMediaCleared() override {}
  void PatternMediaStarted() override {}
  std::string VideoPath() const override { return {}; }
  vz::Result<vz::RasterImage> DecodePicture(const std::string& path) override {
    return vz::platform::DecodePicture(path);
  }
};

struct Files {
  fs::path Folder;
  std::string Pattern;
  std::string Picture;
};

// A photograph-like picture (gradients and noise, so JPEG has work to do)
// and a pattern of 1,000 hexagons naming it.
const Files& Fixture() {
  static const Files files = [] {
    vz::app::EnsureGuiApplication();
    Files f;
    f.Folder = fs::temp_directory_path() / "vzkit_document_bench";
    fs::create_directories(f.Folder);
    f.Picture = (f.Folder / "photo.jpg").string();
    QImage photo(1920, 1080, QImage::Format_RGB32);
    unsigned noise = 12345;
    for (int y = 0; y < photo.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
      for (int x = 0; x < photo.width(); ++x) {
        noise = noise * 1103515245u + 12345u;
        const int n = int((noise >> 16) & 31);
        line[x] = qRgb((x / 8 + n) & 255, (y / 5 + n) & 255, ((x + y) / 12) & 255);
      }
    }
    photo.save(QString::fromStdString(f.Picture), "JPEG", 85);

    vz::Drawing d = vz::MakeBlankDrawing();
    for (int k = 0; k < 1000; ++k) {
      vz::Shape s = vz::BlankShape();
      s.Kind = vz::kPolygon;
      s.FillColor = 0x40A0F0 + k;
      s.LineColor = 0x202020;
      s.LineWidth = 1;
      const float cx = -18 + float(k % 40) * 0.9f, cy = 13 - float(k / 40) * 1.05f;
      for (int i = 0; i < 6; ++i) {
        vz::Vertex v;
        v.X = cx + 0.4f * float(std::cos(i * 3.14159265 / 3));
        v.Y = cy + 0.4f * float(std::sin(i * 3.14159265 / 3));
        s.Vertices.push_back(v);
      }
      s.VertexCount = 6;
      vz::AddShape(d, std::move(s));
    }
    vz::Segment placement;
    vz::AddMediaMarkers(d, "", f.Picture, placement);
    f.Pattern = (f.Folder / "thousand.vzl").string();
    if (!vz::WritePatternFile(f.Pattern, d).Ok()) std::abort();
    return f;
  }();
  return files;
}

struct Window {
  vz::QtSurface Surface{kCanvasWidth, kCanvasHeight};
  vz::CanvasSession Session;
  vz::Animation Player;
  BenchDesk Desk;
  vz::Document Doc{Session, Player, Desk};

  Window() {
    Session.Surface = &Surface;
    Session.View = vz::StartView(1.0f, kCanvasWidth, kCanvasHeight);
    vz::ApplyView(Session.View, Surface);
    vz::StartSession(Session);
  }
};

void BM_OpenPatternWithPicture(benchmark::State& state) {
  const Files& files = Fixture();
  Window window;
  for (auto _ : state) {
    if (!vz::OpenPatternFile(window.Doc, files.Pattern)) state.SkipWithError("not opened");
    window.Surface.Image();  // the painting finished, as the screen would need it
  }
  state.counters["shapes"] = double(window.Session.CurrentDrawing.ShapeCount);
}
BENCHMARK(BM_OpenPatternWithPicture)->Unit(benchmark::kMillisecond);

void BM_ReadPatternOnly(benchmark::State& state) {
  const Files& files = Fixture();
  for (auto _ : state) {
    vz::Result<vz::PatternBytes> read = vz::ReadPatternFile(files.Pattern);
    if (!read.Ok()) state.SkipWithError("not read");
    benchmark::DoNotOptimize(read->Record.ShapeCount);
  }
}
BENCHMARK(BM_ReadPatternOnly)->Unit(benchmark::kMillisecond);

void BM_DecodeJpegOnly(benchmark::State& state) {
  const Files& files = Fixture();
  for (auto _ : state) {
    vz::Result<vz::RasterImage> image = vz::platform::DecodePicture(files.Picture);
    if (!image.Ok()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(image->Pixels.data());
  }
}
BENCHMARK(BM_DecodeJpegOnly)->Unit(benchmark::kMillisecond);

void BM_RedrawOverPicture(benchmark::State& state) {
  const Files& files = Fixture();
  Window window;
  vz::OpenPatternFile(window.Doc, files.Pattern);
  for (auto _ : state) {
    vz::RedrawCanvas(window.Session);
    window.Surface.Image();
  }
}
BENCHMARK(BM_RedrawOverPicture)->Unit(benchmark::kMillisecond);

// The yardstick of the decoding: Qt's JPEG reader alone, in its own format.
void BM_QtJpegReadOnly(benchmark::State& state) {
  const Files& files = Fixture();
  for (auto _ : state) {
    QImage image(QString::fromStdString(files.Picture));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtJpegReadOnly)->Unit(benchmark::kMillisecond);
}  // namespace

