// vzkit dump and vzkit pack: exact inverses on every kind of pattern file,
// one clear line for damaged input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "../model/sample_drawing.h"
#include "../model/temp_folder.h"
#include "app/commands.h"
#include "app/pattern_json.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

using vz::testing::ReadBytes;
using vz::testing::SampleDrawing;
using vz::testing::TempFolder;
using vz::testing::WriteBytes;

// Holds the exit code and the captured text of both streams from one command run.
struct CommandRun {
  int code = 0;
  std::string out;
  std::string err;
};

CommandRun Dump(const Args& args) {
  std::ostringstream out, err;
  const int code = RunDump(args, out, err);
  return {code, out.str(), err.str()};
}

CommandRun Pack(const Args& args) {
  std::ostringstream out, err;
  const int code = RunPack(args, out, err);
  return {code, out.str(), err.str()};
}

// Encodes with the given version and code page, which default to the current version and the
// default page. On failure it returns an empty string, so the comparison fails and no failed
// result is dereferenced.
std::string Bytes(const Drawing& d, std::int16_t version = kPatternVersion,
                  const CodePage& page = {}) {
  const Result<std::string> bytes = EncodePattern(version, d, page);
  EXPECT_TRUE(bytes.Ok()) << bytes.Error();
  return bytes.Ok() ? *bytes : std::string();
}

// Dumps the bytes, packs the JSON again and answers the packed bytes.
std::string PackOfDump(const TempFolder& folder, const std::string& bytes, const Args& options) {
  WriteBytes(folder.File("in.vzl"), bytes);
  // Dump gets the case's options, with the input path last.
  Args dumpArgs = options;
  dumpArgs.push_back(folder.File("in.vzl"));
  const CommandRun dumped = Dump(dumpArgs);
  EXPECT_EQ(dumped.code, 0) << dumped.err;
  WriteBytes(folder.File("in.json"), dumped.out);
  Args packArgs = options;
  // Every --metrics is removed from pack's options; the "with metrics" case shows that a dump made
  // with metrics still packs to the same bytes.
  for (const std::string& a : {std::string("--metrics")}) std::erase(packArgs, a);
  packArgs.push_back(folder.File("in.json"));
  packArgs.push_back(folder.File("out.vzl"));
  const CommandRun packed = Pack(packArgs);
  EXPECT_EQ(packed.code, 0) << packed.err;
  return ReadBytes(folder.File("out.vzl"));
}

// Appends vertices to shape 1 whose X values are edge cases: negative zero, the smallest denormal,
// the largest finite value twice (as max and as the negated lowest), both infinities, a quiet NaN,
// a float built from a raw bit pattern, a value that needs every digit, and 16777217, which rounds
// to 16777216 as a float. Y is always 1/3. All of them must come through dump and pack bit for
// bit.
Drawing OddFloats() {
  Drawing d = SampleDrawing();
  std::vector<Vertex>& v = d.Shapes[1].Vertices;
  const float values[] = {-0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xFFC01234u),
                          1.0000637f,
                          16777217.0f};
  for (float f : values) v.push_back(Vertex{"", f, 1 / 3.0f, 0, 0});
  return d;
}

