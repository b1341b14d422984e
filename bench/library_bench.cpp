// A piece library of 2,000 pieces (a shape of 12 named points each): the scan
// that opening it runs, and deleting its first piece through the library
// command, which moves the other 1,999 entries down and saves the whole file
// atomically (with its flush to disk). Exporting a 20-page courseware as a
// web page, half of its pages with an animation to play and encode.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/course_export.h"
#include "app/render_setup.h"
#include "document/piece_library.h"
#include "model/course_file.h"
#include "model/file_io.h"
#include "model/pattern_file.h"
#include "model/piece_library_file.h"

namespace {

namespace fs = std::filesystem;

const vz::TextCodec& Codec() {
  static const vz::TextCodec codec{vz::CodePage{}};
  return codec;
}

vz::Drawing Piece(int k) {
  vz::Drawing d = vz::MakeBlankDrawing();
  vz::Shape s = vz::BlankShape();
  s.Kind = vz::kPolygon;
  s.FillColor = 0x80C0FF;
  for (int i = 0; i < 12; ++i) {
    vz::Vertex v;
    v.Name = "P" + std::to_string(i);
    v.X = static_cast<float>(k % 40) * 0.3f + static_cast<float>(i) * 0.1f;
    v.Y = static_cast<float>(k / 40) * 0.2f - static_cast<float>(i) * 0.05f;
    s.Vertices.push_back(v);
  }
  s.VertexCount = 12;
  vz::AddShape(d, std::move(s));
  d.Groups.resize(2);
  return d;
}

// The bytes of a library of `count` pieces, built entry by entry.
std::string LibraryBytes(int count) {
  vz::ByteWriter out;
  for (int k = 1; k <= count; ++k) {
    vz::Drawing piece = Piece(k);
    piece.PieceMark = k == count ? vz::kPieceMarkLast : vz::kPieceMarkMore;
    (void)vz::EncodePieceEntry(piece, Codec(), out);
  }
  return out.Buffer();
}

const std::string& Library() {
  static const std::string bytes = LibraryBytes(2000);
  return bytes;
}

std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() / (name + std::to_string(::getpid()))).string();
}

void BM_ScanLibrary(benchmark::State& state) {
  const std::string path = TempPath("vzkit-bench-lib-") + ".vzp";
  (void)vz::SaveFileAtomically(path, Library());
  vz::CanvasSession session;
  for (auto _ : state) {
    vz::PieceLibrary library;
    library.LibraryPath = path;
    vz::ScanLibrary(library, session);
    if (vz::PieceCount(library) != 2000) state.SkipWithError("wrong piece count");
    benchmark::DoNotOptimize(library);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Library().size()));
  fs::remove(path);
}
BENCHMARK(BM_ScanLibrary)->Unit(benchmark::kMillisecond);

// The rewrite alone, in memory: what the delete costs without the disk.
void BM_RemoveFirstPieceInMemory(benchmark::State& state) {
  const vz::LibraryScan scan = vz::ScanLibraryBytes(Library(), Codec());
  for (auto _ : state) {
    vz::Result<std::string> removed = vz::RemovePiece(Library(), scan, 1, Codec());
    benchmark::DoNotOptimize(removed);
  }
}
BENCHMARK(BM_RemoveFirstPieceInMemory)->Unit(benchmark::kMillisecond);

class NullWindow : public vz::LibraryWindow {
 public:
  vz::DrawingSurface& Pane() override { std::abort(); }
  void PaneDrawn() override {}
  void SetFrameCaption(const std::string&) override {}
  void SetPieceBar(int, int) override {}
  void RevealPane() override {}
  std::string ChooseLibraryFile(const std::string&, const std::string&) override { return {}; }
};

// DeletePiece with its question answered, after which the pane would show
// the new first piece: read, rewrite, atomic save and scan of the new file.
void BM_DeleteFirstPiece(benchmark::State& state) {
  const std::string path = TempPath("vzkit-bench-del-") + ".vzp";
  vz::CanvasSession session;
  for (auto _ : state) {
    state.PauseTiming();
    (void)vz::SaveFileAtomically(path, Library());
    vz::PieceLibrary library;
    library.LibraryPath = path;
    vz::ScanLibrary(library, session);
    library.CurrentPiece = 1;
    state.ResumeTiming();
    const vz::Result<std::string> bytes = vz::ReadWholeFile(path);
    const vz::LibraryScan scan = vz::ScanLibraryBytes(*bytes, Codec());
    const vz::Result<std::string> removed = vz::RemovePiece(*bytes, scan, 1, Codec());
    (void)vz::SaveFileAtomically(path, *removed);
    library.Scan = vz::ScanLibraryBytes(*removed, Codec());
    if (vz::PieceCount(library) != 1999) state.SkipWithError("wrong piece count");
  }
  fs::remove(path);
}
BENCHMARK(BM_DeleteFirstPiece)->Unit(benchmark::kMillisecond);

// 20 pages of 30 shapes; every other page records a rectangle, a point and
// a circle drawn (about 40 steps to play into its GIF).
void BM_ExportCourse(benchmark::State& state) {
  const std::string folder = TempPath("vzkit-bench-course-");
  fs::create_directories(folder);
  vz::Course course;
  course.CourseName = folder + "/lesson.vzc";
  for (int p = 1; p <= 20; ++p) {
    vz::Drawing page = vz::MakeBlankDrawing();
    for (int k = 0; k < 30; ++k) {
      vz::Drawing piece = Piece(k * 50 + p);
      vz::AddShape(page, piece.Shapes[1]);
    }
    page.NoteText = "第" + std::to_string(p) + "页";
    if (p % 2 == 0) {
      std::string log = "D,43,1,0,0,0,;";
      for (int m = 1; m <= 30; ++m) log += "M,1,0," + std::to_string(m * 0.1) + ",1,;";
      log += "U,43,1,0,3,3,;D,51,1,0,5,5,;U,51,1,0,5,5,;";
      log += "D,44,1,0,-3,-3,;M,1,0,-2,-3,;U,44,1,0,-2,-3,;";
      page.ActionLog = log;
    }
    const std::string name = "page" + std::to_string(p) + ".vzl";
    (void)vz::WritePatternFile(folder + "/" + name, page);
    course.Pages.push_back(name);
  }
  course.PageCount = 20;
  vz::app::EnsureGuiApplication();
  for (auto _ : state) {
    const std::vector<vz::app::ExportedPage> pages =
        vz::app::RenderCoursePages(course, folder, vz::app::LookOfSize(876, 700));
    const std::string html = vz::app::CourseHtml("lesson", pages, vz::Script::Simplified);
    (void)vz::SaveFileAtomically(folder + "/index.html", html);
    state.counters["html_MB"] = static_cast<double>(html.size()) / 1e6;
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_ExportCourse)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
