// The render command end to end: arguments, unreadable input, and the
// pictures it writes.
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "model/pattern_file.h"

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

  // A red unit square with its lower-left corner at the origin.
  std::string WriteSquarePattern() {
    Drawing d = MakeBlankDrawing();
    Shape s;
    s.Id = 1;
    s.Kind = kPolygon;
    s.Vertices.resize(5);
    const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) s.Vertices[i + 1].X = xy[i][0], s.Vertices[i + 1].Y = xy[i][1];
    s.VertexCount = 4;
    s.FillColor = 0x0000FF;
    s.LineColor = 0x0000FF;
    d.Shapes.push_back(s);
    d.ShapeCount = 1;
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

  ASSERT_EQ(
      Run({p, "-o", Path("b.png"), "--size", "200x100", "--grid", "1", "--svg", Path("b.svg")}), 0)
      << Err.str();
  image.load(QString::fromStdString(Path("b.png")));
  EXPECT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(image.pixel(112, 38), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(75, 10), qRgb(0x88, 0xFF, 0x88));  // grid line x = -1
  QSvgRenderer svg(QString::fromStdString(Path("b.svg")));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 200, 100));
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
  // 1024 x 768 at 16:9: 25 pixels per unit across, 33.3 up.
  ASSERT_EQ(Run({p, "-o", Path("r.png"), "--ratio", "1.7777778", "--screen", "1024x768"}), 0)
      << Err.str();
  const QImage image(QString::fromStdString(Path("r.png")));
  EXPECT_EQ(image.pixel(450, 350 - 30), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(450, 350 - 36), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace vz::app