TEST(DumpPack, AreExactInversesOnEveryKindOfFile) {
  Drawing withMedia = SampleDrawing();
  // The media markers add a clip, a picture with a non-ASCII name and a segment.
  AddMediaMarkers(withMedia, "clip.avi", "背景.jpg",
                  Segment{{"", -2, 3, 0, 1}, {"", 0, 0, 0, 500}});
  Drawing legacy = SampleDrawing();
  // With the old layout, pack requires PieceMark to equal the version (see the "PieceMark must be
  // 12" case), so version 40 gets PieceMark 40.
  legacy.PieceMark = 40;
  Drawing longLog = SampleDrawing();
  while (longLog.ActionLog.size() < 150000) longLog.ActionLog += "M,1,0,-3.25,7,;";
  // A blank drawing whose group and label arrays are emptied, for the "absent arrays" case; the
  // blank dump below shows that these arrays otherwise start with an element 0.
  Drawing absent = MakeBlankDrawing();
  absent.Groups.clear();
  absent.Labels.clear();
  Drawing big5 = MakeBlankDrawing();
  // Traditional Chinese text, encoded and then dumped with the BIG5 code page.
  big5.NoteText = "繁體中文";

  std::string rawText = Bytes(MakeBlankDrawing());
  // Overwrites the last six bytes of a blank pattern with the bytes that the "undecodable text"
  // case must keep exactly.
  rawText.replace(rawText.size() - 6, 6, std::string("\x04\x00\x80\xFF\xD6\xD0", 6));

  const struct {
    const char* what;
    std::string bytes;
    Args options;
  } cases[] = {
      {"blank", Bytes(MakeBlankDrawing()), {}},
      {"sample", Bytes(SampleDrawing()), {}},
      {"media markers", Bytes(withMedia), {}},
      {"version 1..40 layout", Bytes(legacy, 40), {}},
      {"version 41", Bytes(SampleDrawing(), 41), {}},
      {"long action log", Bytes(longLog), {}},
      {"absent arrays", Bytes(absent), {}},
      {"odd floats", Bytes(OddFloats()), {}},
      {"undecodable text", rawText, {}},
      {"Big5", Bytes(big5, kPatternVersion, CodePage{"BIG5"}), {"--codepage", "BIG5"}},
      {"with metrics", Bytes(SampleDrawing()), {"--metrics"}},
  };
  // Each case round-trips in its own folder; the case name labels a failure.
  for (const auto& c : cases) {
    TempFolder folder;
    EXPECT_EQ(PackOfDump(folder, c.bytes, c.options), c.bytes) << c.what;
  }
}

// A blank drawing at version 50 dumps every field in record order, including the zero-valued
// element 0 of each array. Empty vertex and member arrays appear as null, and float fields are
// written with a decimal point.
TEST(Dump, BlankPatternShowsEveryFieldInRecordOrder) {
  const std::string expected = R"({
  "FormatVersion": 50,
  "Drawing": {
    "PieceMark": 0,
    "ShapeCount": 0,
    "Shapes": [
      {
        "Id": 0,
        "VertexCount": 0,
        "Kind": 0,
        "Vertices": null,
        "FillColor": 0,
        "FillStyle": 0,
        "LineStyle": 0,
        "LineColor": 0,
        "LineWidth": 0
      }
    ],
    "GroupCount": 0,
    "Groups": [
      {
        "MemberCount": 0,
        "Reserved": 0,
        "Members": null
      }
    ],
    "LabelCount": 0,
    "Labels": [
      {
        "FontSize": 0,
        "Width": 0.0,
        "Color": 0,
        "Top": 0.0,
        "Left": 0.0,
        "Text": "",
        "Id": 0
      }
    ],
    "BackColor": 16777215,
    "ActionLog": "",
    "NoteText": "",
    "MusicName": "None"
  }
})";
  EXPECT_EQ(JsonText(PatternToJson(50, MakeBlankDrawing(), false)), expected);
}

// Each float prints as the shortest text that reads back as the same float, always with a point or
// an exponent: 3.0f gives "3.0", 1/3.0f gives "0.33333334", 1e-7f gives "1e-07" with a two-digit
// exponent.
TEST(Dump, FloatsAreTheShortestTextOfTheFloat) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"},
               {1.0000637f, "1.0000637"},
               {-2.5f, "-2.5"},
               {3.0f, "3.0"},
               {-0.0f, "-0.0"},
               {1e-7f, "1e-07"},
               {3.4028235e38f, "3.4028235e+38"},
               {1 / 3.0f, "0.33333334"}};
  for (const auto& c : cases) {
    // The value sits in a one-element array, so the expected text is the value between the fixed
    // framing "[\n  " and "\n]".
    EXPECT_EQ(JsonText(nlohmann::ordered_json::array({PatternToJson(
                  50,
                  [&] {
                    Drawing d = MakeBlankDrawing();
                    d.Labels[0].Width = c.value;
                    return d;
                  }(),
                  false)["Drawing"]["Labels"][0]["Width"]})),
              std::string("[\n  ") + c.text + "\n]");
  }
}

// A pattern cut in half: dump exits 1, writes nothing to out, and writes exactly one line to err
// that says the record ends early.
TEST(Dump, DamagedFileGivesOneLineAndExitCodeOne) {
  TempFolder folder;
  const std::string bytes = Bytes(SampleDrawing());
  WriteBytes(folder.File("cut.vzl"), bytes.substr(0, bytes.size() / 2));
  const CommandRun run = Dump({folder.File("cut.vzl")});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("record ends early"), std::string::npos) << run.err;

  // A missing file gives 1, no arguments give 2, and an unknown code page gives 1.
  EXPECT_EQ(Dump({folder.File("missing.vzl")}).code, 1);
  EXPECT_EQ(Dump({}).code, 2);
  EXPECT_EQ(Dump({"--codepage", "NO-SUCH", folder.File("cut.vzl")}).code, 1);
}

