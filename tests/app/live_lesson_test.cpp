// export-course --live: the lesson's files are gathered where the page will
// open them, and the folder holds everything a browser loads without a fetch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "../model/temp_folder.h"
#include "app/commands.h"
#include "app/course_live_export.h"
#include "model/course_file.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

using vz::testing::ReadBytes;
using vz::testing::TempFolder;

// Creates the parent folders first, since SaveFileAtomically is given only the file path.
// ASSERT_TRUE inside a void helper returns only from the helper, so the calling test goes on after
// a failed write.
void Write(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(SaveFileAtomically(path, bytes).Ok());
}

// A courseware folder with a page at its top, a page in sub that places a picture kept beside it,
// a page outside the folder, and a site folder standing for the browser edition.
class LiveLessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.File("course/sub"));
    ASSERT_TRUE(WritePatternFile(folder.File("course/First.vzl"), MakeBlankDrawing()).Ok());
    Drawing pictured = MakeBlankDrawing();
    // The picture is named by file name only, and photo.png is written next to second.vzl.
    AddMediaMarkers(pictured, "", "photo.png", Segment{});
    ASSERT_TRUE(WritePatternFile(folder.File("course/sub/second.vzl"), pictured).Ok());
    Write(folder.File("course/sub/photo.png"), "png bytes");
    ASSERT_TRUE(WritePatternFile(folder.File("elsewhere.vzl"), MakeBlankDrawing()).Ok());
    // Entry 0 stays empty; the four pages are the first page by a Windows path in other letter
    // case, the second by a relative Windows path, the outside page by its absolute path, and a
    // page that doesn't exist. PageCount 4 covers all four.
    course.Pages = {"", "C:\\old\\FIRST.VZL", "sub\\second.vzl", folder.File("elsewhere.vzl"),
                    "gone.vzl"};
    course.PageCount = 4;
    ASSERT_TRUE(WriteCourseFile(folder.File("course/unit.vzc"), course).Ok());

    // The site's index loads engine.js from a script tag; the export must put the lesson's own tag
    // before it.
    Write(folder.File("site/index.html"),
          "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"page.css\"></head>"
          "<body><canvas></canvas><script src=\"engine.js\"></script></body></html>");
    Write(folder.File("site/engine.js"), "// engine");
    // The explicit length of 8 keeps the zero bytes inside the content.
    Write(folder.File("site/engine.wasm"), std::string("\0asm\1\0\0\0", 8));
    Write(folder.File("site/icons/a.png"), "icon");
  }

  TempFolder folder;
  Course course;
};

TEST_F(LiveLessonTest, GathersPagesAndPicturesWhereThePageOpensThem) {
  const LessonFiles lesson = CollectLessonFiles(folder.File("course/unit.vzc"), course);
  EXPECT_EQ(lesson.Course, "unit.vzc");
  std::vector<std::string> paths;
  // The expected paths are in ascending order, the order in which the test requires Files to yield
  // them.
  for (const auto& [path, bytes] : lesson.Files) paths.push_back(path);
  // A Windows name by its file name in the courseware's folder, in the
  // letter case on disk; a page elsewhere by its absolute path.
  const std::string elsewhere = std::filesystem::path(folder.File("elsewhere.vzl")).generic_string();
  EXPECT_EQ(paths, (std::vector<std::string>{elsewhere, "First.vzl", "sub/photo.png",
                                             "sub/second.vzl", "unit.vzc"}));
  EXPECT_EQ(lesson.Files.at("sub/photo.png"), "png bytes");
  // The missing page is recorded as exactly one problem naming it, while the other files are still
  // gathered.
  ASSERT_EQ(lesson.Problems.size(), 1u);
  EXPECT_NE(lesson.Problems[0].find("gone.vzl"), std::string::npos) << lesson.Problems[0];
}

