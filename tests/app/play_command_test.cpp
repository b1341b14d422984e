// The play command end to end: arguments, unreadable input, the final
// drawing it writes, the messages of the replay, per-step pictures and the
// animated GIF.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "animation/animation.h"
#include "app/commands.h"
#include "drawn_area.h"
#include "app/gif_writer.h"
#include "app/measure_table_csv.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"

namespace vz::app {
namespace {

namespace fs = std::filesystem;

// A rectangle dragged from (0, 0) to (1, 1) (the release point is not a
// corner), a perimeter press on empty canvas (message 13), then a circle of
// radius 1 about (-3, -3).
constexpr const char* kLog =
    "D,43,1,0,0,0,;M,1,0,1,1,;U,43,1,0,2,2,;"
    "D,51,1,0,5,5,;U,51,1,0,5,5,;"
    "D,44,1,0,-3,-3,;M,1,0,-2,-3,;U,44,1,0,-2,-3,;";
constexpr int kLogLines = 8;

// Canvas units to pixels of the start-up view of 876 x 700: 25 per unit,
// origin in the middle.
QPoint Pixel(float x, float y) { return QPoint(438 + int(x * 25), 350 - int(y * 25)); }

struct PlayCommand : ::testing::Test {
  fs::path Dir;
  std::ostringstream Out;
  std::ostringstream Err;

  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("vzkit_play_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Path(const std::string& name) const { return (Dir / name).string(); }

  std::string WritePattern(const std::string& log) {
    Drawing d = MakeBlankDrawing();
    d.ActionLog = log;
    const std::string path = Path("anim.vzl");
    EXPECT_TRUE(WritePatternFile(path, d).Ok());
    return path;
  }

  Drawing ReadPattern(const std::string& path) {
    Result<PatternBytes> file = ReadPatternFile(path);
    EXPECT_TRUE(file.Ok()) << file.Error();
    return file.Ok() ? std::move(file->Record) : Drawing{};
  }

  int Run(Args args) { return RunPlay(args, Out, Err); }
};

TEST_F(PlayCommand, RejectsBadArgumentsAndUnreadableFiles) {
  const std::string p = WritePattern(kLog);
  const Args usage[] = {{},
                        {p, "-o"},
                        {p, "--lines", "-1"},
                        {p, "--lines", "3x"},
                        {p, "--size", "10"},
                        {p, "--size", "9000x9000"},
                        {p, "--speed", "3"},
                        {p, p}};
  for (const Args& args : usage) {
    Err.str("");
    EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
    EXPECT_NE(Err.str().find("usage:"), std::string::npos);
  }
  EXPECT_EQ(Run({Path("missing.vzl")}), 1);
  {
    const std::string junk = Path("junk.vzl");
    ASSERT_TRUE(SaveFileAtomically(junk, "\x32\x00garbage").Ok());
    EXPECT_EQ(Run({junk}), 1);
  }
}

TEST_F(PlayCommand, WritesTheFinalDrawingWithoutItsLogAndReportsMessages) {
  const std::string out = Path("out.vzl");
  ASSERT_EQ(Run({WritePattern(kLog), "-o", out}), 0) << Err.str();
  const Drawing d = ReadPattern(out);
  ASSERT_EQ(d.ShapeCount, 2);
  EXPECT_EQ(d.Shapes[1].VertexCount, 4);
  EXPECT_FLOAT_EQ(d.Shapes[1].Vertices[3].X, 1);
  EXPECT_EQ(d.Shapes[2].VertexCount, 36);  // the player's circle
  EXPECT_EQ(d.Shapes[1].FillColor, 0xFFAA00);
  EXPECT_EQ(d.ActionLog, "");
  EXPECT_EQ(Err.str(), "13: 请选取一个图形!\n");
}

TEST_F(PlayCommand, RebuildsEditsAndTypedLabels) {
  // A rectangle from (0, 0) to (2, 2), moved by (3, 1) with the default
  // pointer, turned upside down, and a label of 20 points typed at (-4, 3).
  const std::string log =
      "D,43,1,0,0,0,;M,1,0,2,2,;U,43,1,0,2,2,;"
      "D,0,1,0,1,1,;M,1,0,2.5,1.5,;M,1,0,4,2,;U,0,1,0,4,2,;"
      "D,1,1,0,4,2,;U,0,1,0,4,2,;"
      "D,22,1,0,-4,3,20,;U,0,1,0,-4,3,;T,20*-4*3*255*A∠B*0*;";
  const std::string out = Path("out.vzl");
  ASSERT_EQ(Run({WritePattern(log), "-o", out}), 0) << Err.str();
  const Drawing d = ReadPattern(out);
  ASSERT_EQ(d.ShapeCount, 1);
  EXPECT_FLOAT_EQ(d.Shapes[1].Vertices[1].X, 3);
  EXPECT_FLOAT_EQ(d.Shapes[1].Vertices[1].Y, 3);  // the flip swapped top and bottom
  EXPECT_FLOAT_EQ(d.Shapes[1].Vertices[2].Y, 1);
  ASSERT_EQ(d.LabelCount, 1);
  EXPECT_EQ(d.Labels[1].Text, "A∠B");
  EXPECT_EQ(d.Labels[1].FontSize, 20);
  EXPECT_EQ(d.Labels[1].Color, 255);
  EXPECT_FLOAT_EQ(d.Labels[1].Left, -4);
  EXPECT_FLOAT_EQ(d.Labels[1].Top, 3);
  EXPECT_EQ(Err.str(), "");
}

TEST_F(PlayCommand, LinesStopsEarly) {
  const std::string out = Path("out.vzl");
  ASSERT_EQ(Run({WritePattern(kLog), "--lines", "3", "-o", out}), 0) << Err.str();
  EXPECT_EQ(ReadPattern(out).ShapeCount, 1);
  EXPECT_EQ(Err.str(), "");
  ASSERT_EQ(Run({WritePattern(kLog), "--lines", "0", "-o", out}), 0) << Err.str();
  EXPECT_EQ(ReadPattern(out).ShapeCount, 0);
}

TEST_F(PlayCommand, WritesAPicturePerStepAsTheCanvasShowsIt) {
  const std::string frames = Path("frames/deeper");
  ASSERT_EQ(Run({WritePattern(kLog), "--frames", frames}), 0) << Err.str();
  int count = 0;
  for (const auto& entry : fs::directory_iterator(frames)) count += entry.is_regular_file();
  EXPECT_EQ(count, kLogLines + 1);

  const QImage start(QString::fromStdString(frames + "/frame_00000.png"));
  const QImage band(QString::fromStdString(frames + "/frame_00007.png"));
  const QImage last(QString::fromStdString(frames + "/frame_00008.png"));
  ASSERT_FALSE(start.isNull() || band.isNull() || last.isNull());
  EXPECT_EQ(start.size(), QSize(876, 700));
  const QPoint inRectangle = Pixel(.5f, .5f);
  EXPECT_EQ(start.pixel(inRectangle) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(last.pixel(inRectangle) & 0xFFFFFF, 0x00AAFFu);  // 0xFFAA00 as 0xBBGGRR
  // A step shows the drawing as it stands: the circle is not there while
  // its rubber band follows the pointer.
  EXPECT_EQ(band.pixel(Pixel(-3, -2)) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(last.pixel(Pixel(-2, -3)) & 0xFFFFFF, 0x00AAFFu);
}

TEST_F(PlayCommand, FramesOfADragShowTheFigureWhereItIsWithoutOutlines) {
  // A rectangle from (0, 0) to (2, 2), then moved by the default pointer
  // one unit to the right per move.
  const std::string log =
      "D,43,1,0,0,0,;M,1,0,2,2,;U,43,1,0,2,2,;"
      "D,0,1,0,1,1,;M,1,0,2,1,;M,1,0,3,1,;U,0,1,0,3,1,;";
  const std::string frames = Path("frames");
  ASSERT_EQ(Run({WritePattern(log), "--frames", frames}), 0) << Err.str();
  auto frame = [&](int n) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%05d.png", n);
    return QImage(QString::fromStdString(frames + name));
  };
  EXPECT_TRUE(DrawnArea(frame(2)).isEmpty()) << "the rectangle's rubber band";
  const struct {
    int Frame;
    float Left;
  } steps[] = {{3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 2}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Frame);
    const QImage image = frame(step.Frame);
    // Nothing but the rectangle at its place: no outline of where it was or
    // where it goes, drawn filled over everything.
    const QRect drawn = DrawnArea(image);
    EXPECT_NEAR(drawn.left(), Pixel(step.Left, 0).x(), 1);
    EXPECT_NEAR(drawn.right(), Pixel(step.Left + 2, 0).x(), 1);
    EXPECT_NEAR(drawn.top(), Pixel(0, 2).y(), 1);
    EXPECT_NEAR(drawn.bottom(), Pixel(0, 0).y(), 1);
    EXPECT_EQ(image.pixel(Pixel(step.Left + 1, 1)) & 0xFFFFFF, 0x00AAFFu);
  }
}

TEST_F(PlayCommand, SizeChangesThePictures) {
  const std::string frames = Path("frames");
  ASSERT_EQ(Run({WritePattern(kLog), "--lines", "1", "--frames", frames, "--size", "300x200"}), 0);
  EXPECT_EQ(QImage(QString::fromStdString(frames + "/frame_00001.png")).size(), QSize(300, 200));
}

TEST_F(PlayCommand, GifHoldsEveryChangeAndEndsOnTheFinalPicture) {
  const std::string gif = Path("anim.gif");
  const std::string frames = Path("frames");
  ASSERT_EQ(Run({WritePattern(kLog), "--gif", gif, "--frames", frames}), 0) << Err.str();
  QImageReader reader(QString::fromStdString(gif));
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  EXPECT_EQ(reader.loopCount(), -1);
  QImage frame, last;
  int frames_read = 0;
  while (reader.read(&frame)) {
    last = frame.convertToFormat(QImage::Format_RGB32);
    ++frames_read;
  }
  EXPECT_GE(frames_read, 3);
  EXPECT_LE(frames_read, kLogLines + 1);  // unchanged steps only lengthen a frame
  const QImage expected =
      QImage(QString::fromStdString(frames + "/frame_00008.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(last.size(), expected.size());
  EXPECT_EQ(last, expected);
}

TEST_F(PlayCommand, ReplaysWhatTheCanvasRecorded) {
  CanvasSession session;
  session.View = StartView(1.0f, 876, 700);
  StartSession(session);
  Animation animation;
  enum Buttons { kRectangle = 15, kCircle = 16, kRegularPolygon = 17, kCuboid = 20, kCylinder = 21 };
  SelectTool(session, kRectangle);  // drawn before recording starts
  OnPress(session, 1, 0, -9, -9);
  OnMove(session, 1, 0, -7, -8);
  OnRelease(session, 1, 0, -7, -8);
  StartRecording(session, animation);
  const struct {
    int Button;
    float X1, Y1, X2, Y2;
  } drags[] = {{kRectangle, 0, 0, 2.5f, 1.25f}, {kCylinder, 3, -3, 5, 0}, {kCuboid, -6, 2, -4, 3},
               {kCircle, 6, 6, 8, 6},          {kRegularPolygon, -6, -6, -4, -6}};
  for (const auto& d : drags) {
    SelectTool(session, d.Button);
    OnPress(session, 1, 0, d.X1, d.Y1);
    OnMove(session, 1, 0, (d.X1 + d.X2) / 2, (d.Y1 + d.Y2) / 2);
    OnMove(session, 1, 0, d.X2, d.Y2);
    OnRelease(session, 1, 0, d.X2, d.Y2);
  }
  const Drawing live = session.CurrentDrawing;
  ASSERT_EQ(live.ShapeCount, 6);
  const std::string pattern = Path("recorded.vzl");
  ASSERT_TRUE(WritePatternFile(pattern, DrawingToSave(session, animation)).Ok());

  const std::string out = Path("played.vzl");
  ASSERT_EQ(Run({pattern, "-o", out}), 0) << Err.str();
  const Drawing played = ReadPattern(out);
  ASSERT_EQ(played.ShapeCount, live.ShapeCount);
  for (int i = 1; i <= live.ShapeCount; ++i) {
    if (live.Shapes[i].VertexCount == 72) {  // the player's circles have 36 points
      EXPECT_EQ(played.Shapes[i].VertexCount, 36);
      EXPECT_EQ(played.Shapes[i].Vertices[1], live.Shapes[i].Vertices[1]);
    } else {
      EXPECT_EQ(played.Shapes[i], live.Shapes[i]) << "shape " << i;
    }
  }
}

TEST_F(PlayCommand, HostileLogsFinish) {
  const std::string out = Path("out.vzl");
  const std::string huge = "1E+38";
  const std::string log = "D,44,1,0,0,0,;M,1,0," + huge + ",-" + huge + ",;U,44,1,0,0,0,;" +
                          "D,45,1,0,0,0,30000,;M,1,0,1E+30,0,;U,45,1,0,1,1,;" +
                          "D,43,1,0,-1E+30,1E+30,;M,1,0,1E+30,-1E+30,;U,43,1,0,0,0,;" +
                          "D,381,1,0,1E+30,1,;U,381,1,0,0,0,;D,381,1,0,-1E+30,5,;B,1;" +
                          "T, 99999* 1E+30*-1E+30* 9E+99*" + std::string(300, 'x') + "* 32000*;" +
                          "C,7,1,0,1,1,1,;S,99,1,0,1,1,;G,1;D,51,1,0,nan,inf,;";
  ASSERT_EQ(Run({WritePattern(log), "-o", out, "--frames", Path("f")}), 0) << Err.str();
  EXPECT_GE(ReadPattern(out).ShapeCount, 1);
}

TEST_F(PlayCommand, TableHoldsTheRowsTheReplayMeasured) {
  // The rectangle of kLog measured, divided in two with the count the line
  // recorded (row 34 of the list: 2 parts), and a half measured again.
  const std::string log = std::string(kLog) +
                          "D,52,1,0,0.5,0.5,;U,52,1,0,0.5,0.5,;"
                          "D,50,1,0,0.5,0,;U,50,1,0,0.5,0,;"
                          "D,39,1,0,0.5,0.5,34,;U,39,1,0,0.5,0.5,;"
                          "D,52,1,0,0.25,0.5,;U,52,1,0,0.25,0.5,;";
  const std::string table = Path("table.csv");
  ASSERT_EQ(Run({WritePattern(log), "--table", table}), 0) << Err.str();
  const Result<std::string> csv = ReadWholeFile(table);
  ASSERT_TRUE(csv.Ok()) << csv.Error();
  // Rows keep positions, not figures: the division put the pieces on top,
  // so the first two rows measure the circle that moved down to position 1.
  EXPECT_EQ(*csv,
            "row,kind,text\n"
            "1,area,圆  的面积 = 3.1\n"
            "2,length,线段 的长度 = 0.2\n"
            "3,area,图形  的面积 = 0.5\n");

  // A replay without measurements still writes the header.
  ASSERT_EQ(Run({WritePattern("D,43,1,0,0,0,;U,43,1,0,1,1,;"), "--table", table}), 0);
  EXPECT_EQ(*ReadWholeFile(table), "row,kind,text\n");
  EXPECT_EQ(Run({WritePattern(kLog), "--table", Path("missing/folder/t.csv")}), 1);
}

TEST_F(PlayCommand, TableHoldsTheLessonRows) {
  // Two rectangles 4 by 2, the first divided into four strips (row 32 of the
  // list); a strip's area, the second rectangle's angle sum, and a strip as
  // a share of the second rectangle, picked whole first.
  const std::string log =
      "D,43,1,0,0,0,;M,1,0,4,2,;U,43,1,0,4,2,;"
      "D,43,1,0,6,0,;M,1,0,10,2,;U,43,1,0,10,2,;"
      "D,39,1,0,1,1,32,;U,39,1,0,1,1,;"
      "D,56,1,0,0.5,1,;U,56,1,0,0.5,1,;"
      "D,57,1,0,8,1,;U,57,1,0,8,1,;"
      "D,58,1,0,8,1,1,;U,58,1,0,8,1,;D,58,1,0,0.5,1,2,;U,58,1,0,0.5,1,;";
  const std::string table = Path("table.csv");
  ASSERT_EQ(Run({WritePattern(log), "--table", table}), 0) << Err.str();
  const Result<std::string> csv = ReadWholeFile(table);
  ASSERT_TRUE(csv.Ok()) << csv.Error();
  EXPECT_EQ(*csv,
            "row,kind,text\n"
            "1,pieces area,1块 S=2.0\n"
            "2,angle sum,4边形 ∠和=360.0°\n"
            "3,share,部分占整体 1/4\n");
}

TEST(MeasureTableCsvTest, QuotesOnlyFieldsThatNeedIt) {
  MeasureTable table;
  const std::pair<int, std::string> rows[] = {
      {kMeasureAngle, "∠ABC 的大小 = 90.0°"},
      {kMeasureSegment, "线段\"A,B\" 的长度 = 1.0"},
      {kMeasureCurve, ""},
  };
  for (const auto& [kind, text] : rows) {
    const int row = AddRow(table, kind, MeasureHit{});
    table.RowText[row] = text;
  }
  EXPECT_EQ(MeasureTableCsv(table),
            "row,kind,text\n"
            "1,angle,∠ABC 的大小 = 90.0°\n"
            "2,length,\"线段\"\"A,B\"\" 的长度 = 1.0\"\n"
            "3,curve length,\n");
}

TEST(GifLzwTest, LongAndVariedStreamsDecode) {
  // Enough distinct runs to fill the code table several times over.
  QImage image(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) image.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, y % 256));
  GifWriter writer(300, 200);
  writer.AddFrame(image, 10);
  const std::string bytes = writer.Bytes();
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                   static_cast<int>(bytes.size()), "GIF"));
  // More than 256 colours: each channel is reduced, but stays close.
  decoded = decoded.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 200; y += 17)
    for (int x = 0; x < 300; x += 13) {
      const QRgb a = image.pixel(x, y), b = decoded.pixel(x, y);
      EXPECT_LE(std::abs(qRed(a) - qRed(b)), 36);
      EXPECT_LE(std::abs(qBlue(a) - qBlue(b)), 85);
    }
}

