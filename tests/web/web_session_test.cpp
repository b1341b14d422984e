// The browser's session driven as the page drives it: pixels in, the state
// lines and saved bytes out.
#include "web/web_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "interaction/tool_buttons.h"
#include "model/pattern_file.h"
#include "shell/captions.h"
#include "web/page_json.h"

namespace vz {
namespace {

// Each test gets its own temporary folder, named from the random seed and the test name and
// removed before and after, and a 600 x 400 session wired to the fixture.
struct PageFixture : ::testing::Test {
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("vzkit_web_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    web = std::make_unique<WebSession>(600, 400, nullptr, Calls());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The clock reads now. Every message box text is recorded; a box whose low four style bits are
  // zero gets kResultOk, and any other gets answer.
  WebPageCalls Calls() {
    WebPageCalls calls;
    calls.Folder = folder.string();
    calls.Now = [this] { return now; };
    calls.MessageBox = [this](const std::string& text, int style, const std::string&) {
      asked.push_back(text);
      return (style & 15) == 0 ? kResultOk : answer;
    };
    return calls;
  }

  bool HasLine(const std::string& line) const {
    const std::vector<std::string> lines = web->StateLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Picks the rectangle tool, presses button 1 at (100, 100), moves, and releases at (200, 150).
  void DrawRectangle() {
    web->ToolButton(ButtonOfTool(kToolRectangle));
    web->Press(1, 0, 100, 100);
    web->Move(1, 0, 200, 150);
    web->Release(1, 0, 200, 150);
  }

  std::filesystem::path folder;
  std::unique_ptr<WebSession> web;
  double now = 0;
  int answer = kResultCancel;
  std::vector<std::string> asked;
};

TEST_F(PageFixture, PixelsDrawARectangleThatUndoTakesBack) {
  DrawRectangle();
  EXPECT_TRUE(HasLine("shapes=1"));
  EXPECT_TRUE(HasLine("undo=1"));
  EXPECT_TRUE(HasLine("modified=1"));
  // 600 x 400 pixels at 25 a unit: (100, 100) lies 8 units left of the middle
  // and 4 above it.
  const Shape& shape = web->Session().CurrentDrawing.Shapes[1];
  EXPECT_FLOAT_EQ(shape.Vertices[1].X, -8);
  EXPECT_FLOAT_EQ(shape.Vertices[1].Y, 4);
  web->Undo();
  EXPECT_TRUE(HasLine("shapes=0"));
  EXPECT_TRUE(HasLine("redo=1"));
}

TEST_F(PageFixture, SavedBytesAreThePatternFileAndOpenAgain) {
  DrawRectangle();
  // Saving returns the pattern file's bytes and clears the modified flag.
  const std::string bytes = web->SaveBytes();
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(HasLine("modified=0"));
  const std::string path = (folder / "again.vzl").string();
  std::ofstream(path, std::ios::binary) << bytes;
  const Result<PatternBytes> read = ReadPatternFile(path);
  ASSERT_TRUE(read.Ok()) << read.Error();
  // Encoding the record read back yields the same bytes, so the save is a full round trip.
  EXPECT_EQ(*EncodePattern(read->Version, read->Record, CodePage{}), bytes);

  WebSession other(600, 400, nullptr, Calls());
  ASSERT_TRUE(other.OpenFile(path));
  EXPECT_EQ(other.Session().CurrentDrawing.ShapeCount, 1);
  EXPECT_NE(other.Title().find("again"), std::string::npos);
  // A path that is not a pattern file is refused.
  EXPECT_FALSE(other.OpenFile((folder / "notes.txt").string()));
}

TEST_F(PageFixture, ClearingAChangedPatternAsksFirst) {
  DrawRectangle();
  // Cancel asks once and keeps the shape; the second call, answered No, clears the canvas.
  answer = kResultCancel;
  web->ClearCanvas();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(HasLine("shapes=1"));
  answer = kResultNo;
  web->ClearCanvas();
  EXPECT_TRUE(HasLine("shapes=0"));
}

TEST_F(PageFixture, OneFingerDrawsAndTwoFingersZoom) {
  web->ToolButton(ButtonOfTool(kToolRectangle));
  // One finger acts as press, move and release; an empty touch list ends the stroke.
  web->Touch({{1, 100, 100}});
  web->Touch({{1, 200, 150}});
  web->Touch({});
  EXPECT_TRUE(HasLine("shapes=1"));

  web->Touch({{1, 300, 200}});
  // A second finger turns the gesture into a pinch: spreading from 40 to 120 pixels apart zooms in
  // without drawing a shape.
  web->Touch({{1, 300, 200}, {2, 340, 200}});
  web->Touch({{1, 260, 200}, {2, 380, 200}});
  web->Touch({});
  EXPECT_TRUE(HasLine("shapes=1"));
  EXPECT_GT(web->Session().View.Zoom, 1);
}

TEST_F(PageFixture, ThePageReadsValidJsonInEitherScript) {
  // A note with quotes, a backslash and line breaks must survive the trip.
  web->SetNote("say \"hi\"\\\n\tnext");
  web->ToolHelp(ButtonOfTool(kToolRectangle));
  for (Script script : {Script::Simplified, Script::Traditional}) {
    web->SetScript(script);
    const nlohmann::json view = nlohmann::json::parse(PageViewJson(*web));
    EXPECT_EQ(view["note"], "say \"hi\"\\\n\tnext");
    EXPECT_EQ(view["script"], script == Script::Traditional ? 1 : 0);
    EXPECT_FALSE(view["help"].get<std::string>().empty());
    EXPECT_EQ(view["lists"].size(), 4u);
    const nlohmann::json texts = nlohmann::json::parse(PageTextsJson(*web));
    EXPECT_EQ(texts["captions"]["Undo"], CaptionText(script, MenuItem::Undo));
    const nlohmann::json tools = nlohmann::json::parse(ToolRowsJson(script));
    EXPECT_EQ(tools.size(), std::size_t(kToolButtonCount));
    EXPECT_EQ(tools[0]["icon"], "tool00.png");
    EXPECT_EQ(tools[0]["tip"], ToolTooltip(script, 0));
  }
  // At least this tooltip differs between the two scripts, so the script really selects the text.
  EXPECT_NE(nlohmann::json::parse(ToolRowsJson(Script::Simplified))[1]["tip"],
            nlohmann::json::parse(ToolRowsJson(Script::Traditional))[1]["tip"]);
  EXPECT_EQ(nlohmann::json::parse(ColourCellsJson()).size(), 36u);
}

}  // namespace
}  // namespace vz
