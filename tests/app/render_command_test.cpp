// The render command end to end: arguments, unreadable input, and the
// pictures it writes, which show the whole drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "drawn_area.h"
#include "model/pattern_file.h"
#include "user_settings.h"

namespace vz::app {
namespace {

namespace fs = std::filesystem;

struct RenderCommand : ::testing::Test {
  fs::path Dir;
  std::ostringstream Out;
  std::ostringstream Err;

  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("vzkit_render_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Path(const std::string& name) const { return (Dir / name).string(); }

  // A red rectangle of the given corners; by default the unit square with
  // its lower-left corner at the origin.
  std::string WriteSquarePattern(float left = 0, float bottom = 0, float right = 1,
                                 float top = 1, const std::string& log = "") {
    Drawing d = MakeBlankDrawing();
    Shape s;
    s.Id = 1;
    s.Kind = kPolygon;
    s.Vertices.resize(5);
    const float xy[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int i = 0; i < 4; ++i) s.Vertices[i + 1].X = xy[i][0], s.Vertices[i + 1].Y = xy[i][1];
    s.VertexCount = 4;
    s.FillColor = 0x0000FF;
    s.LineColor = 0x0000FF;
    d.Shapes.push_back(s);
    d.ShapeCount = 1;
    d.ActionLog = log;
    const std::string path = Path("square.vzl");
    EXPECT_TRUE(WritePatternFile(path, d).Ok());
    return path;
  }

  int Run(Args args) { return RunRender(args, Out, Err); }
};

TEST_F(RenderCommand, RejectsBadArguments) {
  const std::string p = WriteSquarePattern();
  const std::string png = Path("out.png");
  const Args cases[] = {
      {},
      {p},
      {p, "-o"},
      {p, "-o", png, "--size", "0x10"},
      {p, "-o", png, "--size", "20000x20000"},
      {p, "-o", png, "--size", "800"},
      {p, "-o", png, "--size", "800x600x2"},
      {p, "-o", png, "--size", "8000x8000"},
      {p, "-o", png, "--grid", "3"},
      {p, "-o", png, "--ratio", "-1"},
      {p, "-o", png, "--ratio", "wide"},
      {p, "-o", png, "--screen", "axb", "--ratio", "1.25"},
      {p, "-o", png, "--colour"},
      {p, "-o", png, "--fit", "0"},
      {p, "-o", png, "--fit", "big"},
      {p, "-o", png, "--thumbnail", "0"},
      {p, p, "-o", png},
  };
  for (const Args& args : cases) {
    Err.str("");
    EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
    EXPECT_NE(Err.str().find("usage:"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(png));
}

TEST_F(RenderCommand, UnreadablePatternsFailWithTheirName) {
  const std::string damaged = Path("damaged.vzl");
  std::ofstream(damaged, std::ios::binary) << std::string("\x32\x00\x05\x00\xff\xff\x7f", 7);
  for (const std::string& input : {Path("missing.vzl"), damaged}) {
    Err.str("");
    EXPECT_EQ(Run({input, "-o", Path("out.png")}), 1);
    EXPECT_NE(Err.str().find(input), std::string::npos) << Err.str();
  }
  EXPECT_FALSE(fs::exists(Path("out.png")));
}

TEST_F(RenderCommand, WritesTheStartUpCanvas) {
  const std::string p = WriteSquarePattern();
  ASSERT_EQ(Run({p, "-o", Path("a.png")}), 0) << Err.str();
  QImage image(QString::fromStdString(Path("a.png")));
  ASSERT_EQ(image.size(), QSize(876, 700));
  // The origin is the middle; the square runs 25 pixels right and up.
  EXPECT_EQ(image.pixel(450, 338), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(420, 338), qRgb(255, 255, 255));


  // The same view in a picture of another size and shape: 876 x 700 widened
  // to 1400 x 700, shrunk seven times.
  ASSERT_EQ(
      Run({p, "-o", Path("b.png"), "--size", "200x100", "--grid", "1", "--svg", Path("b.svg")}), 0)
      << Err.str();
  image.load(QString::fromStdString(Path("b.png")));
  EXPECT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(image.pixel(101, 48), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(98, 48), qRgb(255, 255, 255));
  QSvgRenderer svg(QString::fromStdString(Path("b.svg")));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 1400, 700));
}

TEST_F(RenderCommand, FitShrinksTheWholeCanvasForAThumbnail) {
  const std::string p = WriteSquarePattern();
  ASSERT_EQ(Run({p, "-o", Path("t.png"), "--fit", "256"}), 0) << Err.str();
  QImage image(QString::fromStdString(Path("t.png")));
  EXPECT_EQ(image.size(), QSize(256, 204));  // 876 x 700 in proportion
  // The square, 25 pixels of 876, lies just right of and above the middle.
  EXPECT_EQ(image.pixel(131, 99), qRgb(255, 0, 0));
  // Already small enough: left as it is.
  ASSERT_EQ(Run({p, "-o", Path("s.png"), "--size", "100x80", "--fit", "256"}), 0);
  EXPECT_EQ(QImage(QString::fromStdString(Path("s.png"))).size(), QSize(100, 80));
}

TEST_F(RenderCommand, RatioStretchesTheVerticalScale) {
  const std::string p = WriteSquarePattern();
  // 1024 x 768 at 16:9: 25 pixels per unit across, 33.3 up, on the 16:9
  // canvas at start-up, 1246 x 700.
  ASSERT_EQ(Run({p, "-o", Path("r.png"), "--ratio", "1.7777778", "--screen", "1024x768"}), 0)
      << Err.str();
  const QImage image(QString::fromStdString(Path("r.png")));
  ASSERT_EQ(image.size(), QSize(1246, 700));
  EXPECT_EQ(image.pixel(625, 350 - 30), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(625, 350 - 36), qRgb(255, 255, 255));
}

TEST_F(RenderCommand, AFigureAtTheLeftEdgeOfA16x9CanvasShowsWhole) {
  // On a 1920 x 1080 screen at 16:9 the canvas reaches x = -28.7; the
  // rectangle, 4.5 x 4 units, lies in its left fifth.
  const UserSettings settings(1.7777778f);
  const std::string p = WriteSquarePattern(-28.5f, -2, -24, 2);
  struct Case {
    const char* Name;
    Args Extra;
    QSize Size;
  };
  const Case cases[] = {
      {"the picture", {}, {1246, 700}},
      {"a picture of a given size", {"--size", "640x480"}, {640, 480}},
      {"a thumbnail", {"--thumbnail", "128"}, {128, 71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Args args = {p, "-o", Path("edge.png")};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    ASSERT_EQ(Run(args), 0) << Err.str();
    const QImage image(QString::fromStdString(Path("edge.png")));
    ASSERT_EQ(image.size(), c.Size);
    const QRect drawn = DrawnArea(image);
    ASSERT_FALSE(drawn.isEmpty());
    // Clear of the edges, and as wide as high in proportion (4.5 : 4).
    EXPECT_GT(drawn.left(), 0);
    EXPECT_LT(drawn.right(), image.width() - 1);
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 4.5 / 4, 0.12);
    // The origin stays in view: the start view is widened, not moved off.
    EXPECT_LT(drawn.right(), image.width() / 2);
  }
}

TEST_F(RenderCommand, AThumbnailOfARecordingShowsWhereItEnds) {
  // Nothing drawn, only the recording of a rectangle from (0, 0) to (2, 2).
  Drawing d = MakeBlankDrawing();
  d.ActionLog = "D,43,1,0,0,0,;M,1,0,2,2,;U,43,1,0,2,2,;";
  const std::string p = Path("recorded.vzl");
  ASSERT_TRUE(WritePatternFile(p, d).Ok());

  ASSERT_EQ(Run({p, "-o", Path("thumb.png"), "--thumbnail", "256"}), 0) << Err.str();
  const QImage thumbnail(QString::fromStdString(Path("thumb.png")));
  EXPECT_EQ(thumbnail.size(), QSize(256, 204));
  // 2 units, 50 of 876 pixels: 15 of 256, right of and above the middle.
  const QRect drawn = DrawnArea(thumbnail);
  EXPECT_NEAR(drawn.width(), 15, 2);
  EXPECT_NEAR(drawn.left(), 128, 2);
  EXPECT_NEAR(drawn.bottom(), 102, 2);

  // Only thumbnails play it; a picture of the pattern shows what is stored.
  ASSERT_EQ(Run({p, "-o", Path("plain.png")}), 0) << Err.str();
  EXPECT_TRUE(DrawnArea(QImage(QString::fromStdString(Path("plain.png")))).isEmpty());
  // A pattern with a drawing shows that drawing, not the recording's end.
  const std::string drawn2 = WriteSquarePattern(0, 0, 1, 1, "D,43,1,0,-5,-5,;U,43,1,0,-3,-3,;");
  ASSERT_EQ(Run({drawn2, "-o", Path("thumb2.png"), "--thumbnail", "256"}), 0) << Err.str();
  EXPECT_LT(DrawnArea(QImage(QString::fromStdString(Path("thumb2.png")))).width(), 9);
}

}  // namespace
}  // namespace vz::app
