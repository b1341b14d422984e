// Writes the seed corpus of every fuzz target from the drawings and texts the
// tests use, so the fuzzers start from well-formed inputs of today's format:
//   fuzz_make_seeds FOLDER    (usually fuzz/corpus)
// Run it again after the formats change; the files are checked in.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../tests/model/sample_drawing.h"
#include "app/pattern_json.h"
#include "headless.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "shell/settings_file.h"

using namespace vz;
namespace fs = std::filesystem;

namespace {

// Pairs a file name inside one target's folder with the raw bytes that Write puts into that file
// unchanged.
struct Seed {
  std::string Name;
  std::string Bytes;
};

// Carries the version each drawing is encoded under, so "legacy_version_12" and
// "page_log_in_header" are written as versions 12 and 45 instead of kPatternVersion, in both the
// .vzl and the JSON seeds.
struct PatternSeed {
  std::string Name;
  std::int16_t Version;
  Drawing Record;
};

// Builds fresh drawings on every call; PatternFiles and PatternJson each call it and get their own
// copies.
std::vector<PatternSeed> Patterns() {
  Drawing withMedia = fuzz::SmallDrawing();
  // Only From.X, From.Y and To.Aux are set; every other field of the placement keeps its default.
  Segment placement;
  placement.From.X = -4;
  placement.From.Y = 3;
  placement.To.Aux = 1500;
  // Both media paths hold non-ASCII characters, so the seed puts text outside plain ASCII into the
  // encoded file.
  AddMediaMarkers(withMedia, "/clips/风车.avi", "/pictures/背景.jpg", placement);
  Drawing withLog = fuzz::SmallDrawing();
  // Uses the same comma-separated steps, each ending in ';', as the action_log seeds.
  withLog.ActionLog = "D,0,1,0,-2.5,.5,;M,1,0,-2,.25,;U,0,1,0,-1.5,0,;";
  Drawing longLog = testing::SampleDrawing();
  // The log is cleared first so the loop builds it from empty: 5000 copies of the 14-byte step
  // "M,1,0,2.5,-1,;" reach exactly 70000 bytes. Because of that size, PatternJson never prints
  // this drawing.
  longLog.ActionLog.clear();
  while (longLog.ActionLog.size() < 70000) longLog.ActionLog += "M,1,0,2.5,-1,;";
  Drawing legacy = testing::SampleDrawing();
  legacy.PieceMark = 12;
  Drawing page = MakeBlankDrawing();
  // resize(1) leaves shape 0 with exactly one vertex, so vertex 0 exists to carry a log in its
  // name, whatever the blank drawing started with.
  page.Shapes[0].Vertices.resize(1);
  page.Shapes[0].Vertices[0].Name = "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,1,1,;";
  // Each name becomes a file name ("blank" gives blank.vzl, blank.json), so names must stay
  // unique.
  return {{"blank", kPatternVersion, MakeBlankDrawing()},
          {"sample", kPatternVersion, testing::SampleDrawing()},
          {"every_figure_linked", kPatternVersion, fuzz::SmallDrawing()},
          {"picture_and_video", kPatternVersion, withMedia},
          {"with_log", kPatternVersion, withLog},
          {"legacy_version_12", 12, legacy},
          {"page_log_in_header", 45, page},
          {"long_log", kPatternVersion, longLog}};
}

// Stops the whole program with status 1 at the first drawing that fails to encode, printing its
// seed name and the error; the folder that needed it is not written.
std::string Encoded(const std::string& name, std::int16_t version, const Drawing& record) {
  Result<std::string> bytes = EncodePattern(version, record);
  if (!bytes.Ok()) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), bytes.Error().c_str());
    std::exit(1);
  }
  return *std::move(bytes);
}

std::vector<Seed> PatternFiles() {
  std::vector<Seed> seeds;
  for (const PatternSeed& p : Patterns()) {
    // Each pattern file is named after its seed plus ".vzl".
    seeds.push_back({p.Name + ".vzl", Encoded(p.Name, p.Version, p.Record)});
  }
  return seeds;
}

