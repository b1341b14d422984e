// Characters a typed text may not hold as typed. A recorded text line stands
// its text between "*" and the log ends every line at ";"; a vertex name is
// stored as "text,dx,dy". Typed into a label or a name, these would replay
// or read back as something else, so the text box writes their full-width
// forms instead, as Chinese text does anyway: ＊ ； and, in a name, ，.
#pragma once

#include <string>

namespace vz {

// The text with those characters in their full-width forms. `caret`, a byte
// offset into the text when given, stays after the same character.
std::string WithoutSeparators(const std::string& text, bool vertexName, int* caret = nullptr);

}  // namespace vz
