// The rows of the angle list List3 and the division list List4, the same in
// both scripts: the lists' own fill and the caption pass write them.
#pragma once

#include <string>
#include <vector>

namespace vz {

std::vector<std::string> AngleListRows();
std::vector<std::string> DivisionListRows();

}  // namespace vz
