// vzkit export-course: a courseware becomes one web page with every page's
// picture, the animation of a page with a log, the notes, and nothing that
// needs the network.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "../model/temp_folder.h"
#include "app/commands.h"
#include "app/course_export.h"
#include "model/course_file.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

using vz::testing::ReadBytes;
using vz::testing::TempFolder;

struct CommandRun {
  int code = 0;
  std::string err;
};

CommandRun Export(const Args& args) {
  std::ostringstream out, err;
  const int code = RunExportCourse(args, out, err);
  return {code, err.str()};
}

Drawing Square(Color fill) {
  Drawing d = MakeBlankDrawing();
  Shape s = BlankShape();
  s.Kind = kPolygon;
  s.FillColor = fill;
  s.Vertices = {Vertex{}, Vertex{"", -2, 2, 0, 0}, Vertex{"", 2, 2, 0, 0}, Vertex{"", 2, -2, 0, 0},
                Vertex{"", -2, -2, 0, 0}};
  s.VertexCount = 4;
  AddShape(d, s);
  return d;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ExportCourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Drawing first = Square(0x0000FF);
    first.NoteText = "面积 <b>&";
    Drawing animated = Square(0x00FF00);
    animated.ActionLog = "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,2,2,;";
    ASSERT_TRUE(WritePatternFile(folder.File("first.vzl"), first).Ok());
    ASSERT_TRUE(WritePatternFile(folder.File("Moving.vzl"), animated).Ok());
    course.CourseName = "C:\\old\\lesson.vzc";
    course.Pages = {"", "first.vzl", "moving.VZL"};  // as a Windows system stored them
    course.PageCount = 2;
    ASSERT_TRUE(WriteCourseFile(folder.File("lesson.vzc"), course).Ok());
  }

  TempFolder folder;
  Course course;
};

TEST_F(ExportCourseTest, WritesOneSelfContainedPage) {
  const CommandRun run =
      Export({folder.File("lesson.vzc"), "-o", folder.File("web"), "--size", "200x160"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string html = ReadBytes(folder.File("web/index.html"));
  EXPECT_EQ(Count(html, "<section class=\"page\""), 2u);
  EXPECT_EQ(Count(html, "data:image/gif;base64,"), 1u);  // only the page with a log
  EXPECT_NE(html.find("<title>lesson</title>"), std::string::npos);
  EXPECT_NE(html.find("面积 &lt;b&gt;&amp;"), std::string::npos);
  EXPECT_NE(html.find("ArrowRight"), std::string::npos);
  // Nothing to fetch: no address of another server, no file beside it.
  EXPECT_EQ(html.find("http"), std::string::npos);
  EXPECT_EQ(html.find("src=\"/"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("web")), {}), 1);
}

TEST_F(ExportCourseTest, PicturesShowThePagesAtStartUp) {
  const std::vector<ExportedPage> pages = RenderCoursePages(course, folder.Path(), 200, 160);
  ASSERT_EQ(pages.size(), 2u);
  for (const ExportedPage& page : pages) ASSERT_TRUE(page.Problem.empty()) << page.Problem;
  EXPECT_EQ(pages[0].Title, "first");
  EXPECT_EQ(pages[1].Title, "Moving");
  EXPECT_TRUE(pages[0].Gif.empty());
  EXPECT_EQ(pages[1].Gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(pages[0].Png.substr(1, 3), "PNG");
}

TEST_F(ExportCourseTest, AMissingPageIsShownAsMissingAndReported) {
  std::filesystem::remove(folder.File("Moving.vzl"));
  const CommandRun run = Export({folder.File("lesson.vzc"), "-o", folder.File("web")});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("moving"), std::string::npos) << run.err;
  const std::string html = ReadBytes(folder.File("web/index.html"));
  EXPECT_EQ(Count(html, "<section class=\"page\""), 2u);
  EXPECT_EQ(Count(html, "class=\"problem\""), 1u);
}

TEST_F(ExportCourseTest, BadArgumentsAndFilesWriteNothing) {
  const struct {
    const char* what;
    Args args;
    int code;
  } cases[] = {
      {"no output folder", {folder.File("lesson.vzc")}, 2},
      {"a bad size", {folder.File("lesson.vzc"), "-o", folder.File("web"), "--size", "0x5"}, 2},
      {"no courseware", {folder.File("none.vzc"), "-o", folder.File("web")}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Export(c.args).code, c.code);
    EXPECT_FALSE(std::filesystem::exists(folder.File("web/index.html")));
  }
}

}  // namespace
}  // namespace vz::app
