// Text on the page's pixel surfaces, measured and drawn by the browser's
// canvas 2D in the system's fonts, so Chinese labels read as on the desktop.
#include <emscripten.h>

#include <cstdint>

#include "web/browser_text.h"

// The window's default font, which labels and names are sized by.
EM_JS(int, vzkit_measure_text, (const char* text), {
  const context = Module.vzkitTextContext();
  context.font = Module.vzkitWindowFont;
  return Math.round(context.measureText(UTF8ToString(text)).width);
});

// Draws the lines into a scratch canvas and lays its coverage over the
// buffer in the colour: the surface's copy mode, anti-aliased at the edges.
EM_JS(void, vzkit_draw_text,
      (std::uint32_t* pixels, int width, int height, int left, int top, const char* text,
       int red, int green, int blue, const char* face, int size, int bold), {
  const lines = UTF8ToString(text).split("\n");
  const context = Module.vzkitTextContext();
  const font = (bold ? "bold " : "") + size + "px " + Module.vzkitCanvasFaces(UTF8ToString(face));
  context.font = font;
  let boxWidth = 1;
  for (const line of lines) boxWidth = Math.max(boxWidth, Math.ceil(context.measureText(line).width));
  // The desktop hangs a line from the top of the font's ascent, not of its
  // em square: a CJK face's ascent reaches well above its ideographs.
  const metrics = context.measureText("");
  const ascent = Math.round(metrics.fontBoundingBoxAscent || size * 0.88);
  const lineHeight = Math.max(1, ascent + Math.round(metrics.fontBoundingBoxDescent || size * 0.12));
  const boxHeight = Math.max(1, lineHeight * lines.length);
  const scratch = context.canvas;
  if (scratch.width < boxWidth || scratch.height < boxHeight) {
    scratch.width = Math.max(scratch.width, boxWidth);
    scratch.height = Math.max(scratch.height, boxHeight);
  }
  context.clearRect(0, 0, boxWidth, boxHeight);
  context.font = font;
  context.textBaseline = "alphabetic";
  context.fillStyle = "#000";
  lines.forEach((line, i) => context.fillText(line, 0, ascent + i * lineHeight));
  const coverage = context.getImageData(0, 0, boxWidth, boxHeight).data;
  const target = new Uint32Array(HEAPU8.buffer, pixels, width * height);
  for (let y = 0; y < boxHeight; ++y) {
    const row = top + y;
    if (row < 0 || row >= height) continue;
    for (let x = 0; x < boxWidth; ++x) {
      const column = left + x;
      if (column < 0 || column >= width) continue;
      const alpha = coverage[(y * boxWidth + x) * 4 + 3];
      if (alpha === 0) continue;
      const at = row * width + column;
      const old = target[at];
      const mix = (shift, ink) => {
        const below = (old >>> shift) & 255;
        return Math.round(below + (ink - below) * alpha / 255);
      };
      target[at] = (0xFF000000 | (mix(16, red) << 16) | (mix(8, green) << 8) | mix(0, blue)) >>> 0;
    }
  }
});

namespace vz {

int BrowserTextPainter::MeasureText(const std::string& utf8) const {
  return vzkit_measure_text(utf8.c_str());
}

void BrowserTextPainter::DrawText(PixelRows target, int left, int top, const std::string& utf8,
                                  Color colour, const TextFont& font) {
  if (target.Pixels == nullptr || utf8.empty()) return;
  vzkit_draw_text(target.Pixels, target.Width, target.Height, left, top, utf8.c_str(),
                  colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, font.Face.c_str(),
                  font.PixelSize, font.Bold ? 1 : 0);
}

}  // namespace vz
