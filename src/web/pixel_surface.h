// The drawing surface over a pixel buffer in memory, without Qt: what the
// browser edition draws on. It draws every figure pixel for pixel as the
// desktop's QImage surface does (aliased fills sampled at pixel centres,
// one-pixel pens stepped in fixed point, wide pens as filled outlines,
// hatches as 8x8 tiles anchored at the surface's corner), so the engine's
// XOR previews and erasures work as on the desktop. Text goes through a
// TextPainter.
//
// XOR and mask figures are drawn in copy mode onto a scratch layer kept in
// the operation's neutral colour and then combined with the image once, so
// each pixel of a figure is combined exactly once however fill, outline and
// dashes overlap.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/drawing_surface.h"
#include "render/surface_pen.h"
#include "web/scan_converter.h"
#include "web/text_painter.h"

namespace vz {

class PixelSurface : public PenSurface {
 public:
  // Without a painter, text is not drawn (NoTextPainter).
  PixelSurface(int widthPixels, int heightPixels, TextPainter* text = nullptr);

  // A new blank image of the given size in the background colour; the
  // window, pen, brush and font stay.
  void Resize(int widthPixels, int heightPixels);
  // Rows of 0xFFRRGGBB pixels from the top, WidthPixels() to a row.
  const std::vector<std::uint32_t>& Pixels() const { return image_; }
  void SetTextPainter(TextPainter* text);

  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }
  // The window, the pen width and the mode as the QImage surface keeps them
  // (UsableWindow and the others in render/surface_pen.h).
  void SetWindow(float left, float top, float right, float bottom) override;
  void SetLineWidth(int pixels) override;
  void SetDrawMode(int mode) override;

  void SetBackColor(Color color) override;
  void Clear() override;

  void SetFontFace(const std::string& name) override { face_ = name; }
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

  // Copies a block of 0xFFRRGGBB rows to a pixel position, as it is.
  void PaintPixels(const std::uint32_t* rows, int width, int height, int leftPixels,
                   int topPixels);

 private:
  // What a figure paints with: nothing, or a colour, solid or as a hatch.
  struct Paint {
    bool Used = false;
    std::uint32_t Colour = 0;
    const std::uint8_t* Hatch = nullptr;  // 8 rows of 8 bits, or solid
  };
  Paint Pen(Color colour) const;
  Paint Brush() const;
  std::vector<double> Dashes() const;
  PathPoint ToPixelF(float x, float y) const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;

  // Starts a figure: on the image in copy mode, on the layer otherwise.
  void BeginFigure();
  void EndFigure();
  void FillSpans(const std::vector<PixelSpan>& spans, const Paint& paint);
  void PlotPixels(const std::vector<PixelPoint>& pixels, const Paint& paint);
  void StrokePolyline(const std::vector<PathPoint>& points, bool closed, const Paint& pen);
  void StrokeOutline(const OutlinePath& path, const Paint& pen);
  void Touch(int left, int top, int right, int bottom);

  int width_ = 1;
  int height_ = 1;
  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> background_;
  int backgroundWidth_ = 0;
  int backgroundHeight_ = 0;
  std::vector<std::uint32_t> layer_;
  std::uint32_t layerNeutral_ = 0;
  std::uint32_t* target_ = nullptr;  // the image or the layer while a figure is drawn
  int touchedLeft_ = 0, touchedTop_ = 0, touchedRight_ = -1, touchedBottom_ = -1;
  std::vector<PixelSpan> spans_;
  std::vector<PixelSpan> outlineSpans_;
  std::vector<PixelPoint> pixels_;
  ScanConverter scan_;
  NoTextPainter noText_;
  TextPainter* text_ = &noText_;

  std::string face_;
};

}  // namespace vz
