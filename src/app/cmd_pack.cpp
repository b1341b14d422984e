#include <ostream>

#include "app/commands.h"

namespace vz::app {

int RunPack(const Args&, std::ostream&, std::ostream& err) {
  err << "vzkit pack: not available yet\n";
  return 2;
}

}  // namespace vz::app
