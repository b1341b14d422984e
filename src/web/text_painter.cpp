#include "web/text_painter.h"

namespace vz {

int NoTextPainter::MeasureText(const std::string& utf8) const {
  // UTF-16 code units, as the desktop counts them: a continuation byte
  // starts none, a character beyond the basic plane takes two.
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return 12 * units;
}

}  // namespace vz
