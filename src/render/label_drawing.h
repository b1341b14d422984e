// Reading the parts of a vertex name "text,dx,dy" and the leading-number rule
// its offsets are read with.
#pragma once

#include <string>
#include <string_view>

namespace vz {

// The number a text starts with, as the old Val read it: blanks skipped,
// optional sign, digits with one decimal point, optional exponent; 0 when
// the text does not start with a number. Never infinite or NaN.
double LeadingNumber(std::string_view text);

struct VertexNameParts {
  std::string Text;
  double Dx = 0;
  double Dy = 0;
};

// False for a name without two commas; such a name is not drawn.
bool SplitVertexName(std::string_view name, VertexNameParts& parts);

}  // namespace vz
