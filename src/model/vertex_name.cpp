// Vertex names written and read.
#include "model/vertex_name.h"

#include <string_view>

#include "model/lenient_number.h"
#include "model/log_numbers.h"

namespace vz {

// Splits only at the first two commas, so the text itself can hold no comma. For "tree,1.5,-2"
// Text is "tree", Dx 1.5 and Dy -2. With no comma, both offsets stay 0, and everything after the
// second comma is read as Dy.
NameBox ParseVertexName(const std::string& name) {
  NameBox box;
  const size_t first = name.find(',');
  box.Text = name.substr(0, first);
  if (first == std::string::npos) return box;
  const size_t second = name.find(',', first + 1);
  box.Dx = static_cast<float>(ReadLenientNumber(std::string_view(name).substr(
      first + 1, second == std::string::npos ? std::string::npos : second - first - 1)));
  if (second != std::string::npos)
    box.Dy = static_cast<float>(ReadLenientNumber(std::string_view(name).substr(second + 1)));
  return box;
}

// The text is joined unchanged, and the offsets are written as LogNumber formats them.
std::string VertexNameText(const std::string& text, double dx, double dy) {
  return text + "," + LogNumber(dx) + "," + LogNumber(dy);
}

}  // namespace vz
