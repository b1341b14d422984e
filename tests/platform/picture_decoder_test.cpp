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