TEST_F(LiveLessonTest, TheFolderLoadsTheLessonBeforeThePageScripts) {
  const LessonFiles lesson = CollectLessonFiles(folder.File("course/unit.vzc"), course);
  // The export copies the site into out, puts the lesson files under out/lesson and writes
  // out/lesson.js, and each of these is checked below.
  ASSERT_TRUE(WriteLiveLesson(folder.File("site"), lesson, Script::Traditional, folder.File("out")).Ok());
  const std::string index = ReadBytes(folder.File("out/index.html"));
  const std::size_t lessonTag = index.find("<script src=\"lesson.js\"></script>");
  ASSERT_NE(lessonTag, std::string::npos) << index;
  // In index.html the lesson's tag must come before the engine's tag.
  EXPECT_LT(lessonTag, index.find("<script src=\"engine.js\">"));
  EXPECT_EQ(ReadBytes(folder.File("out/engine.js")), "// engine");
  EXPECT_EQ(ReadBytes(folder.File("out/icons/a.png")), "icon");
  EXPECT_EQ(ReadBytes(folder.File("out/lesson/sub/second.vzl")),
            ReadBytes(folder.File("course/sub/second.vzl")));

  const std::string script = ReadBytes(folder.File("out/lesson.js"));
  EXPECT_NE(script.find("open: \"unit.vzc\""), std::string::npos);
  EXPECT_NE(script.find("script: \"traditional\""), std::string::npos);
  // File contents are embedded as base64 text, so the page needs no fetch to read them.
  EXPECT_NE(script.find("wasm: \"AGFzbQEAAAA=\""), std::string::npos);  // the site's .wasm
  EXPECT_NE(script.find("\"sub/photo.png\": \"cG5nIGJ5dGVz\""), std::string::npos);
}

TEST_F(LiveLessonTest, ANameThatCouldEndTheScriptStaysInsideIt) {
  LessonFiles lesson;
  lesson.Course = "</script><b>.vzc";
  lesson.Files["a\"b\\c\n.vzl"] = "x";
  const std::string script = LessonScript(lesson, Script::Simplified, "");
  EXPECT_EQ(script.find("</script"), std::string::npos);
  EXPECT_NE(script.find("\"a\\\"b\\\\c\\u000a.vzl\""), std::string::npos) << script;
}

// Each case points VZKIT_WEB_SITE at a different folder: a missing one, a site that has only
// index.html, and the full site while gone.vzl is still missing. Each run must exit 1 and say why
// in err.
TEST_F(LiveLessonTest, TheCommandNamesWhatIsMissing) {
  const struct {
    const char* What;
    std::string Site;
    int Code;
    const char* Said;
  } cases[] = {
      {"no browser edition", folder.File("nothing"), 1, "needs the browser edition"},
      {"a site without its engine", folder.File("bare"), 1, "incomplete"},
      {"a missing page", folder.File("site"), 1, "gone.vzl"},
  };
  // bare gets an index but none of the engine files, which is the "incomplete" case.
  Write(folder.File("bare/index.html"), "<html></html>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    setenv("VZKIT_WEB_SITE", c.Site.c_str(), 1);
    std::ostringstream out, err;
    const int code = RunExportCourse({folder.File("course/unit.vzc"), "-o", folder.File("live"), "--live"}, out, err);
    // The variable is unset right after each run, with no ASSERT in between that could skip this
    // line, so it can't leak into later cases or tests.
    unsetenv("VZKIT_WEB_SITE");
    EXPECT_EQ(code, c.Code);
    EXPECT_NE(err.str().find(c.Said), std::string::npos) << err.str();
  }
  // With the page that was missing, the lesson is whole.
  ASSERT_TRUE(WritePatternFile(folder.File("course/gone.vzl"), MakeBlankDrawing()).Ok());
  setenv("VZKIT_WEB_SITE", folder.File("site").c_str(), 1);
  std::ostringstream out, err;
  EXPECT_EQ(RunExportCourse({folder.File("course/unit.vzc"), "-o", folder.File("live"), "--live"}, out, err), 0)
      << err.str();
  unsetenv("VZKIT_WEB_SITE");
  EXPECT_TRUE(std::filesystem::exists(folder.File("live/lesson/gone.vzl")));
}

}  // namespace
}  // namespace vz::app