TEST(GifLzwTest, AShrunkDrawingKeepsItsOwnColours) {
  // Fills and thin lines shrunk smoothly, as a widened frame is: the soft
  // edges make more than 256 colours, but the fills stay exact and every
  // pixel stays close.
  QImage drawing(1370, 700, QImage::Format_RGB32);
  drawing.fill(qRgb(255, 255, 255));
  QPainter painter(&drawing);
  painter.setPen(QPen(Qt::black, 1));
  for (int i = 0; i < 12; ++i) {
    painter.setBrush(i % 2 ? QColor(0, 170, 255) : QColor(160, 40, 30));
    painter.drawPolygon(QPolygon({QPoint(40 + 110 * i, 80 + 7 * i), QPoint(120 + 110 * i, 60),
                                  QPoint(100 + 105 * i, 600 - 9 * i)}));
  }
  painter.end();
  const QImage image = drawing.scaled(1000, 511, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  ASSERT_GT(colours.size(), 256);

  GifWriter writer(image.width(), image.height());
  writer.AddFrame(image, 10);
  const std::string bytes = writer.Bytes();
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                   static_cast<int>(bytes.size()), "GIF"));
  decoded = decoded.convertToFormat(QImage::Format_RGB32);
  long long error = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, y), b = decoded.pixel(x, y);
      error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    }
  EXPECT_LT(double(error) / (image.width() * image.height()), 2.0);
  const QPoint blue(int((70 + 110) / 1.37), int(300 / 1.37)), red(int(70 / 1.37), int(300 / 1.37));
  EXPECT_EQ(decoded.pixel(blue), qRgb(0, 170, 255));
  EXPECT_EQ(decoded.pixel(red), qRgb(160, 40, 30));
  EXPECT_EQ(decoded.pixel(990, 5), qRgb(255, 255, 255));
}

