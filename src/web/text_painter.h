// Text on a pixel surface comes from outside it: in the browser the page's
// canvas measures and draws it in the system's Chinese font. The surface
// says where, in which colour and font; the painter writes the glyphs into
// the surface's pixels.
#pragma once

#include <cstdint>
#include <string>

#include "model/color.h"

namespace vz {

struct TextFont {
  std::string Face;  // the canvas face by its old Windows name, as SetFontFace gave it
  int PixelSize = 16;
  bool Bold = false;
};

// Rows of 0xFFRRGGBB pixels from the top, Width to a row.
struct PixelRows {
  std::uint32_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
};

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // Width in pixels of the text in the window's default font (not the
  // canvas font): what labels and names are sized by.
  virtual int MeasureText(const std::string& utf8) const = 0;
  // Draws the text with its top-left corner at the pixel, in copy mode on a
  // transparent background; lines are separated by "\n".
  virtual void DrawText(PixelRows target, int left, int top, const std::string& utf8,
                        Color colour, const TextFont& font) = 0;
};

// Draws nothing, and measures as the desktop does without fonts: twelve
// pixels a character.
class NoTextPainter : public TextPainter {
 public:
  int MeasureText(const std::string& utf8) const override;
  void DrawText(PixelRows, int, int, const std::string&, Color, const TextFont&) override {}
};

}  // namespace vz
