// The retained 2-D raster every drawing routine paints on. Coordinates are
// canvas units mapped through the window given to SetWindow, except where a
// name says Pixels. Implemented over QImage by the platform layer and by an
// in-memory recorder in tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/color.h"
#include "model/pixel_mapping.h"

namespace vz {

enum DrawMode : int {
  kDrawCopy = 13,  // pixel = colour
  kDrawXor = 7,    // pixel ^= colour; drawing twice restores the surface
  kDrawMask = 9,   // pixel &= colour; hatch gaps keep what lies below
};

// Font sizes are points of the 96-dpi screen the patterns were made on, so a
// text keeps its size against the figures whatever the display.
inline int FontPixels(int points, float zoom = 1) {
  const int clamped = points < 1 ? 1 : points > 400 ? 400 : points;
  if (zoom == 1) return static_cast<int>(std::lround(clamped * 96.0 / 72.0));
  return static_cast<int>(std::max(1L, std::lround(clamped * 96.0 / 72.0 * zoom)));
}

struct UnitPoint {
  float X = 0;
  float Y = 0;
};

struct RasterImage;

// A picture drawn from a description rather than stored as pixels (a
// metafile): a surface draws the part it shows at the pixels it covers, so
// the picture stays sharp however large it is placed.
class ScalablePicture {
 public:
  virtual ~ScalablePicture() = default;
  // The part of the picture from `left` to `right` and `top` to `bottom`,
  // fractions 0..1 of its width and height, drawn into width x height
  // pixels; an empty image when it cannot be drawn.
  virtual RasterImage Draw(double left, double top, double right, double bottom, int widthPixels,
                           int heightPixels) const = 0;
};

// A decoded picture in memory, 0x00RRGGBB per pixel (the platform's order),
// row by row from the top.
struct RasterImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  // Set for a metafile: Pixels hold it at its nominal size, which gives its
  // proportions and natural size; painting draws it afresh at the size shown.
  std::shared_ptr<const ScalablePicture> Scalable = nullptr;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;

  virtual void SetWindow(float left, float top, float right, float bottom) = 0;
  virtual SurfaceWindow Window() const = 0;

  virtual void SetBackColor(Color color) = 0;  // clears, then shows the background image
  virtual Color BackColor() const = 0;
  virtual void Clear() = 0;

  virtual void SetForeColor(Color color) = 0;
  virtual Color ForeColor() const = 0;
  virtual void SetFillColor(Color color) = 0;
  virtual Color FillColor() const = 0;
  virtual void SetFillStyle(int code) = 0;  // 0..7
  virtual int FillStyle() const = 0;
  virtual void SetLineStyle(int code) = 0;  // 0..6
  virtual int LineStyle() const = 0;
  virtual void SetLineWidth(int pixels) = 0;
  virtual int LineWidth() const = 0;
  virtual void SetDrawMode(int mode) = 0;  // 13, 7 or 9
  virtual int DrawMode() const = 0;

  virtual void SetFont(int points, bool bold) = 0;
  // The canvas face by its old Windows name (宋体, SimSun, 新細明體, MingLiU);
  // surfaces without fonts ignore it.
  virtual void SetFontFace(const std::string& name) { (void)name; }
  virtual int FontSize() const = 0;
  virtual bool FontBold() const = 0;
  // Canvas texts are sized in canvas units, so a zoomed window draws them
  // this many times larger; widths asked for with TextWidthPixels are not.
  virtual void SetTextZoom(float zoom) { (void)zoom; }
  virtual void SetTextPosition(float x, float y) = 0;
  virtual void DrawText(const std::string& utf8) = 0;
  // Width in the window's default font, not the canvas font.
  virtual int TextWidthPixels(const std::string& utf8) const = 0;

  virtual void DrawLine(float x1, float y1, float x2, float y2, Color color) = 0;
  virtual void DrawBox(float x1, float y1, float x2, float y2, Color color) = 0;
  virtual void DrawEllipse(float cx, float cy, float radius, Color color, float aspect) = 0;

  // Pixel polygons with the current pen, brush and draw mode; Polygon and
  // UnitPath convert unit vertices and call these.
  virtual void DrawPolygonPixels(const std::vector<PixelPoint>& points) = 0;
  virtual void DrawPolylinePixels(const std::vector<PixelPoint>& points) = 0;

  virtual Color ReadPixel(float x, float y) const = 0;
  virtual void PaintPicture(const RasterImage& picture, float left, float top, float width,
                            float height) = 0;
  virtual void SnapshotAsBackground() = 0;
  virtual void ClearBackgroundImage() = 0;
  virtual void CopyPixels(DrawingSurface& destination, int leftPixels, int topPixels,
                          int widthPixels, int heightPixels) const = 0;
};

}  // namespace vz
