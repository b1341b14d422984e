// Background pictures from files: the formats offered, metafiles through
// libwmf, and files that are no picture.
#include "platform/picture_decoder.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPrinter>

#include "../model/temp_folder.h"
#include "application.h"
#include "platform/document_wiring.h"
#include "platform/qt_surface.h"

namespace vz::platform {
namespace {

void Put16(std::string& out, int v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, int(v & 0xFFFF));
  Put16(out, int(v >> 16));
}
void Record(std::string& out, int function, std::initializer_list<int> words) {
  Put32(out, std::uint32_t(3 + words.size()));
  Put16(out, function);
  for (int w : words) Put16(out, w);
}

// A placeable metafile, 100 x 50 units at 96 units per inch, filled with a
// red rectangle.
std::string RedMetafile() {
  std::string body;
  Record(body, 0x020B, {0, 0});                     // SetWindowOrg
  Record(body, 0x020C, {50, 100});                  // SetWindowExt
  Record(body, 0x02FC, {0, 0x00FF, 0x0000, 0});     // CreateBrushIndirect: solid red
  Record(body, 0x012D, {0});                        // SelectObject
  Record(body, 0x041B, {50, 100, 0, 0});            // Rectangle
  Record(body, 0x0000, {});                         // end of file
  std::string header;
  Put16(header, 1);
  Put16(header, 9);
  Put16(header, 0x300);
  Put32(header, std::uint32_t((18 + body.size()) / 2));
  Put16(header, 1);  // objects
  Put32(header, 7);  // largest record
  Put16(header, 0);
  std::string placeable;
  Put32(placeable, 0x9AC6CDD7u);
  for (int w : {0, 0, 0, 100, 50, 96}) Put16(placeable, w);
  Put32(placeable, 0);
  int sum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    sum ^= (unsigned char)placeable[i] | ((unsigned char)placeable[i + 1] << 8);
  Put16(placeable, sum);
  return placeable + header + body;
}

TEST(PictureDecoderTest, ReadsPicturesAndMetafilesAndRefusesTheRest) {
  EnsureApplication();
  testing::TempFolder folder;
  QImage png(30, 20, QImage::Format_ARGB32);
  png.fill(QColor(0, 0, 255));
  png.setPixelColor(0, 0, Qt::transparent);
  ASSERT_TRUE(png.save(QString::fromStdString(folder.File("blue.png"))));
  testing::WriteBytes(folder.File("red.wmf"), RedMetafile());
  testing::WriteBytes(folder.File("broken.jpg"), "\xFF\xD8\xFF garbage");
  testing::WriteBytes(folder.File("broken.wmf"), RedMetafile().substr(0, 40));

  const Result<RasterImage> blue = DecodePicture(folder.File("blue.png"));
  ASSERT_TRUE(blue.Ok()) << blue.Error();
  EXPECT_EQ(blue->Width, 30);
  EXPECT_EQ(blue->Pixels[1], 0x0000FFu);  // 0x00RRGGBB
  EXPECT_EQ(blue->Pixels[0], 0xFFFFFFu);  // transparency lands on white

  const Result<RasterImage> red = DecodePicture(folder.File("red.wmf"));
  ASSERT_TRUE(red.Ok()) << red.Error();
  EXPECT_NEAR(red->Width, 100, 2);
  EXPECT_NEAR(red->Height, 50, 2);
  EXPECT_EQ(red->Pixels[std::size_t(red->Height / 2) * red->Width + red->Width / 2], 0xFF0000u);

  for (const char* bad : {"broken.jpg", "broken.wmf", "missing.png"})
    EXPECT_FALSE(DecodePicture(folder.File(bad)).Ok()) << bad;
}

// libwmf is loaded with the first metafile; a computer without it reads
// every other picture, and a metafile gives a reason naming the reader.
TEST(PictureDecoderTest, MissingMetafileReaderRefusesMetafilesOnly) {
  EnsureApplication();
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("red.wmf"), RedMetafile());
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::green);
  ASSERT_TRUE(png.save(QString::fromStdString(folder.File("green.png"))));

  SetMetafileLibraryName("libvzkit-no-such-wmf.so.7");
  const Result<RasterImage> refused = DecodePicture(folder.File("red.wmf"));
  const bool pngRead = DecodePicture(folder.File("green.png")).Ok();
  SetMetafileLibraryName(kMetafileLibraryName);
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.Error().find("libvzkit-no-such-wmf.so.7"), std::string::npos) << refused.Error();
  EXPECT_TRUE(pngRead);
  EXPECT_TRUE(DecodePicture(folder.File("red.wmf")).Ok());
}

