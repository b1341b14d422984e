// The drawing surface over a retained QImage (RGB32): what the canvas, the
// previews and the command-line renderer draw on.
//
// XOR and mask drawing go through a scratch layer of the same size: the
// figure is drawn there in copy mode over the operation's neutral colour
// (black for XOR, white for AND) and the touched rectangle is then combined
// with the image once. So every pixel of a figure is combined exactly once,
// however fill, outline and dashes overlap, and drawing the same figure twice
// in XOR restores the image bit for bit. Antialiasing stays off for figures.
//
// A surface can instead record onto a vector device (an SVG document): then
// everything is drawn in copy mode, hatches with open gaps, and pixels
// cannot be read back.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt_surface_text.h"
#include "render/drawing_surface.h"
#include "render/surface_pen.h"

namespace vz {

// Old Windows face names in patterns map to the installed CJK serif faces.
QString CanvasFontFamily(const std::string& windowsName);

QColor ToQColor(Color color);
Color FromQRgb(QRgb rgb);

class QtSurface : public PenSurface {
 public:
  QtSurface(int widthPixels, int heightPixels);
  // Records onto the device, which must outlive the surface; the device is
  // finished when the surface is destroyed or Finish() is called.
  QtSurface(QPaintDevice& vectorDevice, int widthPixels, int heightPixels);
  ~QtSurface() override;
  QtSurface(const QtSurface&) = delete;
  QtSurface& operator=(const QtSurface&) = delete;

  // A new blank image of the given size in the background colour; the window,
  // pen, brush and font stay. The image is made when something is first drawn
  // or asked for: a canvas that starts empty shows only its colour.
  void Resize(int widthPixels, int heightPixels);
  // The retained picture; finishes pending painting first.
  const QImage& Image() const;
  // While the surface is blank since its last resize and no image is made
  // yet: the colour it shows.
  std::optional<Color> PendingBlank() const { return pendingBlank_; }
  // Called once when the image changes after the last TakeChanged(); the
  // canvas widget schedules a repaint from it.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
  void TakeChanged() { changed_ = false; }
  // Ends recording on a vector device.
  void Finish();

  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }
  // The window, the pen width and the mode as UsableWindow and the others
  // in render/surface_pen.h keep them.
  void SetWindow(float left, float top, float right, float bottom) override;
  void SetLineWidth(int pixels) override;
  void SetDrawMode(int mode) override;

  void SetBackColor(Color color) override;
  void Clear() override;

  void SetTextZoom(float zoom) override { textZoom_ = zoom; }
  void SetFontFace(const std::string& name) override { family_ = CanvasFontFamily(name); }
  void DrawText(const std::string& utf8) override;
  int TextWidthPixels(const std::string& utf8) const override;

  void DrawLine(float x1, float y1, float x2, float y2, Color color) override;
  void DrawBox(float x1, float y1, float x2, float y2, Color color) override;
  void DrawEllipse(float cx, float cy, float radius, Color color, float aspect) override;
  void DrawPolygonPixels(const std::vector<PixelPoint>& points) override;
  void DrawPolylinePixels(const std::vector<PixelPoint>& points) override;

  // -1 for a point off the surface.
  Color ReadPixel(float x, float y) const override;
  void PaintPicture(const RasterImage& picture, float left, float top, float width,
                    float height) override;
  void SnapshotAsBackground() override;
  void ClearBackgroundImage() override;
  void CopyPixels(DrawingSurface& destination, int leftPixels, int topPixels, int widthPixels,
                  int heightPixels) const override;

  // Draws a QImage block at a pixel position; the block copy between Qt
  // surfaces uses it.
  void PaintImagePixels(const QImage& image, int leftPixels, int topPixels);

 private:
  QPointF ToPixelF(float x, float y) const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;
  const QPen& MakePen(Color color);
  QPen BuildPen(Color color) const;
  const QBrush& MakeBrush();
  QPainter& Painter();
  void EndPainting() const;
  void MakeImage() const;
  // A scalable picture drawn for the part of `where` on the surface, at the
  // pixels it covers; `shown` is that part. Null when it cannot be drawn.
  QImage DrawScalable(const RasterImage& picture, const QRectF& where, bool mirrorX, bool mirrorY,
                      QRectF& shown) const;
  void MarkChanged();
  // Runs draw on a painter in copy mode, straight onto the image or, in XOR
  // and mask mode, through the layer; bounds is the pixel area it can touch.
  // A figure that is only the stroke of a path passes the path, so that only
  // rectangles along it are combined.
  template <typename Draw>
  void DrawFigure(const QRect& bounds, Draw draw, const QPolygon* stroke = nullptr);

  QPaintDevice* vector_ = nullptr;
  int width_ = 1;
  int height_ = 1;
  mutable QImage image_;
  mutable std::optional<Color> pendingBlank_;  // image_ not made yet
  // On a vector device the background image is the pictures painted before
  // the snapshot, painted again at each clear.
  struct PlacedPicture {
    QRectF Where;
    QImage Picture;
  };
  std::vector<PlacedPicture> picturesSinceClear_;
  std::vector<PlacedPicture> vectorBackground_;
  QImage background_;
  QImage layer_;
  QRgb layerNeutral_ = 0;
  std::vector<QRect> strokePieces_;
  QPolygon scratchPolygon_;
  // The last pen and brush made, with what they were made from.
  QPen madePen_;
  bool penValid_ = false;
  Color penColour_ = 0;
  int penStyle_ = 0;
  int penWidth_ = 0;
  QPen textPen_;
  bool textPenValid_ = false;
  Color textPenColour_ = 0;
  QBrush madeBrush_;
  bool brushValid_ = false;
  Color brushColour_ = 0;
  int brushStyle_ = 0;
  int brushMode_ = kDrawCopy;
  mutable QPainter painter_;
  QPainter layerPainter_;
  std::function<void()> listener_;
  bool changed_ = false;
  // The background colour the image was last cleared to, as long as nothing
  // has been drawn on it since.
  static constexpr std::int64_t kNotCleared = -1;
  std::int64_t clearedTo_ = kNotCleared;

  float textZoom_ = 1;
  QString family_;
  CanvasTextCache texts_;
  // The font the open painter holds, so that a redraw full of names sets it
  // only when it changes; a pixel size of 0 means none yet.
  QString painterFamily_;
  int painterPixels_ = 0;
  bool painterBold_ = false;
};

}  // namespace vz