// Small drawings as dump prints them; the drawing of every figure only once
// and on one line, as its circle and cylinder make it long.
std::vector<Seed> PatternJson() {
  // Only "every_figure_linked" and drawings with fewer than 4 shapes and a log under 1000 bytes
  // become JSON seeds. "long_log" is never one of them.
  std::vector<Seed> seeds;
  const std::vector<PatternSeed> patterns = Patterns();
  for (const PatternSeed& p : patterns) {
    // The last argument is false here; only the "sample_with_metrics" seed below passes true.
    const nlohmann::ordered_json json = app::PatternToJson(p.Version, p.Record, false);
    if (p.Name == "every_figure_linked") {
      // json.dump() with no indent writes the whole document on a single line, unlike the JsonText
      // form used for the others.
      seeds.push_back({p.Name + ".json", json.dump()});
    } else if (p.Record.ShapeCount < 4 && p.Record.ActionLog.size() < 1000) {
      seeds.push_back({p.Name + ".json", app::JsonText(json)});
    }
  }
  // A second media drawing built on the sample, with a default placement except To.Aux 0 and a
  // backslash path with non-ASCII characters.
  Drawing withMedia = testing::SampleDrawing();
  Segment placement;
  placement.To.Aux = 0;
  AddMediaMarkers(withMedia, "clip.avi", "C:\\图片\\背景.bmp", placement);
  seeds.push_back({"sample_picture_and_video.json",
                   app::JsonText(app::PatternToJson(kPatternVersion, withMedia, false))});
  seeds.push_back({"sample_with_metrics.json",
                   app::JsonText(app::PatternToJson(kPatternVersion, testing::SampleDrawing(), true))});
  return seeds;
}