TEST(PlayProgram, RunsAsASubcommand) {
  const fs::path dir = fs::temp_directory_path() / "vzkit_play_program";
  fs::create_directories(dir);
  Drawing d = MakeBlankDrawing();
  d.ActionLog = kLog;
  ASSERT_TRUE(WritePatternFile((dir / "a.vzl").string(), d).Ok());
  const std::string command = std::string(VZKIT_BINARY) + " play " + (dir / "a.vzl").string() +
                              " -o " + (dir / "b.vzl").string() + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(dir / "b.vzl"));
  fs::remove_all(dir);
}

TEST_F(PlayCommand, AReplayedDragMovesTheBackgroundPicture) {
  // A red picture of 8 x 4 units, centred: from (-4, 2) to (4, -2); the
  // pointer takes it at the middle and moves it 3 units right.
  QImage red(200, 100, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(Path("sky.png"))));
  Drawing d = MakeBlankDrawing();
  d.ActionLog = "D,0,1,0,0,0,;M,1,0,2,0,;M,1,0,3,0,;U,0,1,0,3,0,;";
  AddMediaMarkers(d, "", Path("sky.png"), Segment{});
  const std::string pattern = Path("picture.vzl");
  ASSERT_TRUE(WritePatternFile(pattern, d).Ok());

  const std::string out = Path("out.vzl");
  const std::string frames = Path("frames");
  ASSERT_EQ(Run({pattern, "-o", out, "--frames", frames}), 0) << Err.str();
  Drawing moved = ReadPattern(out);
  const MediaRefs media = TakeMediaMarkers(moved, Dir.string());
  EXPECT_FLOAT_EQ(media.PicturePlacement.From.X, -1);
  EXPECT_FLOAT_EQ(media.PicturePlacement.From.Y, 2);

  const QImage last(QString::fromStdString(frames + "/frame_00004.png"));
  ASSERT_FALSE(last.isNull());
  EXPECT_EQ(last.pixel(Pixel(6.5f, 0)), qRgb(255, 0, 0));
  EXPECT_EQ(last.pixel(Pixel(-3.5f, 0)), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace vz::app
