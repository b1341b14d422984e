// The pen, brush, draw mode, font and text position a surface draws with
// until told otherwise, kept once for every DrawingSurface: the window's
// QImage surface, the browser's pixel surface, the test recorder and the
// fuzz targets' surface.
#pragma once

#include <algorithm>
#include <cmath>

#include "model/color.h"
#include "render/drawing_surface.h"

namespace vz {

struct SurfacePen {
  Color Back = kWhite;
  Color Pen = kStartPenColor;
  Color Fill = 0;
  int FillStyle = 0;
  int LineStyle = 0;
  int LineWidth = 1;
  int Mode = kDrawCopy;
  int FontSize = 12;
  bool Bold = false;
  float TextX = 0;
  float TextY = 0;
  bool operator==(const SurfacePen&) const = default;
};

// The rules of the surfaces that paint pixels. An empty or non-finite window
// would divide by zero in every mapping, so it is refused and the old one
// stays; pens are 1 to 1000 pixels wide; an unknown mode draws in copy mode.
inline bool UsableWindow(float left, float top, float right, float bottom) {
  return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
         std::isfinite(bottom) && left != right && top != bottom;
}
inline int UsableLineWidth(int pixels) { return std::clamp(pixels, 1, 1000); }
inline int UsableDrawMode(int mode) {
  return mode == kDrawXor || mode == kDrawMask ? mode : kDrawCopy;
}

// A surface whose pen and window live in one record: the plain accessors
// once. A surface that checks a value or acts on it overrides that setter;
// SetBackColor is each surface's own, as it clears.
class PenSurface : public DrawingSurface {
 public:
  void SetWindow(float left, float top, float right, float bottom) override {
    window_ = {left, top, right, bottom};
  }
  SurfaceWindow Window() const override { return window_; }

  Color BackColor() const override { return pen_.Back; }

  void SetForeColor(Color color) override { pen_.Pen = color; }
  Color ForeColor() const override { return pen_.Pen; }
  void SetFillColor(Color color) override { pen_.Fill = color; }
  Color FillColor() const override { return pen_.Fill; }
  void SetFillStyle(int code) override { pen_.FillStyle = code; }
  int FillStyle() const override { return pen_.FillStyle; }
  void SetLineStyle(int code) override { pen_.LineStyle = code; }
  int LineStyle() const override { return pen_.LineStyle; }
  void SetLineWidth(int pixels) override { pen_.LineWidth = pixels; }
  int LineWidth() const override { return pen_.LineWidth; }
  void SetDrawMode(int mode) override { pen_.Mode = mode; }
  int DrawMode() const override { return pen_.Mode; }

  void SetFont(int points, bool bold) override {
    pen_.FontSize = points;
    pen_.Bold = bold;
  }
  int FontSize() const override { return pen_.FontSize; }
  bool FontBold() const override { return pen_.Bold; }
  void SetTextPosition(float x, float y) override {
    pen_.TextX = x;
    pen_.TextY = y;
  }

 protected:
  SurfacePen pen_;
  SurfaceWindow window_;
};

}  // namespace vz