TEST(Pack, BadJsonIsRefusedWithTheFieldNamed) {
  nlohmann::ordered_json good = PatternToJson(50, SampleDrawing(), false);
  // Each change is applied to a copy of good, so no case sees another case's changes.
  const auto with = [&good](auto change) {
    nlohmann::ordered_json j = good;
    change(j);
    return j.dump();
  };
  // Kind 40000 is outside int16, 1e39 is beyond the largest float, ShapeCount 5 is more than the
  // shapes listed, Groups must keep element 0, and version 12 fails because the sample's PieceMark
  // isn't 12.
  const struct {
    const char* what;
    std::string json;
    const char* error;
  } cases[] = {
      {"not JSON", "{\"FormatVersion\": 50,", "parse error"},
      {"missing field", with([](auto& j) { j["Drawing"].erase("NoteText"); }),
       "Drawing.NoteText: missing"},
      {"int16 overflow", with([](auto& j) { j["Drawing"]["Shapes"][1]["Kind"] = 40000; }),
       "Drawing.Shapes[1].Kind: expected an integer from -32768 to 32767"},
      {"float for an integer", with([](auto& j) { j["Drawing"]["BackColor"] = 1.5; }),
       "Drawing.BackColor"},
      {"float out of range", with([](auto& j) { j["Drawing"]["Labels"][1]["Top"] = 1e39; }),
       "Drawing.Labels[1].Top"},
      {"empty array", with([](auto& j) { j["Drawing"]["Groups"] = nlohmann::json::array(); }),
       "Drawing.Groups: an array lists element 0"},
      {"bad member", with([](auto& j) { j["Drawing"]["Groups"][1]["Members"][2] = "x"; }),
       "Drawing.Groups[1].Members[2]"},
      {"count beyond the array", with([](auto& j) { j["Drawing"]["ShapeCount"] = 5; }),
       "ShapeCount"},
      {"vertex count beyond the points",
       with([](auto& j) { j["Drawing"]["Shapes"][1]["VertexCount"] = 99; }),
       "Drawing.Shapes[1].VertexCount"},
      {"legacy version with a PieceMark of 0", with([](auto& j) { j["FormatVersion"] = 12; }),
       "PieceMark must be 12"},
      {"version 0", with([](auto& j) { j["FormatVersion"] = 0; }), "not a pattern file version"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteBytes(folder.File("in.json"), c.json);
    const CommandRun run = Pack({folder.File("in.json"), folder.File("out.vzl")});
    EXPECT_EQ(run.code, 1) << c.what;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << c.what << ": " << run.err;
    // A refused pack must leave no output file.
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.vzl"))) << c.what;
  }
}

// The output is made readable only by its owner; pack must exit 1, say "read-only" and leave the
// old contents "keep" untouched.
TEST(Pack, WriteProtectedOutputIsLeftAlone) {
  TempFolder folder;
  WriteBytes(folder.File("in.json"), PatternToJson(50, MakeBlankDrawing(), false).dump());
  WriteBytes(folder.File("out.vzl"), "keep");
  std::filesystem::permissions(folder.File("out.vzl"), std::filesystem::perms::owner_read);
  const CommandRun run = Pack({folder.File("in.json"), folder.File("out.vzl")});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(folder.File("out.vzl")), "keep");
}

// Runs the built binary through the shell, dump into a file and then pack; with && pack runs only
// if dump exited 0.
TEST(DumpPack, TheProgramRunsThemAsSubcommands) {
  TempFolder folder;
  WriteBytes(folder.File("a.vzl"), Bytes(SampleDrawing()));
  const std::string command = std::string(VZKIT_BINARY) + " dump " + folder.File("a.vzl") + " > " +
                              folder.File("a.json") + " && " + VZKIT_BINARY + " pack " +
                              folder.File("a.json") + " " + folder.File("b.vzl");
  // std::system returns 0 only if the whole shell command succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadBytes(folder.File("b.vzl")), Bytes(SampleDrawing()));
}

}  // namespace
}  // namespace vz::app
