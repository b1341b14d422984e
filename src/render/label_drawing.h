// Reading the parts of a vertex name "text,dx,dy" and the leading-number rule
// its offsets are read with.
#pragma once

#include <string>
#include <string_view>

namespace vz {

struct VertexNameParts {
  std::string Text;
  double Dx = 0;
  double Dy = 0;
};

// False for a name without two commas; such a name is not drawn.
bool SplitVertexName(std::string_view name, VertexNameParts& parts);

}  // namespace vz
