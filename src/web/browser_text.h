// The text painter of the page: the browser's canvas 2D measures and draws.
#pragma once

#include "web/text_painter.h"

namespace vz {

class BrowserTextPainter final : public TextPainter {
 public:
  int MeasureText(const std::string& utf8) const override;
  void DrawText(PixelRows target, int left, int top, const std::string& utf8, Color colour,
                const TextFont& font) override;
};

}  // namespace vz
