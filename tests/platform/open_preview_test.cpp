// The open dialog's preview in pixels: the background picture shrinks with
// the figures, so what lines up on the canvas lines up in the preview.
#include "../document/document_fixture.h"
#include "application.h"
#include "document/open_dialog.h"
#include "model/media_markers.h"
#include "model/picture_placement.h"
#include "platform/qt_surface.h"

namespace vz::test {
namespace {

class PaneOnly : public OpenDialogView {
 public:
  explicit PaneOnly(DrawingSurface& pane) : pane_(pane) {}
  void SetCaption(const std::string&) override {}
  void SetButtonCaptions(const std::string&, const std::string&) override {}
  void ShowFiles(const std::string&, const std::vector<std::string>&, int) override {}
  void ShowDialog() override {}
  void HideDialog() override {}
  DrawingSurface* Preview() override { return &pane_; }

 private:
  DrawingSurface& pane_;
};

// The canvas is 800 x 600 pixels, 32 x 24 units; the pane a fifth of it, so
// a unit is 5 pane pixels and (x, y) lies at (5x + 80, 60 - 5y).
class OpenPreviewPixels : public DocumentTest {};

TEST_F(OpenPreviewPixels, ThePictureShrinksWithTheFigures) {
  platform::EnsureApplication();
  QtSurface pane(160, 120);
  PaneOnly view(pane);
  doc.Dialog.View = &view;

  // A picture of 200 x 100 pixels, 8 x 4 units on the canvas, moved to
  // (-10, 8) and scaled to half: it covers x -10..-6 and y 8..6. A green
  // square sits against its lower right corner.
  WritePicture(folder.File("sky.jpg"), 200, 100);
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(-6, 6, 2));
  Segment placement;
  placement.From.X = -10;
  placement.From.Y = 8;
  SetPictureScaleThousandths(placement, 500);
  AddMediaMarkers(d, "", "sky.jpg", placement);
  WritePattern("lesson.vzl", d);

  ShowOpenDialog(doc, kDialogPattern);
  PreviewFile(doc, "lesson.vzl");
  const QImage& shown = pane.Image();
  auto at = [&](float x, float y) {
    return shown.pixel(int(5 * x + 80), int(60 - 5 * y)) & 0xFFFFFF;
  };
  EXPECT_EQ(at(-8, 7), 0x336699u) << "the picture's middle";
  EXPECT_EQ(at(-6.5f, 6.5f), 0x336699u) << "inside its lower right corner";
  EXPECT_EQ(at(-5, 5), 0x00FF00u) << "the square beside it";
  EXPECT_EQ(at(-5, 7), 0xFFFFFFu) << "right of the picture";
  EXPECT_EQ(at(-8, 5), 0xFFFFFFu) << "below the picture";
}

}  // namespace
}  // namespace vz::test
