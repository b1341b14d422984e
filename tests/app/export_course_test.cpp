// vzkit export-course: a courseware becomes one web page with every page's
// picture, the animation of a page with a log, the notes, and nothing that
// needs the network.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <sstream>
#include <string>

#include "../model/temp_folder.h"
#include "app/commands.h"
#include "app/course_export.h"
#include "drawn_area.h"
#include "model/course_file.h"
#include "model/pattern_file.h"
#include "user_settings.h"

namespace vz::app {
namespace {

using vz::testing::ReadBytes;
using vz::testing::TempFolder;

// Exit code and error text of one export run; standard output is dropped.
struct CommandRun {
  int code = 0;
  std::string err;
};

CommandRun Export(const Args& args) {
  std::ostringstream out, err;
  const int code = RunExportCourse(args, out, err);
  return {code, err.str()};
}

// A 4 x 4 square from x = left to left + 4 and y = -2 to 2, filled with fill. Vertex 0 is an empty
// placeholder, and VertexCount counts only the four corners.
Drawing Square(Color fill, float left = -2) {
  Drawing d = MakeBlankDrawing();
  Shape s = BlankShape();
  s.Kind = kPolygon;
  s.FillColor = fill;
  s.Vertices = {Vertex{}, Vertex{"", left, 2, 0, 0}, Vertex{"", left + 4, 2, 0, 0},
                Vertex{"", left + 4, -2, 0, 0}, Vertex{"", left, -2, 0, 0}};
  s.VertexCount = 4;
  AddShape(d, s);
  return d;
}

QImage Picture(const std::string& bytes) {
  // Decodes PNG or GIF bytes and converts them to RGB32, so pixels compare in one format.
  return QImage::fromData(QByteArray::fromStdString(bytes)).convertToFormat(QImage::Format_RGB32);
}

// Every frame of a GIF.
std::vector<QImage> Frames(const std::string& gif) {
  QByteArray bytes = QByteArray::fromStdString(gif);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "gif");
  std::vector<QImage> frames;
  // Reads frames until the reader fails, which happens after the last frame.
  for (QImage frame; reader.read(&frame);)
    frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
  return frames;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Restarts the search one past each hit, so overlapping hits are counted too.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ExportCourseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Drawing first = Square(0x0000FF);
    // Holds markup characters that the page must escape.
    first.NoteText = "面积 <b>&";
    Drawing animated = Square(0x00FF00);
    // The only page with a log, so the only one that gets an animation.
    animated.ActionLog = "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,2,2,;";
    ASSERT_TRUE(WritePatternFile(folder.File("first.vzl"), first).Ok());
    ASSERT_TRUE(WritePatternFile(folder.File("Moving.vzl"), animated).Ok());
    // The stored course name is a Windows path that does not exist here.
    course.CourseName = "C:\\old\\lesson.vzc";
    course.Pages = {"", "first.vzl", "moving.VZL"};  // as a Windows system stored them
    // Pages is indexed from 1: slot 0 stays empty and PageCount is 2. "moving.VZL" differs in case
    // from the file written as "Moving.vzl", yet the page must still be found.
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
  // One section per page.
  EXPECT_EQ(Count(html, "<section class=\"page\""), 2u);
  EXPECT_EQ(Count(html, "data:image/gif;base64,"), 1u);  // only the page with a log
  EXPECT_NE(html.find("<title>lesson</title>"), std::string::npos);
  // The note appears with <, > and & escaped.
  EXPECT_NE(html.find("面积 &lt;b&gt;&amp;"), std::string::npos);
  // The page handles the ArrowRight key.
  EXPECT_NE(html.find("ArrowRight"), std::string::npos);
  // Nothing to fetch: no address of another server, no file beside it.
  EXPECT_EQ(html.find("http"), std::string::npos);
  EXPECT_EQ(html.find("src=\"/"), std::string::npos);
  // The output folder holds index.html alone, so the pictures are embedded in it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("web")), {}), 1);
}

TEST_F(ExportCourseTest, PicturesShowThePagesAtStartUp) {
  const std::vector<ExportedPage> pages =
      RenderCoursePages(course, folder.Path(), LookOfSize(200, 160));
  ASSERT_EQ(pages.size(), 2u);
  for (const ExportedPage& page : pages) ASSERT_TRUE(page.Problem.empty()) << page.Problem;
  EXPECT_EQ(pages[0].Title, "first");
  // Titles come from the files found, so "Moving" keeps the file's capital rather than the stored
  // "moving.VZL".
  EXPECT_EQ(pages[1].Title, "Moving");
  EXPECT_TRUE(pages[0].Gif.empty());
  // GIF bytes start with "GIF89a"; a PNG's first byte is not text, so its name is checked from
  // byte 1.
  EXPECT_EQ(pages[1].Gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(pages[0].Png.substr(1, 3), "PNG");
}

TEST_F(ExportCourseTest, PageTextsSpeakTheScriptOfTheSettings) {
  const struct {
    const char* What;
    float Settings;
    Args Extra;
    const char* Lang;
    std::vector<const char*> Texts;
  } cases[] = {
      {"no settings", 0, {}, "zh-CN",
       {"第 1 页，共 2 页", "自动翻页", "停止翻页", "▶ 播放动画", "停止动画"}},
      {"traditional settings", 11.25f, {}, "zh-TW",
       {"第 1 頁，共 2 頁", "自動翻頁", "停止翻頁", "▶ 播放動畫", "停止動畫"}},
      {"--script over the settings", 11.25f, {"--script", "simplified"}, "zh-CN", {"自动翻页"}},
      {"--script traditional", 0, {"--script", "traditional"}, "zh-TW", {"第 1 頁，共 2 頁"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case builds its own settings before exporting.
    const UserSettings settings(c.Settings);
    Args args = {folder.File("lesson.vzc"), "-o", folder.File("web"), "--size", "200x160"};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    const CommandRun run = Export(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string html = ReadBytes(folder.File("web/index.html"));
    EXPECT_NE(html.find(std::string("<html lang=\"") + c.Lang + "\">"), std::string::npos);
    for (const char* text : c.Texts) EXPECT_NE(html.find(text), std::string::npos) << text;
    // None of the English interface texts may remain, in any case.
    for (const char* english : {">Auto<", " of ", "▶ Animation", "■ Start", ">Stop<"})
      EXPECT_EQ(html.find(english), std::string::npos) << english;
  }
  // An unknown script is an argument error, exit 2.
  EXPECT_EQ(Export({folder.File("lesson.vzc"), "-o", folder.File("web"), "--script", "latin"}).code,
            2);
}

TEST_F(ExportCourseTest, PagesShowFiguresAtTheEdgeOfAWideCanvasWhole) {
  // 16:9 settings: pictures of the 16:9 canvas at start-up, 1246 x 700. The
  // rectangle lies left of it (x from -29 to -25, the canvas of a 1920 x
  // 1080 screen), and the animation drags the other one off to the right.
  const UserSettings settings(1.7777778f);
  Drawing left = Square(0x0000FF, -29);
  Drawing moving = Square(0x00FF00);
  moving.ActionLog = "D,0,1,0,0,0,;M,1,0,15,0,;M,1,0,30,0,;U,0,1,0,30,0,;";
  ASSERT_TRUE(WritePatternFile(folder.File("first.vzl"), left).Ok());
  ASSERT_TRUE(WritePatternFile(folder.File("Moving.vzl"), moving).Ok());
  const CommandRun run = Export({folder.File("lesson.vzc"), "-o", folder.File("web")});
  ASSERT_EQ(run.code, 0) << run.err;

  const std::vector<ExportedPage> pages = RenderCoursePages(
      course, folder.Path(), {StartView(1.0f, 1246, 700), 1246, 700, Script::Simplified});
  ASSERT_EQ(pages.size(), 2u);
  const QImage still = Picture(pages[0].Png);
  ASSERT_EQ(still.size(), QSize(1246, 700));
  const QRect drawn = DrawnArea(still);
  // A left edge past column 0 and a width close to the height show the square was not clipped at
  // the canvas edge.
  EXPECT_GT(drawn.left(), 0);
  EXPECT_NEAR(double(drawn.width()) / drawn.height(), 1, 0.05);

  // The animation ends with the square whole, and its first frame is the
  // still picture: both show the same part of the canvas.
  const std::vector<QImage> frames = Frames(pages[1].Gif);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames.front().size(), QSize(1246, 700));
  const QRect end = DrawnArea(frames.back());
  // 1245 is the last column of a 1246-pixel frame, so the moved square ends inside the frame.
  EXPECT_LT(end.right(), 1245);
  EXPECT_NEAR(double(end.width()) / end.height(), 1, 0.05);
  // The first frame shows the same drawn area as the still picture.
  EXPECT_EQ(DrawnArea(frames.front()), DrawnArea(Picture(pages[1].Png)));
  // The animation lasts at least 300 centiseconds, that is, 3 seconds.
  EXPECT_GE(pages[1].GifCentiseconds, 300);
}

// The page's document as a headless Chromium leaves it once its scripts
// have run; empty when the browser failed.
std::string BrowserDom(const std::string& browser, const std::string& html,
                       const std::string& profile) {
  QProcess process;
  // Each call gets its own user data folder, and --dump-dom writes the document to standard
  // output, which is read at the end.
  process.start(QString::fromStdString(browser),
                {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", QString::fromStdString("--user-data-dir=" + profile),
                 "--dump-dom", QString::fromStdString("file://" + html)});
  // A browser still running after 90 seconds is killed and waited on; the empty answer marks the
  // failure.
  if (!process.waitForFinished(90'000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return process.readAllStandardOutput().toStdString();
}

// The text of the element with the id, as the document holds it.
std::string TextOf(const std::string& dom, const std::string& id) {
  const std::size_t at = dom.find("id=\"" + id + "\"");
  // Returns a visible marker instead of empty text, so a failed expectation names the missing id.
  if (at == std::string::npos) return "(no " + id + ")";
  const std::size_t open = dom.find('>', at) + 1;
  // The text runs from after the tag's '>' to the next '<', so nested markup cuts it short.
  return dom.substr(open, dom.find('<', open) - open);
}

TEST_F(ExportCourseTest, ABrowserShowsEveryLabelFromTheFirstView) {
  const QString browser = QStandardPaths::findExecutable("chromium");
  // Skips rather than fails where no chromium is installed.
  if (browser.isEmpty()) GTEST_SKIP() << "no chromium to open the page in";
  ASSERT_EQ(Export({folder.File("lesson.vzc"), "-o", folder.File("web"), "--size", "200x160"}).code,
            0);
  const std::string page = folder.File("web/index.html");
  const std::string html = ReadBytes(page);

  const std::string first = BrowserDom(browser.toStdString(), page, folder.File("profile1"));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(TextOf(first, "counter"), "第 1 页，共 2 页");
  EXPECT_EQ(TextOf(first, "auto"), "自动翻页");
  EXPECT_NE(first.find("<button class=\"play\">▶ 播放动画</button>"), std::string::npos)
      << "the animated page's button, before its page was ever shown";

  // Turning to the animated page, playing it and starting auto play.
  const std::string clicks = folder.File("web/clicked.html");
  // A copy of the page, with a script before </body> that clicks next, the play button, then auto,
  // in that order.
  testing::WriteBytes(clicks, html.substr(0, html.rfind("</body>")) +
                                  "<script>document.getElementById('next').click();"
                                  "document.querySelector('.play').click();"
                                  "document.getElementById('auto').click();</script>\n"
                                  "</body>\n</html>\n");
  // A second profile folder, so the first run's state does not carry over.
  const std::string after = BrowserDom(browser.toStdString(), clicks, folder.File("profile2"));
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(TextOf(after, "counter"), "第 2 页，共 2 页");
  EXPECT_EQ(TextOf(after, "auto"), "停止翻页");
  EXPECT_NE(after.find("<button class=\"play\">■ 停止动画</button>"), std::string::npos);
  // The second page is the one shown.
  EXPECT_NE(after.find("class=\"page shown\" id=\"page-2\""), std::string::npos);
}

TEST_F(ExportCourseTest, AMissingPageIsShownAsMissingAndReported) {
  // The file behind the second page is gone.
  std::filesystem::remove(folder.File("Moving.vzl"));
  const CommandRun run = Export({folder.File("lesson.vzc"), "-o", folder.File("web")});
  EXPECT_EQ(run.code, 1);
  // The error names the page as stored, in lower case.
  EXPECT_NE(run.err.find("moving"), std::string::npos) << run.err;
  const std::string html = ReadBytes(folder.File("web/index.html"));
  EXPECT_EQ(Count(html, "<section class=\"page\""), 2u);
  // Both sections still appear, and only the missing page is marked as a problem.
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
  // No failing case may leave an index.html. Argument errors exit with 2; a missing courseware
  // exits with 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Export(c.args).code, c.code);
    EXPECT_FALSE(std::filesystem::exists(folder.File("web/index.html")));
  }
}

}  // namespace
}  // namespace vz::app