// Logs of the recording and playback tests, and gestures of the tools on the
// figures of the fuzzers' small drawing.
std::vector<Seed> ActionLogs() {
  // Each pair becomes "<name>.log" holding the text as written. Several texts hold extreme numbers
  // (1E+30, nan, inf, 9E+99) or text fields with spaces, commas, semicolons and non-ASCII
  // characters.
  const std::vector<std::pair<std::string, std::string>> logs = {
      {"click", "D,0,1,0,1.5,-2,;U,0,1,0,1.5,-2,;"},
      {"rectangle_perimeter_circle",
       "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,2,2,;D,51,1,0,5,5,;U,51,1,0,5,5,;"
       "D,44,1,0,-3,-3,;M,1,0,-2,-3,;U,44,1,0,-2,-3,;"},
      {"regular_polygon", "D,45,1,0,.5,-1.25,3,;M,1,0,2,0,;U,45,1,0,2,0,3,;B,1;"},
      {"polyline_closed", "D,381,1,0,4,4,;U,381,1,0,4,4,;D,381,1,0,.1,.1,;U,381,1,0,.1,.1,;B,1;"},
      {"polygon_far", "D,381,1,0,1E+30,1,;U,381,1,0,0,0,;D,381,1,0,-1E+30,5,;B,1;"},
      {"labels", "T, 14* 1* 2* 255*Hi* 0*;T, 10*-1.25* .5* 255*a,b* 1*;T, 14* 0* 0* 0*  * 0*;"},
      {"label_split_by_semicolon", "D,43,1,0;T, 14* 1* 2* 255*a;b* 0*;Q,1;"},
      {"palettes", "C,0,1,0,10,20,65280,;C,1,1,0,5,5,255,;S,3,1,0,2.5,4,;"},
      {"hostile_values", "C,7,1,0,1,1,1,;S,99,1,0,1,1,;G,1;D,51,1,0,nan,inf,;D,99999,9,9,1,1,;"},
      {"huge_label", "T, 99999* 1E+30*-1E+30* 9E+99*x* 32000*;T, 9* 0* 0* 0*y*-5*;"},
      {"move_triangle", "D,0,1,0,-2.5,.5,;M,1,0,-2,.25,;M,1,0,-1.5,0,;U,0,1,0,-1.5,0,;"},
      {"scale_rectangle", "D,31,1,0,3,3,;M,1,0,3.5,3.5,;U,31,1,0,4,4,;"},
      {"shear_and_scale", "D,46,1,0,2,2,;M,1,0,2.5,2,;U,46,1,0,3,2,;D,34,1,1,-2.5,.5,;"
                          "M,1,1,-1,.5,;U,34,1,1,-1,.5,;D,30,1,2,6.5,0,;M,1,2,7,1,;U,30,1,2,7,1,;"},
      {"rotation_copy", "D,16,1,0,2,2,4,;U,16,1,0,2,2,;D,15,1,0,2,2,;U,15,1,0,2,2,;"},
      {"mirror_in_line", "D,40,1,0,-2.5,.5,;U,40,1,0,-2.5,.5,;D,40,1,0,0,0,;U,40,1,0,0,0,;"},
      {"divide_circle", "D,39,1,0,5,0,4,;U,39,1,0,5,0,;"},
      {"scissors_cut", "D,39,1,0,2,4,0,;M,1,0,2,2,;M,1,0,2,0,;U,39,1,0,2,0,;B,1;"},
      {"delete_and_copy", "D,36,1,0,5,0,;M,1,0,6,1,;U,36,1,0,6,1,;D,33,1,0,-2.5,.5,;U,33,1,0,-2.5,.5,;"},
      {"group_and_move", "D,35,1,0,-2.5,.5,;U,35,1,0,-2.5,.5,;D,35,1,1,2,2,;U,35,1,1,2,2,;G,1;"
                         "D,0,1,0,2,2,;M,1,0,2.5,2.5,;U,0,1,0,3,3,;"},
      {"measurements", "D,50,1,0,1,1,;U,50,1,0,1,1,;D,52,1,0,2,2,;U,52,1,0,2,2,;"
                       "D,53,1,0,3,3,;U,53,1,0,3,3,;D,55,1,0,5,0,;U,55,1,0,5,0,;"},
      {"paint_and_styles", "D,7,1,0,2,2,;U,7,1,0,2,2,;D,8,1,0,-2.5,.5,;U,8,1,0,-2.5,.5,;"
                           "D,10,1,0,5,0,3,;U,10,1,0,5,0,;"},
      {"flip_and_order", "D,1,1,0,2,2,;U,1,1,0,2,2,;D,2,1,0,-2.5,.5,;U,2,1,0,-2.5,.5,;"
                         "D,3,1,0,5,0,;U,3,1,0,5,0,;D,4,1,0,5,0,;U,4,1,0,5,0,;"},
      {"modify_vertex", "D,41,1,0,1,1,;M,1,0,.5,.5,;U,41,1,0,.5,.5,;B,1;"},
      {"cuboid_cylinder", "D,48,1,0,-1,-3,;M,1,0,1,-1,;U,48,1,0,1,-1,;D,49,1,0,-4,2,;"
                          "M,1,0,-3,4,;U,49,1,0,-3,4,;"},
      {"lock_and_edge", "D,62,1,0,2,2,;U,62,1,0,2,2,;D,60,1,0,-2,1,;U,60,1,0,-2,1,;"},
      {"chinese_label", "T, 28* 1* 2* 255*三角形* 0*;"},
  };
  std::vector<Seed> seeds;
  // The ".log" suffix added here is stripped again by PatternPlays.
  for (const auto& [name, log] : logs) seeds.push_back({name + ".log", log});
  return seeds;
}

// The small drawing of every figure with each log, and the pattern seeds
// that carry a log of their own.
std::vector<Seed> PatternPlays() {
  // Each log is attached to a fresh small drawing and encoded at kPatternVersion. The name is cut
  // at its first '.', so "click.log" becomes "every_figure_click.vzl". A name without a dot would
  // be kept whole, because find returns npos.
  std::vector<Seed> seeds;
  for (const Seed& log : ActionLogs()) {
    Drawing d = fuzz::SmallDrawing();
    d.ActionLog = log.Bytes;
    seeds.push_back({"every_figure_" + log.Name.substr(0, log.Name.find('.')) + ".vzl",
                     Encoded(log.Name, kPatternVersion, d)});
  }
  // Only these two pattern files are copied into the play corpus, chosen by their file names; the
  // other pattern seeds are not.
  for (const Seed& pattern : PatternFiles()) {
    if (pattern.Name == "sample.vzl" || pattern.Name == "page_log_in_header.vzl")
      seeds.push_back(pattern);
  }
  return seeds;
}