// 100 x 50 units, red on the left half and blue on the right, no outlines.
std::string TwoColourMetafile() {
  std::string body;
  Record(body, 0x020B, {0, 0});                  // SetWindowOrg
  Record(body, 0x020C, {50, 100});               // SetWindowExt
  Record(body, 0x02FA, {5, 0, 0, 0, 0});         // CreatePenIndirect: no pen
  Record(body, 0x012D, {0});                     // SelectObject
  Record(body, 0x02FC, {0, 0x00FF, 0x0000, 0});  // CreateBrushIndirect: solid red
  Record(body, 0x012D, {1});
  Record(body, 0x041B, {50, 50, 0, 0});          // Rectangle, the left half
  Record(body, 0x02FC, {0, 0x0000, 0x00FF, 0});  // solid blue
  Record(body, 0x012D, {2});
  Record(body, 0x041B, {50, 100, 0, 50});        // the right half
  Record(body, 0x0000, {});
  std::string header;
  Put16(header, 1);
  Put16(header, 9);
  Put16(header, 0x300);
  Put32(header, std::uint32_t((18 + body.size()) / 2));
  Put16(header, 3);  // objects
  Put32(header, 8);  // largest record
  Put16(header, 0);
  std::string placeable;
  Put32(placeable, 0x9AC6CDD7u);
  for (int w : {0, 0, 0, 100, 50, 96}) Put16(placeable, w);
  Put32(placeable, 0);
  int sum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    sum ^= (unsigned char)placeable[i] | ((unsigned char)placeable[i + 1] << 8);
  Put16(placeable, sum);
  return placeable + header + body;
}

// A metafile placed large is drawn again at the size it covers: the border
// between its halves stays a sharp step instead of a ramp across the pixels
// of one enlarged bitmap pixel, and it lies where the placement puts it,
// also when only part of the picture is on the surface or it is mirrored.
TEST(PictureDecoderTest, MetafilesAreDrawnSharpAtTheSizeTheyAreShown) {
  EnsureApplication();
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("halves.wmf"), TwoColourMetafile());
  const Result<RasterImage> halves = DecodePicture(folder.File("halves.wmf"));
  ASSERT_TRUE(halves.Ok()) << halves.Error();
  ASSERT_TRUE(halves->Scalable);

  struct Case {
    const char* Name;
    float Left, Width;  // in pixels of an 800 x 400 surface whose units are pixels
    int Border;         // the first column of the right colour
    QRgb LeftColour;
  };
  const Case cases[] = {
      {"eight times its size", 0, 800, 400, qRgb(255, 0, 0)},
      {"a quarter off the surface", -400, 1600, 400, qRgb(255, 0, 0)},
      {"mirrored", 800, -800, 400, qRgb(0, 0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QtSurface surface(800, 400);
    surface.SetWindow(0, 0, 800, -400);
    surface.PaintPicture(*halves, c.Left, 0, c.Width, -400);
    const QImage& shown = surface.Image();
    int blended = 0;
    for (int x = 0; x < 800; ++x) {
      const QRgb pixel = shown.pixel(x, 200) & 0xFFFFFF;
      // The metafile's box has a sliver of white around the halves.
      if (pixel != 0xFF0000 && pixel != 0x0000FF && pixel != 0xFFFFFF) ++blended;
    }
    EXPECT_LE(blended, 2);
    if (c.Border > 2) {
      EXPECT_EQ(shown.pixel(c.Border - 3, 200), c.LeftColour);
    }
    EXPECT_NE(shown.pixel(c.Border + 2, 200), c.LeftColour);
  }
}

TEST(PictureDecoderTest, ClipboardCopyIsExactlyTheAskedSizeAndWhiteOffTheCanvas) {
  QImage canvas(10, 10, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  const QImage copy = CanvasPixels(canvas, PixelRect{-1, -1, 100, 75});
  EXPECT_EQ(copy.size(), QSize(100, 75));
  EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(copy.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(copy.pixel(50, 50), qRgb(255, 255, 255));
}

TEST(PictureDecoderTest, ThePageIsPrintedAsLargeAsItFitsInItsProportions) {
  EnsureApplication();
  QImage copy(100, 75, QImage::Format_RGB32);
  copy.fill(Qt::red);
  const QImage page = PageImage(copy);
  EXPECT_EQ(page.size(), QSize(110, 85));
  EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(page.pixel(5, 5), qRgb(255, 0, 0));

  // A wide page fills the width, a tall one the height.
  EXPECT_EQ(PlaceOnPage(QSize(110, 85), QRect(10, 20, 4400, 6000)), QRect(10, 20, 4400, 3400));
  EXPECT_EQ(PlaceOnPage(QSize(85, 110), QRect(0, 0, 4400, 4400)), QRect(0, 0, 3400, 4400));

  testing::TempFolder folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder.File("page.pdf")));
  ASSERT_TRUE(PrintPage(printer, page));
  EXPECT_GT(QFileInfo(QString::fromStdString(folder.File("page.pdf"))).size(), 0);
}

}  // namespace
}  // namespace vz::platform