// Lines of header names for the link fuzzer's small drawing (shapes 1, 2, ...
// with ids 2, 3, ...).
std::vector<Seed> LinkTexts() {
  // Each shape from 1 to ShapeCount adds its vertex 0 name and a newline, so line n goes back to
  // shape n in the link fuzzer. Every shape must have at least one vertex, or Vertices[0] is out
  // of range.
  const Drawing d = fuzz::SmallDrawing();
  std::string asBuilt;
  for (int i = 1; i <= d.ShapeCount; ++i) asBuilt += d.Shapes[i].Vertices[0].Name + "\n";
  // In the link fuzzer an empty line gives its shape an empty name, so the runs of blank lines in
  // these texts clear the names of the shapes in between.
  return {
      {"as_built.txt", asBuilt},
      {"mirror_chain.txt", "out- 9,\n\nout- 9,\n\n\n\n\nin-symmetl, 2, 4, 1,out- 10,\n"
                           "in-symmetl, 9, 4, 1,\n"},
      {"rotation_rosette.txt", "\nout- 10,\n\n\n\n\n\n\nin-rotps, 3,-1, 0, 72,out- 10,\n"},
      {"self_mirror.txt", "in-symmetl, 2, 2, 1,out- 2, 2,\n"},
      {"missing_comma.txt", "out- 9, 10\n\n\n\n\n\n\nin-symmetl, 2, 4\n"},
      {"centre_on_point.txt", "\nOUT- 10,\n\n\n\n\n\n\n\nIn-rotps, 3, 5, 1, 51.42857,\n"},
      {"exponents.txt", "out- 9E0, .9E+1, 1D1,\n\n\n\n\n\n\nin-symmetl, 2E0, 4, 1.5,\n"},
  };
}

std::vector<Seed> SettingsFiles() {
  // Stores the float's bit pattern as 4 bytes, low byte first, whatever the host byte order; for
  // example 1.0f (0x3F800000) gives 00 00 80 3F.
  const auto value = [](float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(bits >> (8 * i) & 0xFF);
    return bytes;
  };
  // The values 0 and the two-byte "short" file are not above zero or not a full value, and any
  // stored value that is not above zero makes the settings fuzzer return right after the dialog
  // check.
  return {{"ratio_5x4", value(kRatio5x4)},
          {"ratio_4x3", value(kRatio4x3)},
          {"ratio_16x9", value(kRatio16x9)},
          {"ratio_16x10_traditional", value(kRatio16x10 + 10)},
          {"traditional_5x4", value(11.25f)},
          {"not_a_ratio", value(2.5f)},
          {"zero", value(0)},
          {"short", std::string("\x00\x00", 2)}};
}

void Write(const fs::path& folder, const std::vector<Seed>& seeds) {
  // Missing parent folders are created. trunc replaces a seed of the same name, but files this run
  // no longer produces stay in the folder.
  fs::create_directories(folder);
  for (const Seed& seed : seeds) {
    std::ofstream file(folder / seed.Name, std::ios::binary | std::ios::trunc);
    file.write(seed.Bytes.data(), static_cast<std::streamsize>(seed.Bytes.size()));
    // The stream's state covers both a failed open and a failed write; either one ends the program
    // with status 1.
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", (folder / seed.Name).string().c_str());
      std::exit(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count returns 2, which keeps it apart from the status 1 of a failed encode or
  // write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds FOLDER\n");
    return 2;
  }
  const fs::path root(argv[1]);
  // Each subfolder is named after the fuzz target whose corpus it holds.
  Write(root / "pattern_file", PatternFiles());
  Write(root / "pattern_json", PatternJson());
  Write(root / "action_log", ActionLogs());
  Write(root / "pattern_play", PatternPlays());
  Write(root / "link_descriptor", LinkTexts());
  Write(root / "settings_file", SettingsFiles());
  return 0;
}
